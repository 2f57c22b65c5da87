/*
 * Gathers the scene partners and child objects an obstacle works with. ObstacleLinks::Find hands
 * each tag or name search result to PartnerOn, which yields the component or null and reports a
 * null through WarnMissingPartner. ObstacleChild does the like for a child chosen by index. A link
 * can therefore still be null after Find, and code that uses one has to test it first.
 */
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

void WarnMissingPartner(std::string_view owner, std::string_view what) {
  engine::Log::Warn(std::string(owner) + ": no " + std::string(what) + "; its steps are skipped");
}

void ObstacleLinks::Find(const engine::Component& host, std::string_view owner) {
  player = PartnerOn<Player>(host.FindWithTag(ObjectTag::kPlayer), owner, "fighter tagged 'Player'");
  score = PartnerOn<Score>(host.Find(SceneName::kScore), owner, "Score on 'Score'");
  fxManager = PartnerOn<FXManager>(host.Find(SceneName::kFXManager), owner, "FXManager on 'FXManager'");
  audioManager = PartnerOn<AudioManager>(host.Find(SceneName::kAudioManager), owner, "AudioManager on 'AudioManager'");
  dropManager = PartnerOn<DropManager>(host.Find(SceneName::kDropManager), owner, "DropManager on 'DropManager'");
}

engine::Object* ObstacleChild(const engine::Component& host, std::string_view owner, int index,
                              std::string_view role) {
  engine::Transform& self = host.transform();
  // Indices count from zero: with two children, 1 is the last that passes and 2 falls through to
  // the log.
  if (index < self.childCount()) return &self.GetChild(index)->gameObject();
  engine::Log::Warn(std::string(owner) + " on " + host.gameObject().name + ": no child " + std::to_string(index) +
                    " (" + std::string(role) + ")");
  return nullptr;
}
