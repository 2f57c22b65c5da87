/*
 * Steps through the belt exams in a ring, keeps the label in step, and passes the chosen exam to
 * PlayerStats.
 */
#include "progression/exam_selector.h"

#include <string>

#include "common/current_exam.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "progression/player_stats.h"

namespace {
constexpr int kExamCount = CurrentExam::kLastBelt - CurrentExam::kFirstBelt + 1;

// The second modulo handles negative remainders. With exams 1 to 10, 11 wraps to 1, while 0 gives
// -1, then 9, and so exam 10.
int Wrapped(int exam) {
  const int fromFirst = ((exam - CurrentExam::kFirstBelt) % kExamCount + kExamCount) % kExamCount;
  return CurrentExam::kFirstBelt + fromFirst;
}
}  // namespace

void ExamSelector::Start() {
  exam = Wrapped(exam);
  Show();
}

void ExamSelector::Next() {
  exam = Wrapped(exam + 1);
  Show();
}

void ExamSelector::Previous() {
  exam = Wrapped(exam - 1);
  Show();
}

void ExamSelector::StartExam() {
  if (!playerStats) {
    engine::Log::Info("ExamSelector: no PlayerStats, START ignored");
    return;
  }
  playerStats->CheckTicket(exam);
}

void ExamSelector::Show() {
  if (examLabel) examLabel->text = "EXAM " + std::to_string(exam);
}
