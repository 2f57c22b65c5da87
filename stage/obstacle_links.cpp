#include "stage/obstacle_links.h"

#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "presentation/fx_manager.h"
#include "stage/drop_manager.h"

namespace {
template <class T>
T* On(engine::Object* holder, std::string_view owner, std::string_view what) {
  T* found = holder != nullptr ? holder->GetComponent<T>() : nullptr;
  if (found == nullptr) engine::Log::Warn(std::string(owner) + ": no " + std::string(what) + "; its steps are skipped");
  return found;
}
}  // namespace

void ObstacleLinks::Find(const engine::Component& host, std::string_view owner) {
  player = On<Player>(host.FindWithTag(ObjectTag::kPlayer), owner, "fighter tagged 'Player'");
  score = On<Score>(host.Find(SceneName::kScore), owner, "Score on 'Score'");
  fxManager = On<FXManager>(host.Find(SceneName::kFXManager), owner, "FXManager on 'FXManager'");
  audioManager = On<AudioManager>(host.Find(SceneName::kAudioManager), owner, "AudioManager on 'AudioManager'");
  dropManager = On<DropManager>(host.Find(SceneName::kDropManager), owner, "DropManager on 'DropManager'");
}

engine::Object* ObstacleChild(const engine::Component& host, std::string_view owner, int index,
                              std::string_view role) {
  engine::Transform& self = host.transform();
  if (index < self.childCount()) return &self.GetChild(index)->gameObject();
  engine::Log::Warn(std::string(owner) + " on " + host.gameObject().name + ": no child " + std::to_string(index) +
                    " (" + std::string(role) + ")");
  return nullptr;
}
