#include "fighter/active_busass.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/call_record.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kTrackUnits = 160;  // the track's width in its own units
constexpr float kUnitsPerPercent = kTrackUnits / 100;
constexpr float kCollSwitchDelay = 0.3f;  // s before `TurnCollOn` acts
constexpr float kFadeSeconds = 1;         // real seconds of the zones' fade, restarted every frame
constexpr float kGrowthPerSecond = 0.5f;  // scale added per second of game time
constexpr float kGrownScale = 1.6f;       // the fade's growth ends here
constexpr float kStillSeconds = 2;        // s the graded slider stays before it resets
constexpr int kClicksGraded = 2;          // perfect and good click twice, bad once
constexpr int kClicksBad = 1;

// Children of the slider object, and of the tap box's parent.
constexpr int kChildSlider = 0;
constexpr int kChildTapBox = 1;
constexpr int kChildBackground = 0;
constexpr int kChildGoodArea = 1;
constexpr int kChildPerfectArea = 2;
constexpr int kChildPerfectArea2 = 3;
constexpr int kChildPerfectArea3 = 4;
constexpr int kChildHandleArea = 6;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 0.92f, 0.016f, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kBlack{0, 0, 0, 1};

struct Key {
  const char* name;
  int code;
  int goodFrom, goodTo, perfectFrom, perfectTo;
  float speedMin, speedMax;  // both 0: the speed stays as it is
};
// "TRIPLEKICK" has its own windows, set apart.
constexpr std::array<Key, 4> kKeys{{
    {"360KICK", FinisherCode::k360Kick, 65, 80, 70, 75, 0.68f, 0.9f},
    {"SWEEP", FinisherCode::kSweep, 30, 40, 33, 36, 0.68f, 0.9f},
    {"BULLEHPA", FinisherCode::kBullehPa, 75, 88, 79, 82, 0, 0},
    {"DEMON", FinisherCode::kDemon, 0, 0, 80, 88, 0.68f, 0.8f},
}};
constexpr const char* kTripleKickKey = "TRIPLEKICK";
constexpr int kTrip1From = 25, kTrip1To = 35, kTrip2From = 68, kTrip2To = 75, kTrip3From = 82, kTrip3To = 88;
constexpr float kTripleKickSpeedMin = 0.48f, kTripleKickSpeedMax = 0.58f;
constexpr int kInitialGoodFrom = 65, kInitialGoodTo = 80, kInitialPerfectFrom = 70, kInitialPerfectTo = 75;

engine::Object* Child(engine::Object* parent, int index) {
  if (parent == nullptr || index >= parent->transform().childCount()) return nullptr;
  return &parent->transform().GetChild(index)->gameObject();
}

engine::Image* ImageOf(engine::Object* object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

bool Within(float v, int fromPercent, int toPercent) {
  return static_cast<float>(fromPercent) / 100 <= v && v <= static_cast<float>(toPercent) / 100;
}

void Grow(const engine::Ref<engine::Image>& image, float by) {
  if (!image) return;
  engine::Transform& t = image->transform();
  const engine::Vec3 s = t.localScale();
  t.SetLocalScale({s.x + by, s.y + by, s.z + by});
}

void FadeAway(const engine::Ref<engine::Image>& image) {
  if (image) image->CrossFadeAlpha(0, kFadeSeconds, true);
}

void Restore(const engine::Ref<engine::Image>& image) {
  if (!image) return;
  image->CrossFadeAlpha(1, 0, true);
  image->transform().SetLocalScale({1, 1, 1});
}
}  // namespace

void ActiveBusass::OnEnable() {
  if (found_) return;
  found_ = true;
  FindParts();
  startingGoodPrcnt = kInitialGoodFrom;
  endGoodPrcnt = kInitialGoodTo;
  startingPerfectPrcnt = kInitialPerfectFrom;
  endPerfectPrcnt = kInitialPerfectTo;
  SetupAreas();
  if (sliderGO) sliderGO->SetActive(false);
  if (touchCollider) touchCollider->SetEnabled(false);
  if (touchCollGO) touchCollGO->SetActive(false);
}

void ActiveBusass::FindParts() {
  engine::Object* sliderObject = Child(&gameObject(), kChildSlider);
  sliderGO = sliderObject;
  if (sliderObject != nullptr) slider = sliderObject->GetComponentInChildren<engine::Slider>(true);
  backgroundArea = ImageOf(Child(sliderObject, kChildBackground));
  goodArea = ImageOf(Child(sliderObject, kChildGoodArea));
  perfectArea = ImageOf(Child(sliderObject, kChildPerfectArea));
  perfectArea2 = ImageOf(Child(sliderObject, kChildPerfectArea2));
  perfectArea3 = ImageOf(Child(sliderObject, kChildPerfectArea3));
  engine::Object* handle = Child(Child(sliderObject, kChildHandleArea), 0);
  handleGO = handle;
  handleImage = ImageOf(handle);
  engine::Object* tapBox = Child(&gameObject(), kChildTapBox);
  touchCollGO = tapBox;
  if (tapBox != nullptr) touchCollider = tapBox->GetComponent<engine::BoxCollider2D>();
  if (engine::Object* fighter = FindWithTag(ObjectTag::kPlayer)) player = fighter->GetComponent<Player>();
  if (engine::Object* audio = Find(SceneName::kAudioManager))
    audioManager = audio->GetComponent<AudioManager>();
  // Each missing part disables only what needs it; say once which.
  const std::pair<const char*, bool> parts[] = {
      {"slider", static_cast<bool>(slider)},
      {"track", static_cast<bool>(backgroundArea)},
      {"good zone", static_cast<bool>(goodArea)},
      {"perfect zones", perfectArea && perfectArea2 && perfectArea3},
      {"handle", static_cast<bool>(handleImage)},
      {"tap box", static_cast<bool>(touchCollider)},
      {"fighter", static_cast<bool>(player)},
      {"AudioManager", static_cast<bool>(audioManager)},
  };
  for (const auto& [what, present] : parts) {
    if (!present) engine::Log::Info(std::string("ActiveBusass: no ") + what + " found");
  }
}

void ActiveBusass::PlaceZone(const engine::Ref<engine::Image>& zone, int startPercent, int endPercent) {
  if (!zone) return;
  engine::RectTransform& r = zone->rectTransform();
  r.StretchToParent();
  r.SetOffsetMin({static_cast<float>(startPercent) * kUnitsPerPercent, 0});
  r.SetOffsetMax({-static_cast<float>(100 - endPercent) * kUnitsPerPercent, 0});
}

void ActiveBusass::CollapseZone(const engine::Ref<engine::Image>& zone) {
  if (!zone) return;
  engine::RectTransform& r = zone->rectTransform();
  r.StretchToParent();
  r.SetOffsetMin({0, 0});
  r.SetOffsetMax({-kTrackUnits, 0});
}

void ActiveBusass::SetupAreas() {
  PlaceZone(goodArea, startingGoodPrcnt, endGoodPrcnt);
  PlaceZone(perfectArea, startingPerfectPrcnt, endPerfectPrcnt);
  CollapseZone(perfectArea2);
  CollapseZone(perfectArea3);
}

void ActiveBusass::SetupAreasTripleKick() {
  PlaceZone(perfectArea, startingTrip1, endTrip1);
  PlaceZone(perfectArea2, startingTrip2, endTrip2);
  PlaceZone(perfectArea3, startingTrip3, endTrip3);
  CollapseZone(goodArea);
  engine::Log::Info("startP3: " + std::to_string(static_cast<float>(startingTrip3) * kUnitsPerPercent));
  engine::Log::Info("endP3 " + std::to_string(static_cast<float>(100 - endTrip3) * kUnitsPerPercent));
}

void ActiveBusass::StartCollSwitch(bool on) {
  // Finished switches are dropped as new ones start, so the list stays as short as the taps.
  std::erase_if(collSwitches_, [](const engine::RoutineHandle& h) { return !h.running(); });
  collSwitches_.push_back(StartRoutine(TurnCollOn(on)));
}

engine::Routine ActiveBusass::TurnCollOn(bool _On) {
  co_await engine::Wait(kCollSwitchDelay);
  if (touchCollider) touchCollider->SetEnabled(_On);
}

void ActiveBusass::TurnColliderOn(bool turnTo) {
  RecordCall(calls, "ActiveBusass", "TurnColliderOn", turnTo);
  if (touchCollGO) touchCollGO->SetActive(turnTo);
  if (touchCollider) touchCollider->SetEnabled(turnTo);
  if (!touchCollGO || !touchCollider) engine::Log::Info("ActiveBusass: no tap box to switch");
}

void ActiveBusass::ActivateSlider(std::string prevAtk) {
  RecordCall(calls, "ActiveBusass", "ActivateSlider", prevAtk);
  // A slider opened while the last one still fades would be hidden by that fade's reset and run
  // out unseen, and the switches the last opening left pending would fight this one's zone.
  // So the last run ends here first, as its reset would end it.
  if (fade_.running()) StopRoutine(fade_);
  for (const engine::RoutineHandle& h : collSwitches_) {
    if (h.running()) StopRoutine(h);
  }
  collSwitches_.clear();
  goodOnOne = goodOnTwo = goodOnThree = false;
  checkSlider1 = checkSlider = checkSlider2 = false;
  ResetVisuals();
  if (slider) slider->SetValue(0);

  StartCollSwitch(true);
  if (prevAtk == kTripleKickKey) {
    checkSlider1 = true;
    startingTrip1 = kTrip1From;
    endTrip1 = kTrip1To;
    startingTrip2 = kTrip2From;
    endTrip2 = kTrip2To;
    startingTrip3 = kTrip3From;
    endTrip3 = kTrip3To;
    currentAttackToComeOut = FinisherCode::kTripleKick;
    dialMoveSpeed = random().Range(kTripleKickSpeedMin, kTripleKickSpeedMax);
    SetupAreasTripleKick();
  } else {
    const auto* key =
        std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return prevAtk == k.name; });
    if (key != kKeys.end()) {
      currentAttackToComeOut = key->code;
      startingGoodPrcnt = key->goodFrom;
      endGoodPrcnt = key->goodTo;
      startingPerfectPrcnt = key->perfectFrom;
      endPerfectPrcnt = key->perfectTo;
      if (key->speedMax > 0) dialMoveSpeed = random().Range(key->speedMin, key->speedMax);
      SetupAreas();
    }
  }
  sliderActive = true;
  if (sliderGO) sliderGO->SetActive(true);
  startTimer = true;
}

void ActiveBusass::Update() {
  if (startTimer) {
    engine::Log::Info("TIMER START ");
    if (!slider) {
      // Nothing to run: the dial ends as a run-out would.
      startTimer = false;
      if (sliderGO) sliderGO->SetActive(false);
      EndLogicBad();
      return;
    }
    slider->SetValue(slider->value() + time().deltaTime * dialMoveSpeed);
    if (slider->value() >= slider->maxValue) {
      startTimer = false;
      slider->SetValue(0);
      if (sliderGO) sliderGO->SetActive(false);
      engine::Log::Info("TIMER END? ");
      EndLogicBad();
    }
  }
  if (!slider) return;
  const float v = slider->value();
  struct Watch {
    bool& watching;
    bool hit;
    int end;
    const char* log;
  };
  Watch watches[] = {{checkSlider1, goodOnOne, endTrip1, "MISSED PERFECT 1"},
                     {checkSlider, goodOnTwo, endTrip2, "MISSED PERFECT 2"},
                     {checkSlider2, goodOnThree, endTrip3, "MISSED PERFECT 3"}};
  for (Watch& w : watches) {
    if (w.watching && !w.hit && v > static_cast<float>(w.end) / 100) {
      engine::Log::Info(w.log);
      StopDial();
      VisualRepresentaysh(TimingGrade::kBad);
      w.watching = false;
    }
  }
}

void ActiveBusass::StopDial() { startTimer = false; }

void ActiveBusass::Click(int times) {
  AudioManager* audio = audioManager.get();
  if (audio == nullptr || !audio->clickClipSource) {
    engine::Log::Info("ActiveBusass: no click sound");
    return;
  }
  // Graded taps click twice; the second restarts the first.
  for (int i = 0; i < times; ++i) audio->clickClipSource->Play();
}

int ActiveBusass::Grade(float v) const {
  if (Within(v, startingPerfectPrcnt, endPerfectPrcnt)) return TimingGrade::kPerfect;
  if (Within(v, startingGoodPrcnt, endGoodPrcnt)) return TimingGrade::kGood;
  return TimingGrade::kBad;
}

void ActiveBusass::GetPress() {
  RecordCall(calls, "ActiveBusass", "GetPress");
  engine::Log::Info("GETPRESS = ");
  StartCollSwitch(false);
  if (!sliderActive) return;
  if (!slider) {
    engine::Log::Info("ActiveBusass: no slider to read; the tap is not graded");
    return;
  }
  const float v = slider->value();
  const int code = currentAttackToComeOut;
  if (code == FinisherCode::k360Kick || code == FinisherCode::kBullehPa || code == FinisherCode::kDemon) {
    StopDial();
    const int grade = Grade(v);
    Click(grade == TimingGrade::kBad ? kClicksBad : kClicksGraded);
    if (code == FinisherCode::k360Kick) {
      engine::Log::Info("press = " + std::to_string(v));
      engine::Log::Info(grade == TimingGrade::kPerfect ? "pressperct"
                        : grade == TimingGrade::kGood  ? "pressgood"
                                                       : "pressbad");
    }
    VisualRepresentaysh(grade);
    if (player)
      player->TimedAttack(grade, code);
    else
      engine::Log::Info("ActiveBusass: no fighter for the finisher");
    return;
  }
  if (code == FinisherCode::kTripleKick) TripleKickPress(v);
}

void ActiveBusass::TripleKickPress(float v) {
  if (!goodOnOne && !goodOnTwo && Within(v, startingTrip1, endTrip1)) {
    checkSlider = goodOnOne = true;
    engine::Log::Info("pressperft 1");
    Click(kClicksGraded);
    return;
  }
  if (goodOnOne && !goodOnTwo && Within(v, startingTrip2, endTrip2)) {
    checkSlider2 = goodOnTwo = true;
    engine::Log::Info("pressperft 2");
    Click(kClicksGraded);
    return;
  }
  if (goodOnOne && goodOnTwo && Within(v, startingTrip3, endTrip3)) {
    StopDial();
    goodOnThree = true;
    engine::Log::Info("pressperft 3");
    Click(kClicksBad);
    VisualRepresentaysh(TimingGrade::kPerfect);
    return;
  }
  StopDial();
  checkSlider = checkSlider2 = false;
  engine::Log::Info("pressbad ");
  Click(kClicksBad);
  VisualRepresentaysh(TimingGrade::kBad);
}

void ActiveBusass::VisualRepresentaysh(int i) {
  sliderActive = false;
  const engine::Color* colour = i == TimingGrade::kBad       ? &kRed
                                : i == TimingGrade::kGood    ? &kYellow
                                : i == TimingGrade::kPerfect ? &kGreen
                                                             : nullptr;
  if (colour != nullptr) {
    if (handleImage) handleImage->color = *colour;
    if (backgroundArea) backgroundArea->color = *colour;
  }
  if (fade_.running()) StopRoutine(fade_);
  fade_ = StartRoutine(FadeOut());
}

engine::Routine ActiveBusass::FadeOut() {
  // The track's scale says when the growth is done; without a track it is done at once.
  auto grown = [this] {
    return !backgroundArea || backgroundArea->transform().localScale().x >= kGrownScale;
  };
  while (!grown()) {
    const float by = kGrowthPerSecond * time().deltaTime;
    for (const engine::Ref<engine::Image>* image :
         {&backgroundArea, &perfectArea, &perfectArea2, &perfectArea3, &handleImage}) {
      FadeAway(*image);
      Grow(*image, by);
    }
    if (currentAttackToComeOut == FinisherCode::kTripleKick) {
      Grow(perfectArea2, by);
      Grow(perfectArea3, by);
    } else {
      FadeAway(goodArea);
      Grow(goodArea, by);
    }
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kStillSeconds);
  goodOnOne = goodOnTwo = goodOnThree = false;
  checkSlider1 = checkSlider2 = false;
  engine::Log::Info("FADE OUT ? ");
  EndLogic();
}

void ActiveBusass::ResetVisuals() {
  if (sliderGO) sliderGO->SetActive(false);
  if (handleImage) handleImage->color = kBlack;
  if (backgroundArea) backgroundArea->color = blueColor;
  for (const engine::Ref<engine::Image>* image :
       {&backgroundArea, &goodArea, &perfectArea, &perfectArea2, &perfectArea3, &handleImage}) {
    Restore(*image);
  }
  sliderActive = false;
}

void ActiveBusass::EndLogic() {
  goodOnOne = goodOnTwo = false;
  if (slider) slider->SetValue(0);
  ResetVisuals();
}

void ActiveBusass::EndLogicBad() {
  if (player) {
    if (currentAttackToComeOut == FinisherCode::kBullehPa)
      player->FailBullehPaRhythmBreak();
    else if (currentAttackToComeOut == FinisherCode::kDemon)
      player->FailDemonRhythmBreak();
  } else {
    engine::Log::Info("ActiveBusass: no fighter to tell the run-out");
  }
  EndLogic();
}
