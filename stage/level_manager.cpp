/*
 * Builds the background of a stage slot and hangs the props of its kind on it. CreateLevel copies
 * the template, SetLevelInfo gives the copy its draw order, holder, place and sprite, and AddProps
 * then places props relative to it. The builder carries two things from call to call: levelsList,
 * which gains an entry per CreateLevel, and orderInLayer, which counts down.
 */
#include "stage/level_manager.h"

#include <array>

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr const char* kOwner = "LevelManager";

constexpr float kBackgroundZ = 10;  // behind everything that fights
constexpr engine::Vec3 kBackgroundScale{2.1f, 2.1f, 1};
constexpr engine::Vec3 kMirrored{0, 180, 0};

constexpr int kSparringGirlsKind = 1;
constexpr engine::Vec3 kSparringGirlsOffset{0, -2.2f, 0};
constexpr engine::Vec3 kSparringGirlsScale{0.54f, 0.54f, 1};
constexpr int kMirrorOdds = 2;  // mirrored on a draw of 0: half the time
constexpr engine::Vec3 kPortraitOffset{3.04f, 0.7f, 0};
constexpr engine::Vec3 kPortraitScale{0.3f, 0.34f, 1};
constexpr int kPortraitOdds = 3;  // hung on a draw of 0: one time in three

struct PropPlacement {
  int kind;
  // A pointer to member lets the constant table name a prefab field; the prefab itself is read
  // from the builder when a level is dressed.
  engine::Prefab LevelManager::*prop;
  engine::Vec3 offset;
  bool rescaled;  // otherwise the template's own scale stands
  engine::Vec3 scale;
};

// Kind 1 is not listed: its two props hang on draws.
constexpr std::array<PropPlacement, 13> kProps{{
    {0, &LevelManager::Chickens1, {4.2f, -2.2f, 0}, false, {}},
    {2, &LevelManager::chickenBG, {4.2f, -2.2f, 0}, true, {0.3f, 0.3f, 1}},
    {2, &LevelManager::chickenFG, {1.5f, -6.21f, 0}, false, {}},
    {2, &LevelManager::sakuraGO, {0, 5.6f, 0}, false, {}},
    {3, &LevelManager::grassGO, {-2.8f, -8.81f, 0}, false, {}},
    {4, &LevelManager::waterStreamGO, {-35.85f, -0.41f, 0}, true, {0.48f, 0.48f, 1}},
    {4, &LevelManager::redPandaGO, {0.2f, -9, 0}, false, {}},
    {4, &LevelManager::pandaGO, {-1.8f, -0.68f, 0}, false, {}},
    {4, &LevelManager::bambooFGGO, {4.08f, 0.1f, 0}, false, {}},
    {5, &LevelManager::fireFliesGO, {0, 2, 0}, false, {}},
    {5, &LevelManager::turtleGO, {-3.5f, -8.1f, 0}, true, {1, 1, 1}},
    {6, &LevelManager::drawingGuyGO, {0.18f, 2.6f, 0}, false, {}},
    {6, &LevelManager::sleepingDogGO, {-2.68f, -7.1f, 0}, false, {}},
}};
}  // namespace

// The list index comes from the order of calls, not from `position`, so slots must be created as
// 0, 1, 2 and so on for slot k to sit at index k.
void LevelManager::CreateLevel(std::string parent, std::string title, int spriteIndex, int position) {
  RecordCall(calls, kOwner, "CreateLevel", parent, title, spriteIndex, position);
  engine::Object* level = Instantiate(levelPrefab);
  // Appended even when the copy failed: callers index this list by slot.
  levelsList.emplace_back(level);
  if (level == nullptr) {
    engine::Log::Warn("LevelManager: no background template; slot " + std::to_string(position) +
                      " stays empty");
    return;
  }
  // Must come before AddProps, which measures its offsets from the position set here.
  SetLevelInfo(parent, *level, position, spriteIndex);
  AddProps(*level, spriteIndex);
}

void LevelManager::SetLevelInfo(const std::string& parent, engine::Object& level, int position,
                                int spriteIndex) {
  auto* renderer = level.GetComponent<engine::SpriteRenderer>();
  if (renderer != nullptr) renderer->sortingOrder = orderInLayer;
  // Each background takes an order one below the last: 50, 49, 48 from the default. The counter
  // steps even if this copy has no renderer.
  --orderInLayer;
  if (engine::Object* holder = Find(parent)) {
    level.transform().SetParent(&holder->transform(), true);
  } else {
    engine::Log::Warn("LevelManager: no scene object '" + parent + "' to hold the background");
  }
  // Set as a world position after parenting, so slot 0 lands at x 0 and slot 2 at twice bgOffsetX
  // wherever the holder stands. Without a holder the background is still placed and scaled.
  level.transform().SetPosition({bgOffsetX * static_cast<float>(position), 0, kBackgroundZ});
  level.transform().SetLocalScale(kBackgroundScale);
  if (renderer == nullptr) {
    // Neither this nor a bad index stops the build: the level stays in its slot and still gets its
    // props. With a bad index, the renderer keeps the template's sprite.
    engine::Log::Warn("LevelManager: the background template has no sprite renderer");
  } else if (spriteIndex < 0 || spriteIndex >= static_cast<int>(sprites.size())) {
    engine::Log::Warn("LevelManager: no background sprite " + std::to_string(spriteIndex) + " of " +
                      std::to_string(sprites.size()));
  } else {
    renderer->sprite = sprites[static_cast<std::size_t>(spriteIndex)];
  }
}

// The entry stays in levelsList, so the indices of the other slots do not shift. A level already
// waiting to be destroyed counts as gone, which makes a repeated call harmless.
void LevelManager::RemoveLevel(engine::Ref<engine::Object> level) {
  RecordCall(calls, kOwner, "RemoveLevel", level ? level->name : std::string("none"));
  if (!level || level->destroyPending()) {
    engine::Log::Warn("LevelManager: that background is already gone");
    return;
  }
  Destroy(*level);
}

// Walks the whole table, since a kind may own several rows: kind 4 hangs four props. A kind with
// no row gets none, and a prop that fails to copy does not stop the rest.
void LevelManager::AddProps(engine::Object& level, int spriteIndex) {
  if (spriteIndex == kSparringGirlsKind) {
    AddSparringGirls(level);
    return;
  }
  for (const PropPlacement& placement : kProps) {
    if (placement.kind != spriteIndex) continue;
    engine::Object* prop = AddProp(level, this->*placement.prop, placement.offset);
    if (prop != nullptr && placement.rescaled) prop->transform().SetLocalScale(placement.scale);
  }
}

void LevelManager::AddSparringGirls(engine::Object& level) {
  engine::Object* girls = AddProp(level, sparringGirlsGO, kSparringGirlsOffset);
  if (girls != nullptr) girls->transform().SetLocalScale(kSparringGirlsScale);
  // Both draws are made whatever comes of them, so the random sequence does not depend on the props.
  const bool mirrored = random().Range(0, kMirrorOdds) == 0;
  // Drawn apart from the mirroring, so about one hall in six has both. The portrait can hang even
  // when the girls could not be copied.
  const bool portrait = random().Range(0, kPortraitOdds) == 0;
  if (girls != nullptr && mirrored) girls->transform().SetLocalEulerAngles(kMirrored);
  if (!portrait) return;
  engine::Object* picture = AddProp(level, portraitGO, kPortraitOffset);
  if (picture != nullptr) picture->transform().SetLocalScale(kPortraitScale);
}

// The offset is added to the level's world position: the kind 2 prop at 4.2, -2.2 in slot 1 stands
// at x bgOffsetX + 4.2. Returns null when the copy fails, so callers test it before scaling or
// turning it.
engine::Object* LevelManager::AddProp(engine::Object& level, const engine::Prefab& prop,
                                      engine::Vec3 offset) {
  engine::Object* copy = Instantiate(prop, level.transform().position() + offset);
  if (copy != nullptr) copy->transform().SetParent(&level.transform(), true);
  return copy;
}
