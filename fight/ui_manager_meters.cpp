// The shui (EX) meter's drain, the rhythm-break buttons, the power-up icons and the yin-yang spin.
#include <algorithm>
#include <string>

#include "common/call_record.h"
#include "common/codes.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"

namespace {
constexpr const char* kOwner = "UIManager";
// i = 1 drains the full meter in ten seconds.
constexpr float kShuiDrainPerSecond = 0.1f;
constexpr float kFullShui = 1;
// The yin-yang turns about the axis out of the screen while the EX meter is full.
constexpr float kYinYangDegreesPerSecond = 300;
constexpr int kUsedHeartSprite = 0;
constexpr int kSecretStuffActiveSprite = PowerupId::kSecretStuff;
}  // namespace

void UIManager::Update() {
  if (!fullEX || !yinYang) return;
  engine::Transform& spin = yinYang->transform();
  engine::Vec3 euler = spin.localEulerAngles();
  euler.z -= kYinYangDegreesPerSecond * time().deltaTime;
  spin.SetLocalEulerAngles(euler);
}

void UIManager::ShowShuiMeter(bool on) {
  if (shuiMeter) shuiMeter->SetEnabled(on);
  if (shuiMeter2) shuiMeter2->SetEnabled(on);
}

bool UIManager::ShuiDrainRunning() const {
  return std::any_of(shuiDrains.begin(), shuiDrains.end(),
                     [](const engine::RoutineHandle& h) { return h.running(); });
}

// Be-water shows the meter and drains it. A meter emptied by a stun counter outside a drain is
// refilled here, or the next be-water would end on its first frame. A second be-water during a
// drain adds a second drain (twice the speed), but the first drain to empty the meter ends them
// all, so be-water ends once.
void UIManager::SwitchShuiBar(int i) {
  RecordCall(calls, kOwner, "SwitchShuiBar", i);
  if (i <= 0) {
    engine::Log::Warn("UIManager: shui drain rate " + std::to_string(i) + " would never end, refused");
    return;
  }
  if (!shuiMeter2) return;
  ShowShuiMeter(true);
  if (!ShuiDrainRunning()) {
    shuiDrains.clear();
    shuiMeter2->SetFillAmount(kFullShui);
  }
  shuiDrains.push_back(StartRoutine(DrainShuiBar(i)));
}

engine::Routine UIManager::DrainShuiBar(int i) {
  const int generation = shuiDrainGeneration;
  while (shuiMeter2 && shuiMeter2->fillAmount() > 0) {
    shuiMeter2->SetFillAmount(shuiMeter2->fillAmount() -
                              static_cast<float>(i) * kShuiDrainPerSecond * time().deltaTime);
    co_await engine::NextFrame();
    if (generation != shuiDrainGeneration) co_return;
  }
  ++shuiDrainGeneration;
  ShowShuiMeter(false);
  if (shuiMeter2) shuiMeter2->SetFillAmount(kFullShui);
  if (player) player->ShuiDone();
}

void UIManager::UpdateShuiBarAfterMove(int meterRemaining) {
  RecordCall(calls, kOwner, "UpdateShuiBarAfterMove", meterRemaining);
  ShowShuiMeter(false);
  if (shuiMeter2) shuiMeter2->SetFillAmount(0);
}

void UIManager::ShowButton(RhythmButton& button, bool on) {
  if (button.button) button.button->SetEnabled(on);
  if (button.image) button.image->SetEnabled(on);
  if (button.glow) button.glow->SetEnabled(on);
}

void UIManager::SetGuardBreakButtonON(bool onOff) {
  RecordCall(calls, kOwner, "SetGuardBreakButtonON", onOff);
  if (onOff) {
    if (player && player->KnockOutBool) return;
    if (player) player->guardBreakIsActive = true;
  }
  ShowButton(guardBreakButton, onOff);
}

// No knock-out test here, unlike the guard break.
void UIManager::SetDemonButtonON(bool onOff) {
  RecordCall(calls, kOwner, "SetDemonButtonON", onOff);
  if (onOff && player) player->guardBreakIsActive = true;
  ShowButton(demonButton, onOff);
}

void UIManager::ClickGuardBreakButton() {
  engine::Log::Info("CLICK GB BTN");
  ShowButton(guardBreakButton, false);
}

void UIManager::ClickDemonButton() { ShowButton(demonButton, false); }

void UIManager::SetIconOfSlotsHolding(int powerupId, const SpriteList& list, int index,
                                      std::string_view listName) {
  const bool slot1 = powerUp1 == powerupId && powerUp1Img;
  const bool slot2 = powerUp2 == powerupId && powerUp2Img;
  if (!slot1 && !slot2) return;
  const std::shared_ptr<const engine::Sprite> sprite = SpriteAt(list, index, listName);
  if (slot1) powerUp1Img->sprite = sprite;
  if (slot2) powerUp2Img->sprite = sprite;
}

void UIManager::DeactivateExtraHeart() {
  RecordCall(calls, kOwner, "DeactivateExtraHeart");
  SetIconOfSlotsHolding(PowerupId::kHeartUp, powerupImagesDeactivated, kUsedHeartSprite,
                        "powerupImagesDeactivated");
}

void UIManager::ActivateSecretStuffUI() {
  RecordCall(calls, kOwner, "ActivateSecretStuffUI");
  SetIconOfSlotsHolding(PowerupId::kSecretStuff, powerupImages, kSecretStuffActiveSprite, "powerupImages");
}
