#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/scene_list.h"
#include "scenes/scene_sound.h"

void BuildFightScene(engine::Scene& scene) {
  BuildFightServices(scene);
  BuildFightHud(scene);
  BuildStage(scene);
  BuildFighter(scene);
  BuildOpponent(scene);
  // Last: its first draw of a track comes after every other start-up draw.
  BuildMusic(scene);
}

engine::Object& FindOrMakeMarker(engine::Scene& scene, std::string_view name, engine::Vec3 at) {
  if (engine::Object* marker = scene.Find(name)) return *marker;
  engine::Object& marker = scene.CreateObject(std::string(name));
  marker.transform().SetPosition(at);
  return marker;
}
