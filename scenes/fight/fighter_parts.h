#pragma once
// The fighter's part of the fight scene, in three pieces built in this order.
namespace engine {
class Object;
class Scene;
class Transform;
}  // namespace engine

// "Player_prime" with its body, head and belt, its boxes and its stage markers.
engine::Object& BuildFighterBody(engine::Scene& scene);
// The HUD pieces the fighter finds at creation, on a canvas of their own.
void BuildFighterHud(engine::Scene& scene);
// Who takes the gestures. In the fight `touchExamples` owns the holds, swipes and the intro skip;
// in the board exam `TouchExams` owns the skip and the movement swipes, and `touchExamples` keeps
// only the heavy charges and the block, so each gesture reaches one handler.
enum class FighterTouchLayout { kFight, kBoardExam };
// The touch zones under "Main Camera"; returns the intro-skip zone's object.
engine::Object& BuildFighterTouchZones(engine::Scene& scene, FighterTouchLayout layout = FighterTouchLayout::kFight);
// The hearts, the charge balls' flashes and the quick-action icon, under the fighter's canvas.
void BuildFighterDamageHud(engine::Scene& scene, engine::Transform& canvas);
// The damage glow, the grab check and the heavies' hitboxes, on the built fighter.
void BuildFighterDamageParts(engine::Scene& scene, engine::Object& fighter);
// The shell and the heal glow on the built fighter, and its shell pictures.
void BuildFighterPowerUpParts(engine::Scene& scene, engine::Object& fighter);
// The aerials' hitboxes, the jump markers and the rhythm-break fireball's template, on the built fighter.
void BuildFighterJumpParts(engine::Scene& scene, engine::Object& fighter);
// "ActiveBusass", the finisher slider, under "Main Camera" (built before the fighter finds it).
void BuildFinisherSlider(engine::Scene& scene);
// The specials' hitboxes, the held object, the water glow, the freeze burst, the projectile
// templates and the assist's throw relay, on the built fighter.
void BuildFighterSpecialParts(engine::Scene& scene, engine::Object& fighter);
// The nunchaku's hitboxes, the clash checks on the ground blows, the thrown nunchaku's template.
void BuildFighterNunchakuParts(engine::Scene& scene, engine::Object& fighter);
