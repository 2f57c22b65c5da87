// What the fighter finds at creation: its HUD pieces, services and helpers, and the power-up
// button texts. A scene without a HUD (no opponent, a test fixture) leaves the references empty;
// each missing piece is logged once here and skipped wherever it is used.
#include <string>

#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/charge_ball.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_health.h"
#include "fighter/player_skills.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"
#include "presentation/freeze_frame_manager.h"
#include "presentation/fx_manager.h"

namespace {
constexpr int kButtonInnerImageChild = 1;  // the nunchaku button's meter image
constexpr int kOverlayBarChild = 1;

// A null result is passed on to the caller, so whatever stores it must test the reference before
// use. The view is copied into a std::string because the message is built with string
// concatenation.
engine::Object* FindLogged(const engine::Component& self, std::string_view name) {
  engine::Object* found = self.Find(name);
  if (found == nullptr) engine::Log::Info("Player: no \"" + std::string(name) + "\" in the scene");
  return found;
}

// Null passes straight through, so lookups can be nested without a test between them. A null
// result means that either the object or its component is absent, and FindLogged reports only the
// first case.
template <class T>
T* ComponentOn(engine::Object* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The index counts from 0 and must not be negative, since only the upper end is tested. With index
// 1, a parent that has a single child gives null, because 1 >= 1.
engine::Object* ChildOf(engine::Object* object, int index) {
  if (object == nullptr || index >= object->transform().childCount()) return nullptr;
  return &object->transform().GetChild(index)->gameObject();
}

// The first text label among the button's children (the button's own object excluded).
engine::Text* LabelOf(engine::Object* button) {
  if (button == nullptr) return nullptr;
  // Searching child by child is what leaves the button's own object out. The first child that
  // yields a Text wins, so reordering the children can change which label receives the count.
  for (engine::Transform* child : button->transform().children()) {
    if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>(true)) return text;
  }
  return nullptr;
}

// The whole text is replaced by the decimal number, so any other wording in the label is lost.
void WriteCount(const engine::Ref<engine::Text>& label, int count) {
  if (label) label->text = std::to_string(count);
}

// Only the object is switched off. The image is left enabled, so reactivating the object is enough
// to show it again. The two tests are separate because a button can exist without an Image.
void HideButton(const engine::Ref<engine::Object>& button, const engine::Ref<engine::Image>& image) {
  if (button) button->SetActive(false);
  if (image) image->SetEnabled(true);
}
}  // namespace

// Order matters here: the images, the labels and the nunchaku meter are all reached through the
// button references stored first. HideButtonsOnStart and SetAmountInTextForPowerups use the
// results, so they have an effect only after this has run.
void Player::FindHud() {
  playerAnimator = GetComponentInChildren<engine::Animator>(true);
  if (engine::Object* head = FindLogged(*this, SceneName::kPlayerHead)) {
    headAnimator = head->GetComponent<engine::Animator>();
  }
  if (engine::Object* belt = FindLogged(*this, SceneName::kPlayerBelt)) {
    beltAnimator = belt->GetComponent<engine::Animator>();
  }
  // The hurt boxes are looked up by tag and not through FindLogged, so this function writes no
  // message when one is absent.
  playerHurtboxL = FindWithTag(PlayerBoxTag::kPlayerHurtBoxL);
  playerHurtboxR = FindWithTag(PlayerBoxTag::kPlayerHurtBoxR);
  assistBtn = FindLogged(*this, SceneName::kPowerUp1Btn);
  shieldBtn = FindLogged(*this, SceneName::kPowerUp2Btn);
  nunchakuBtn = FindLogged(*this, SceneName::kPowerUp3Btn);
  stunBtn = FindLogged(*this, SceneName::kPowerUp4Btn);
  damageBuffBtn = FindLogged(*this, SceneName::kPowerUp5Btn);
  assistImg = ComponentOn<engine::Image>(assistBtn.get());
  shieldImg = ComponentOn<engine::Image>(shieldBtn.get());
  nunchakuImg = ComponentOn<engine::Image>(nunchakuBtn.get());
  stunImg = ComponentOn<engine::Image>(stunBtn.get());
  damageBuffImg = ComponentOn<engine::Image>(damageBuffBtn.get());

  // The holder object supplies both an Image and a ChargeBall, and so does each of the three balls
  // below.
  ChargeBase = FindLogged(*this, SceneName::kChargeBallHolder);
  ChargeHeavyBase = ComponentOn<engine::Image>(ChargeBase.get());
  ChargeBallScr = ComponentOn<ChargeBall>(ChargeBase.get());
  // Each ball object is held in a local so that one search serves both components and a missing
  // ball is logged once, not twice. Only the components are kept.
  engine::Object* ball1 = FindLogged(*this, SceneName::kChargeBall);
  engine::Object* ball2 = FindLogged(*this, SceneName::kChargeBall2);
  engine::Object* ball3 = FindLogged(*this, SceneName::kChargeBall3);
  ChargeBall1 = ComponentOn<ChargeBall>(ball1);
  ChargeHeavyBall = ComponentOn<engine::Image>(ball1);
  ChargeBall2 = ComponentOn<ChargeBall>(ball2);
  ChargeHeavyBall2 = ComponentOn<engine::Image>(ball2);
  ChargeBall3 = ComponentOn<ChargeBall>(ball3);
  ChargeHeavyBall3 = ComponentOn<engine::Image>(ball3);

  // Index 1 is the button's second child. This button shows a meter image where the other four
  // have a count label.
  nunchakuBarInBtn = ComponentOn<engine::Image>(ChildOf(nunchakuBtn.get(), kButtonInnerImageChild));
  assistAmountTxt = LabelOf(assistBtn.get());
  shieldAmountTxt = LabelOf(shieldBtn.get());
  stunAmountTxt = LabelOf(stunBtn.get());
  damageBuffAmountTxt = LabelOf(damageBuffBtn.get());
}

// Needs the references from FindHud; while they are empty, nothing is hidden.
void Player::HideButtonsOnStart() {
  HideButton(shieldBtn, shieldImg);
  HideButton(stunBtn, stunImg);
  HideButton(damageBuffBtn, damageBuffImg);
  HideButton(assistBtn, assistImg);
  HideButton(nunchakuBtn, nunchakuImg);
}

void Player::FindServices() {
  if (engine::Object* hub = FindWithTag(ObjectTag::kUIManager)) uiManager = hub->GetComponent<UIManager>();
  audioManager = ComponentOn<AudioManager>(Find(SceneName::kAudioManager));
  // One effects object carries both the freeze and the effects component. Plain Find is enough
  // because the joint test below logs a single line for the hub, the sound and the effects.
  engine::Object* fx = Find(SceneName::kFXManager);
  freezeManager = ComponentOn<FreezeFrameManager>(fx);
  fxManager = ComponentOn<FXManager>(fx);
  if (!uiManager || !audioManager || !fxManager) {
    engine::Log::Info("Player: HUD hub, sound or effects missing; their calls are skipped");
  }
  playerSkills = GetComponent<PlayerSkills>();
  flashWhite = GetComponentInChildren<FlashWhite>(true);
  assistAnim = ComponentOn<engine::Animator>(FindLogged(*this, SceneName::kAssist));
  shieldGO = ComponentOn<engine::SpriteRenderer>(FindLogged(*this, SceneName::kShell));
  // The bars are numbered from the right on screen, so the first bar is "ExBar2Img".
  exBar1 = ComponentOn<engine::Image>(FindLogged(*this, SceneName::kExBar2Img));
  exBar2 = ComponentOn<engine::Image>(FindLogged(*this, SceneName::kExBar3Img));
  exBar3 = ComponentOn<engine::Image>(FindLogged(*this, SceneName::kExBar1Img));
  // The animator is searched for upward from the bar's image, so each bar must be resolved before
  // its animator.
  if (exBar1) exBar1Anim = exBar1->GetComponentInParent<engine::Animator>();
  if (exBar2) exBar2Anim = exBar2->GetComponentInParent<engine::Animator>();
  if (exBar3) exBar3Anim = exBar3->GetComponentInParent<engine::Animator>();

  nunchakuObj = FindLogged(*this, SceneName::kNunchakuOverlay);
  if (engine::Object* bar = ChildOf(nunchakuObj.get(), kOverlayBarChild)) {
    nunchakuBar = bar->GetComponentInChildren<engine::Image>(true);
  }
  // The bar reference is taken before the overlay is hidden, and it stays held while the overlay
  // is inactive.
  if (nunchakuObj) nunchakuObj->SetActive(false);
  shellUIObj = FindLogged(*this, SceneName::kShieldOverlay);
  // Here the Image must sit on the second child itself, whereas the nunchaku bar above is also
  // searched for below that child.
  shieldBar = ComponentOn<engine::Image>(ChildOf(shellUIObj.get(), kOverlayBarChild));
  if (shellUIObj) shellUIObj->SetActive(false);

  damageBuffSpr = ComponentOn<engine::SpriteRenderer>(FindLogged(*this, SceneName::kDamageGlow));
  healGlowSpr = ComponentOn<engine::SpriteRenderer>(FindLogged(*this, SceneName::kHealGlow));
  waterGlowSpr = ComponentOn<engine::SpriteRenderer>(FindLogged(*this, SceneName::kWaterGlow));
  // The leading :: looks the class up at global scope, past any member of Player with the same
  // name.
  playerHealthGO = ComponentOn<::PlayerHealth>(FindLogged(*this, SceneName::kHealthManager));
  activeBA = ComponentOn<ActiveBusass>(FindLogged(*this, SceneName::kActiveBusass));
  smokePositionGO = FindLogged(*this, SceneName::kSmokePosition);
  // This animator must be on the fighter's own object; playerAnimator in FindHud comes from a
  // search that includes the children.
  animator = GetComponent<engine::Animator>();
}

// The labels hold a copied text and do not follow the fields, so this has to be called again after
// a count changes.
void Player::SetAmountInTextForPowerups() {
  WriteCount(assistAmountTxt, assistAmount);
  WriteCount(shieldAmountTxt, shellAmount);
  WriteCount(damageBuffAmountTxt, damageBuffAmount);
}

// Only the renderer is disabled; the object itself stays active.
void Player::HideShell() {
  if (shieldGO) shieldGO->SetEnabled(false);
}

void Player::SetAssistFollowUp(bool value) {
  if (assistAnim) assistAnim->SetBool(FighterAnim::kFollowup, value);
}

// The level is an index from 0. With three sprites, 0 to 2 are accepted, while 3 or -1 is logged
// and the sprite shown before stays. An empty list refuses every level.
void Player::ShowThrowable(int level) {
  if (level < 0 || level >= static_cast<int>(throwableSprites.size())) {
    engine::Log::Info("Player: no throwable sprite " + std::to_string(level));
    return;
  }
  if (!throwableObj) {
    engine::Log::Info("Player: no throwableObj to show the throwable on");
    return;
  }
  throwableObj->sprite = throwableSprites[static_cast<std::size_t>(level)];
}
