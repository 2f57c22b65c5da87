#pragma once
// The obstacle phase director, on the scene object "BarrelManager".
#include <string>
#include <vector>

#include "engine/core/component.h"

class RocketPhaseManager : public engine::Component {
 public:
  void SpawnXAmount(int n);     // a stage run of n lane obstacles
  void SpawnExam(int course);   // 0, 1, 2: the courses of belt exams 2, 5, 8

  std::vector<std::string> calls;
};
