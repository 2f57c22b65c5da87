#include "scenes/demo_scene.h"

#include "engine/core/scene.h"

void BuildDemoScene(engine::Scene& scene) { (void)scene; }
