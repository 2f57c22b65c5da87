#pragma once
// The belt exams' rules, on the scene object "ExamRequirements": plain functions of the mode
// number (`CurrentExam`), no state.
#include "engine/core/component.h"

class ExamRequirements : public engine::Component {
 public:
  static int BagHealth(int examBelt);
  static int BagType(int examBelt, int order);
  static int NthBagType(int _currentExam, int _respawned);
  static int Respawns(int examBelt);
  static int RespawnType(int examBelt);
};
