/*
 * Runs one dropped item from launch to removal. Start looks up the partners, draws the throw width
 * and sets two timers, one that allows taps and one that removes the item. Update then moves the
 * item along a path driven by index until dropNBounce is cleared. A tap inside the clickable
 * window stops that motion, starts the rise, credits the fighter or the stats and schedules an
 * earlier removal. The spawner has to set itemType before Start, which picks the picture from it.
 */
#include "stage/drop.h"

#include <cmath>

#include "common/call_record.h"
#include "common/obstacle_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "presentation/move_object.h"
#include "progression/player_stats.h"
#include "stage/drop_manager.h"
#include "stage/loot_table.h"

namespace {
constexpr float kLifetime = 20;       // seconds an untouched item stays on the floor
constexpr float kClickableAfter = 1.4f;  // the launch plays out before a tap counts
constexpr float kGoneAfterTap = 2;
constexpr float kAmplXMin = 0.2f, kAmplXMax = 6.9f;
constexpr float kShadowY = -5.98f;
// With the default speed 1 and omegaY 5, the first arc peaks about 5 units up at 0.31 and is back
// at start height at pi / 5, about 0.63, so settling begins just after the first landing.
constexpr float kLaunchEnd = 0.7f, kSettleEnd = 4;  // path parameter bounds of the settling phase
// The hop height falls from 5 by 0.1 a settling frame, so it takes about 48 of them to get down to
// 0.2, where the speed starts to drop as well.
constexpr float kAmplXStep = 0.05f, kCreep = 0.05f, kAmplYStep = 0.1f, kAmplYLow = 0.2f, kSlowStep = 0.06f;
constexpr float kRestHeight = -5.3f;
constexpr float kRise = 3;       // units the collected item floats up
constexpr float kRiseSpeed = 1;  // units per second: the removal cuts the rise short on purpose
constexpr float kWaterMeter = 1.2f;
}  // namespace

void Drop::Start() {
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
  if (engine::Object* stats = Find(SceneName::kPlayerStats)) playerStats = stats->GetComponent<PlayerStats>();
  if (engine::Object* hub = FindWithTag(ObjectTag::kUIManager)) uiManager = hub->GetComponent<UIManager>();
  if (engine::Object* manager = Find(SceneName::kDropManager)) {
    if (auto* drops = manager->GetComponent<DropManager>()) dropIndex = drops->DropIndex++;
  }
  if (engine::Transform* parent = transform().parent()) {
    if (engine::Transform* found = parent->Find("Shadow")) shadow = &found->gameObject();
  }
  amplX = random().Range(kAmplXMin, kAmplXMax);
  startX = transform().position().x;
  startY = transform().position().y;
  ShowKind();
  Invoke("TurnClickableOn", [this] { TurnClickableOn(); }, kClickableAfter);
  Invoke("DestroyDrop", [this] { DestroyDrop(); }, kLifetime);
}

void Drop::ShowKind() {
  // A kind outside the range keeps the picture it came with; the check also keeps a negative kind
  // from becoming a sprite index.
  if (itemType < 0 || itemType >= ItemKind::kCount) return;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (renderer == nullptr) {
    engine::Log::Warn("Drop: no sprite renderer beside the Drop");
  } else if (itemType >= static_cast<int>(allSprites.size())) {
    engine::Log::Warn("Drop: no picture for item kind " + std::to_string(itemType) + " among " +
                      std::to_string(allSprites.size()));
  } else {
    renderer->sprite = allSprites[static_cast<std::size_t>(itemType)];
  }
}

void Drop::Update() {
  if (dropNBounce) Bounce();
}

// The launch runs on seconds, the settling on frames: the shape of the path follows the frame rate.
void Drop::Bounce() {
  // Below 0.7 the place is computed afresh from the start point, x = startX - amplX * index, so a
  // draw of 6.9 carries the item about 4.8 units left. From 0.7 to 4 each frame shifts the current
  // x instead.
  engine::Transform& self = transform();
  const engine::Vec3 at = self.position();
  if (shadow) shadow->transform().SetPosition({at.x, kShadowY, 0});
  index += time().deltaTime * speed;
  const float hop = std::fabs(amplY * std::sin(index * omegaY));
  if (index >= kLaunchEnd && index < kSettleEnd) {
    if (amplX > 0) amplX -= kAmplXStep;
    // The default 1 becomes 0.05 on the first settling frame; a value the wall has turned negative
    // is left alone.
    if (omegaX > 0) omegaX = kCreep;
    if (amplY > 0) {
      amplY -= kAmplYStep;
      if (amplY < kAmplYLow) SlowDown();
    } else {
      amplY = 0;
      SlowDown();
    }
    self.SetPosition({at.x - omegaX * speed, startY + std::fabs(amplY * std::sin(index * omegaY)), 0});
    // The flag is read only while settling, so a wall met during the launch takes effect here. The
    // negative omegaX makes the following settling frames drift right.
    if (hitWall) {
      omegaX = -kCreep;
      amplX = -amplX;
    }
    return;
  }
  if (index > kSettleEnd && at.y <= kRestHeight) {
    dropNBounce = false;
    return;
  }
  self.SetPosition({startX - amplX * index, startY + hop, 0});
}

// Speed scales both the advance of index and the sideways step, so at 0 the path stands still.
void Drop::SlowDown() { speed = speed > 0 ? speed - kSlowStep : 0; }

void Drop::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != ServiceTag::kWallBoundary) return;
  engine::Log::Info("wall collide");
  hitWall = true;
}

// Destroying the root rather than this body takes the shadow along.
void Drop::DestroyDrop() { Destroy(transform().root()->gameObject()); }

void Drop::ItemClick() {
  if (!clickable) return;  // too early, or already collected
  RecordCall(calls, "Drop", "ItemClick");
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(ObstacleAnim::kTouch);
  if (MoveObject* mover = MoveObject::Use()) {
    const engine::Vec3 from = transform().position();
    StartRoutine(mover->Translation(transform(), from, from + engine::Vec3{0, kRise, 0}, kRiseSpeed, MoveType::Speed));
  } else {
    engine::Log::Warn("Drop: no MoveObject; the item does not rise");
  }
  // Bounce sets the position every frame and would fight the rise if it kept running.
  dropNBounce = false;
  if (shadow) Destroy(*shadow);
  ApplyEffect();
  if (player) player->ItemClickAudio();
  Invoke("DestroyDrop", [this] { DestroyDrop(); }, kGoneAfterTap);
  clickable = false;
}

// The two guards come first because the cases below use player and playerStats unchecked. They
// rely on the order of the item kinds: a new fighter kind belongs between kFood1 and kDamageBuff,
// a new stats kind at kExp or later.
void Drop::ApplyEffect() {
  const bool forFighter = itemType >= ItemKind::kFood1 && itemType <= ItemKind::kDamageBuff;
  const bool forStats = itemType == ItemKind::kMoney1 || itemType == ItemKind::kMoney2 ||
                        itemType == ItemKind::kMoney3 || itemType >= ItemKind::kExp;
  if (forFighter && !player) {
    engine::Log::Warn("Drop: no fighter to credit item kind " + std::to_string(itemType));
    return;
  }
  // Kinds from kCount up also count as forStats; the last test lets them reach the default case
  // without a warning.
  if (forStats && !playerStats && itemType < ItemKind::kCount) {
    engine::Log::Warn("Drop: no PlayerStats to credit item kind " + std::to_string(itemType));
    return;
  }
  switch (itemType) {
    case ItemKind::kMoney1: playerStats->AddMoney(2); break;
    case ItemKind::kMoney2: playerStats->AddMoney(5); break;
    case ItemKind::kMoney3: playerStats->AddMoney(20); break;
    case ItemKind::kFood1: player->AddHealth(1); break;
    case ItemKind::kFood2: player->AddHealth(2); break;
    case ItemKind::kFood3: player->AddHealth(3); break;
    case ItemKind::kNunchaku: player->GetItem(1); break;
    case ItemKind::kAssist: player->AddToSkill("assist", 1); break;
    case ItemKind::kShield: player->AddToSkill("shield", 1); break;
    case ItemKind::kWater: player->GainMeter(kWaterMeter); break;
    case ItemKind::kDamageBuff: player->AddToSkill("damageBuff", 1); break;
    case ItemKind::kExp:
      playerStats->CollectedExpScroll(1);
      if (uiManager) uiManager->CollectedExpScroll(1);
      break;
    case ItemKind::kBlueCoin: playerStats->AddBluecoin(1); break;
    case ItemKind::kExamTicket: playerStats->AddExamTicket(1); break;
    default: break;
  }
}
