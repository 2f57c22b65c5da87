#pragma once
// What every strike collider of the bag shares: on a contact with one of the fighter's receiving
// boxes it resolves the blow once, by the row of its class's table for that box's tag.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class BoxCollider2D;
}
class Bag;
class FXManager;
class FreezeFrameManager;
class Player;

class BagStrike : public engine::Component {
 public:
  enum class Act { Off, FxStop, FfmStop, ParrySpark, ParrySparkPlain, HitSpark, BlockSpark, Shake, Fighter, BagCall, KOSeq, LogParried };
  enum class FighterCall { None, RealBackParry, SuccesfullParry, BlockLight, BlockHeavy, KOHard, KOLight, KOByDifficulty };
  enum class BagCall { None, LeftParryd, RightParryd };
  struct Step {
    Act act;
    float value = 0;  // stop seconds or spark position
  };
  struct Row {
    std::string_view tag;
    std::vector<Step> steps;
    FighterCall fighter = FighterCall::None;
    BagCall bag = BagCall::None;
    bool raisesKO = false;
    float destroyAfter = -1;  // s; negative: the strike is never destroyed by its own code
  };

  void Awake() override;
  void OnTriggerEnter2D(engine::BoxCollider2D& other) override;
  // Starts the knock-down sequence as a hit does, without its effects.
  void KOfunction();

  engine::Ref<engine::BoxCollider2D> thisCollider;
  engine::Ref<Player> player;
  engine::Ref<Bag> bag;
  engine::Ref<FXManager> fxManager;
  engine::Ref<FreezeFrameManager> freezeManager;
  bool KO = false;
  float amplitudeKO = 0.2f;
  float durationKO = 0.2f;

 protected:
  // The class's rows, tested in order against the other box's tag.
  virtual const std::vector<Row>& Rows() const = 0;

 private:
  void Resolve(const Row& row);
  void CallFighter(FighterCall call);
  engine::Routine KOEnum(bool raise, FighterCall call);
  void MissingOnce(const std::string& what);
  std::set<std::string> missingLogged_;
};
