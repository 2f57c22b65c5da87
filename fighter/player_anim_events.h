#pragma once
// The relay between the fighter's clips and `Player`: the clips' events open and close the combo,
// cancel and queue windows, and a few call a fighter operation. It sits on the body, head and
// belt sprites, which carry the same events; only the body's copy acts, so each event acts once.
#include <optional>
#include <string_view>

#include "engine/core/component.h"

class Player;

class PlayerAnimEvents : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

  // The events, by the names the clips use. A phase without an effect does nothing.
  void Cancellable(int i);
  void LP(int i);
  void LK(int i);
  void MP(int i);
  void MK(int i);
  void HP(int i);
  void HK(int i);
  void SpinKick(int i);
  void Sweep(int i);
  void RisingP(int i);
  void Grab620(int i);
  void TwistDodge(int i);
  void WindmillFromKipUP(int i);
  void DP(int i);
  void ShortJump(int i);
  void NunchakuLP(int i);
  void NunchakuLK(int i);
  void NunchakuSwipeUp(int i);
  void NunchakuSwipeDown(int i);
  void DemonStart(int i);
  void ThrowObject(int i);
  void EndDuck();
  void TwistKick();
  void ParryDone();
  void ThrowNunchakuDone();
  void SpawnFB();
  void SpawnFBorNah();
  void ThrowBall();
  void Idle();
  void ThrowNunchaku();

  // Whether a clip's event of this name and argument does something here: `phase` empty for an
  // event without argument. The controller data test holds the shipped clips to it.
  static bool Accepts(std::string_view function, std::optional<int> phase);

  engine::Ref<Player> player;

 private:
  // The player to act on, or null when this copy must stay silent.
  Player* Acting() const;
  // The hard kick's first three phases, which the spin kick and the sweep share.
  void StrikePhase(int i);
  void Nunchaku(int i, bool Player::*finished);
  bool playerLookedUp_ = false;
};
