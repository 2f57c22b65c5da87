// The power-ups' pieces on the fighter: the shell it raises and the glow a heal lights, both
// carried by "Player_prime" so they follow every stage move, and the shell's pictures by level.
#include <string>

#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player.h"
#include "scenes/fight/fighter_parts.h"

namespace {
constexpr const char* kFolder = "fx";
constexpr engine::Vec3 kOnTheFighter{0.2f, 1.7f, 0};
constexpr int kSortingOrder = 12;  // over the body, head and belt
constexpr const char* kShellPictures[] = {"shell_1", "shell_2", "shell_3"};

engine::SpriteRenderer* Carry(engine::Scene& scene, engine::Object& fighter, std::string_view name) {
  engine::Object* piece = scene.Find(name);
  if (piece == nullptr) {
    engine::Log::Info("fighter: no \"" + std::string(name) + "\" to carry");
    return nullptr;
  }
  piece->transform().SetParent(&fighter.transform(), false);
  piece->transform().SetLocalPosition(kOnTheFighter);
  auto* renderer = piece->GetComponent<engine::SpriteRenderer>();
  if (renderer != nullptr) {
    renderer->sortingOrder = kSortingOrder;
    renderer->SetEnabled(false);
  }
  return renderer;
}
}  // namespace

void BuildFighterPowerUpParts(engine::Scene& scene, engine::Object& fighter) {
  Carry(scene, fighter, SceneName::kShell);
  if (engine::SpriteRenderer* glow = Carry(scene, fighter, SceneName::kHealGlow)) {
    glow->sprite = engine::Resources::Find(kFolder, "healGlow");
  }
  auto* player = fighter.GetComponent<Player>();
  if (player == nullptr) return;
  for (const char* picture : kShellPictures) player->shieldSprAr.push_back(engine::Resources::Find(kFolder, picture));
  // The panel starts closed, so the first press on ITEMS opens it.
  player->SpecialOff = true;
}
