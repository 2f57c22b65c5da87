#pragma once
// The step tables of the three belt-exam obstacle courses, and the short patterns they start.
#include "stage/obstacle_pattern.h"

// The table of a course pattern; empty for anything else.
ObstaclePattern ExamCoursePattern(PatternSequence which);
// SpawnPattern5, SpawnPattern6 and SpawnFallingTreeExam (rocket_phase_manager_patterns.cpp); empty
// for anything else.
ObstaclePattern ShortExamPattern(PatternSequence which);
// The routine's name, as the director's call record shows a started sequence.
const char* PatternSequenceName(PatternSequence which);
