/*
 * Draws loot from a weighted table and places copies of the drop or pickup prefab at the current
 * spawn offset. Awake finds the fighter's skills and Start builds the table from them, so draws
 * make sense only after Start. The two SpawnItem overloads differ: the one-argument roll can
 * repeat and never shifts the item, while the two-argument roll drops once and moves most kinds to
 * the left. Both end in SpawnDropAt, or in SpawnInteractableItem for a stick.
 */
#include "stage/drop_manager.h"

#include "common/call_record.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/weighted_draw.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "fighter/player_skills.h"
#include "stage/drop.h"
#include "stage/loot_table.h"
#include "stage/stage_slot.h"

namespace {
constexpr const char* kOwner = "DropManager";

constexpr int kGatedWeight = 10;
constexpr int kLuckyRollSpan = 100;
constexpr int kLuckyRepeatAbove = 75;  // draws 76..99 of [0, 100): a 24 % chance of one more drop
constexpr int kNunchakuRefill = 1;
// Obstacle loot lands this far left of the defeat point, in front of the fighter's run spot.
constexpr engine::Vec3 kObstacleLootShift{-3, 0, 0};
}  // namespace

void DropManager::Awake() {
  if (engine::Object* fighter = Find(SceneName::kPlayerPrime))
    playerSkills = fighter->GetComponent<PlayerSkills>();
  if (!playerSkills)
    engine::Log::Warn("DropManager: no PlayerSkills on 'Player_prime'; loot as without skills");
}

// Not at creation: the fighter is built after the stage, and its skills load at their own creation.
void DropManager::Start() { BuildLootTable(); }

// Each row also adds its weight to totalWeight, because the draw takes the sum along with the
// table; the two must change together. Skills, belt and lucky weights are read only here, so a
// later change does not alter the odds.
void DropManager::BuildLootTable() {
  const bool lucky = luckyCat();
  loot.clear();
  totalWeight = 0;
  for (const LootTable::BaseEntry& entry : LootTable::BaseEntries()) {
    const int weight = lucky ? entry.luckyWeight : entry.regularWeight;
    loot.push_back({std::string(entry.slug), weight});
    totalWeight += weight;
  }
  auto gate = [this](bool open, std::string_view slug) {
    if (!open) return;
    loot.push_back({std::string(slug), kGatedWeight});
    totalWeight += kGatedWeight;
  };
  const PlayerSkills* skills = playerSkills.get();
  const bool assist = skills != nullptr && skills->assistLevel >= 1;
  const bool flask = skills != nullptr && skills->flaskLevel >= 1;
  const bool shield = skills != nullptr && skills->shieldLevel >= 1;
  gate(assist, ItemSlugs::kAssist);
  gate(flask, ItemSlugs::kDamageBuff);
  gate(shield, ItemSlugs::kShield);
  // This adds a second row for the damage buff, so with the flask it weighs 20 in total against 10
  // for each other gated item.
  gate(flask, ItemSlugs::kDamageBuff);
  gate(prefs().GetInt(SaveKeys::kCurrentBelt, 0) >= 1, ItemSlugs::kExamTicket);
}

std::string DropManager::ReturnDrop() { return WeightedDraw(random(), loot, totalWeight); }

// The body runs once before the lucky test, so there is always one draw. Each further one needs a
// new roll above 75, so two extra drops have a chance of about 0.24 * 0.24, or 6 %. Without the
// lucky cat no repeat roll is drawn.
void DropManager::SpawnItem(int typeOfObjectSpawing) {
  RecordCall(calls, kOwner, "SpawnItem", typeOfObjectSpawing);
  do {
    SpawnBySlug(ReturnDrop());
  } while (luckyCat() && random().Range(0, kLuckyRollSpan) > kLuckyRepeatAbove);
}

void DropManager::Update() {
  if (world().developerBuild() && input().GetKeyUp(engine::Key::Y)) SpawnItem(0);
}

void DropManager::SpawnItem(int typeOfObjectSpawing, int positionToSpawn) {
  RecordCall(calls, kOwner, "SpawnItem", typeOfObjectSpawing, positionToSpawn);
  // A slug that is neither the stick nor a known kind spawns nothing.
  const std::string slug = ReturnDrop();
  if (slug == ItemSlugs::kStickPickup) {
    SpawnInteractableItem();
  } else if (std::optional<int> kind = LootTable::KindOfSlug(slug)) {
    // Coins and tickets keep the unshifted point.
    const bool unshifted = *kind == ItemKind::kBlueCoin || *kind == ItemKind::kExamTicket;
    unshifted ? SpawnItem2(*kind) : SpawnItem3(*kind);
  }
}

// Values other than 1 are recorded but spawn nothing.
void DropManager::SpawnSpecificItem(int typeToSpawn) {
  RecordCall(calls, kOwner, "SpawnSpecificItem", typeToSpawn);
  if (typeToSpawn == kNunchakuRefill) SpawnItem2(ItemKind::kNunchaku);
}

void DropManager::SpawnInteractableItem() {
  engine::Object* pickup = Instantiate(dropPickupPrefab);
  if (pickup != nullptr) pickup->transform().Translate(itemSpawnOffset);
}

// Moves the spawn point one stage slot to the right for later spawns; items already placed stay
// where they are.
void DropManager::ChangeOffsetForItems() {
  RecordCall(calls, kOwner, "ChangeOffsetForItems");
  itemSpawnOffset += engine::Vec3{StageSlot::kWidth, 0, 0};
}

void DropManager::SpawnBySlug(const std::string& slug) {
  if (slug == ItemSlugs::kStickPickup) {
    SpawnInteractableItem();
  } else if (std::optional<int> kind = LootTable::KindOfSlug(slug)) {
    SpawnItem2(*kind);
  }
}

void DropManager::SpawnItem2(int itemType) { SpawnDropAt(itemType, {}); }

void DropManager::SpawnItem3(int itemType) { SpawnDropAt(itemType, kObstacleLootShift); }

// The shift and the spawn offset are added to the position the copy starts with. The result is
// null only when no copy was made; a copy without a Drop on child 0 is still returned, with no
// kind set.
engine::Object* DropManager::SpawnDropAt(int itemType, engine::Vec3 shift) {
  engine::Object* item = Instantiate(dropPrefab);
  if (item == nullptr) return nullptr;
  item->transform().Translate(shift + itemSpawnOffset);
  engine::Transform* body = item->transform().childCount() > 0 ? item->transform().GetChild(0) : nullptr;
  Drop* drop = body != nullptr ? body->gameObject().GetComponent<Drop>() : nullptr;
  if (drop == nullptr) {
    engine::Log::Warn("DropManager: the drop template has no Drop on its child 0");
    return item;
  }
  // Has to be set before the Drop's Start, which chooses the picture by it.
  drop->itemType = itemType;
  return item;
}

bool DropManager::luckyCat() const { return playerSkills && playerSkills->luckyCatActive; }
