/*
 * Hands this component and both slot numbers to FirstStageSlots::Build once, on Awake.
 */
#include "stage/stages_exams.h"

#include "stage/first_stage_slots.h"

namespace {
constexpr int kPond = 5, kGarden = 2;
}  // namespace

void StagesExams::Awake() { FirstStageSlots::Build(*this, "StagesExams", kPond, kGarden); }
