#pragma once
// The partners every obstacle talks to, found once at its set-up. A missing partner is logged
// once there; the steps that need it are then skipped, so a half-built scene still runs.
#include <string_view>

#include "engine/core/component.h"

class AudioManager;
class DropManager;
class FXManager;
class Player;
class Score;

class ObstacleLinks {
 public:
  void Find(const engine::Component& host, std::string_view owner);

  engine::Ref<Player> player;
  engine::Ref<Score> score;
  engine::Ref<FXManager> fxManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<DropManager> dropManager;
};

void WarnMissingPartner(std::string_view owner, std::string_view what);

// The T on `holder`, or null with one log line "<owner>: no <what>; its steps are skipped".
template <class T>
T* PartnerOn(engine::Object* holder, std::string_view owner, std::string_view what) {
  T* found = holder != nullptr ? holder->GetComponent<T>() : nullptr;
  if (found == nullptr) WarnMissingPartner(owner, what);
  return found;
}

// Child `index` of the obstacle, or null with one log line naming what it was for.
engine::Object* ObstacleChild(const engine::Component& host, std::string_view owner, int index,
                              std::string_view role);
