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
// The touch zones under "Main Camera"; returns the intro-skip zone's object.
engine::Object& BuildFighterTouchZones(engine::Scene& scene);
// The hearts, the charge balls' flashes and the quick-action icon, under the fighter's canvas.
void BuildFighterDamageHud(engine::Scene& scene, engine::Transform& canvas);
// The damage glow, the grab check and the heavies' hitboxes, on the built fighter.
void BuildFighterDamageParts(engine::Scene& scene, engine::Object& fighter);
// The shell and the heal glow on the built fighter, and its shell pictures.
void BuildFighterPowerUpParts(engine::Scene& scene, engine::Object& fighter);
// The nunchaku's hitboxes, the clash checks on the ground blows, the thrown nunchaku's template.
void BuildFighterNunchakuParts(engine::Scene& scene, engine::Object& fighter);
