#include "fight/exam_requirements.h"

#include <array>

#include "common/codes.h"
#include "common/current_exam.h"

namespace {
// Bag health: the two mid exams are tougher bags, the black belt's is a quick finisher.
constexpr int kDefaultBagHealth = 100;
constexpr int kExam3BagHealth = 110;
constexpr int kExam4BagHealth = 120;
constexpr int kExam10BagHealth = 40;

// Respawns per mode 0..10; the endless fight keeps coming back.
constexpr std::array<int, 11> kRespawns = {8, 0, 0, 0, 0, 0, 1, 1, 0, 1, 2};
// What each exam respawns into; nothing in the fight asks for it.
constexpr std::array<int, 11> kRespawnTypes = {8, 0, 0, 0, 0, 0, 1, 1, 0, 3, 2};

int FromModeTable(const std::array<int, 11>& table, int examBelt) {
  if (examBelt < CurrentExam::kEndless || examBelt > CurrentExam::kLastBelt) return 0;
  return table[static_cast<std::size_t>(examBelt)];
}

// Exams 9 and 10 run rage, then rock, then default.
int ThreePhaseType(int order) {
  if (order == 0) return BagTypeCode::kRage;
  if (order == 1) return BagTypeCode::kRock;
  return BagTypeCode::kDefault;
}
}  // namespace

int ExamRequirements::BagHealth(int examBelt) {
  switch (examBelt) {
    case 3: return kExam3BagHealth;
    case 4: return kExam4BagHealth;
    case 10: return kExam10BagHealth;
    default: return kDefaultBagHealth;
  }
}

int ExamRequirements::BagType(int examBelt, int order) {
  switch (examBelt) {
    case 3: return BagTypeCode::kRage;
    case 4: return BagTypeCode::kRock;
    case 6: return order == 0 ? BagTypeCode::kRage : BagTypeCode::kDefault;
    case 7: return order == 0 ? BagTypeCode::kRock : BagTypeCode::kDefault;
    case 9:
    case 10: return ThreePhaseType(order);
    default: return BagTypeCode::kDefault;
  }
}

int ExamRequirements::NthBagType(int _currentExam, int _respawned) {
  if (_currentExam == 9) return BagTypeCode::kRock;
  if (_currentExam == 10 && _respawned == 1) return BagTypeCode::kRock;
  return BagTypeCode::kDefault;
}

int ExamRequirements::Respawns(int examBelt) { return FromModeTable(kRespawns, examBelt); }

int ExamRequirements::RespawnType(int examBelt) { return FromModeTable(kRespawnTypes, examBelt); }
