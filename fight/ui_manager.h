#pragma once
// The fight HUD hub, on the object named "UIManager_" and tagged "UIManager"; every fight
// component finds it by that tag. It wires the HUD at scene start and answers the fighter, the
// opponent, the obstacle phase and the drops. Its work is split by concern:
//   ui_manager_setup.cpp     scene start and the experience bar
//   ui_manager_warnings.cpp  lane warnings of the obstacle phase
//   ui_manager_meters.cpp    shui meter, rhythm-break buttons, power-up icons, yin-yang
//   ui_manager_banners.cpp   banners, mode, revive and the relays
//   ui_manager_end.cpp       end of the match: darkening, the ad offer's wait, award, new best
//   ui_manager_celebration.cpp  belt promotion, the exam celebration and its stars
//   ui_manager_later.cpp     tutorial relays still to come
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine
class AdvertisementInGame;
class AudioManager;
class Bag;
class Leaderboard;
class MoveCam;
class PauseMenu;
class Player;
class PlayerSkills;
class PlayerStats;
class Score;
class TutorialManager;
class touchExamples;

class UIManager : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;
  static constexpr int kLanes = 3;

  void Start() override;
  void Update() override;

  // Fight start and tutorial.
  void ReadyFight();
  void TurnMovementColliderON();
  void SetExamOrEndlessForRestart(int i);
  void TutorialActionDone(int action);
  void SetTutorialAction(int action);
  void SetRedTextTutorial();
  void SetScoreBack();
  void TutorialFlagOut();
  void SetTutorialText(std::string _setToText);

  // Lane warnings of the obstacle phase.
  void RocketModeWarning(int side);
  void RocketModeWarning(int side, int type);
  engine::Routine WarningAnim(int side);
  engine::Routine WarningAnimParry(int side);
  engine::Routine WarningAnim();

  // Rhythm-break buttons and the shui bar.
  void SetGuardBreakButtonON(bool onOff);
  void SetDemonButtonON(bool onOff);
  void ClickGuardBreakButton();
  void ClickDemonButton();
  void SwitchShuiBar(int i);
  engine::Routine DrainShuiBar(int i);
  void UpdateShuiBarAfterMove(int meterRemaining);

  // Power-up icons.
  void ActivateSecretStuffUI();
  void DeactivateExtraHeart();

  // End of the match, the ad panel's outcome and the exam celebration.
  void QueEndScreen();
  void Respawned();
  void QueueKOScreen();
  void AdWatched(int i);
  void CloseAd();
  void AdIgnored();
  void CollectedExpScroll(int collected);
  void ScoreAnimation();
  void SetAchievableBeltColor(int i);
  void QueueCelebrationScreen();
  void UpdateFinalValues();
  void CloseEndScreen();
  void UpdateScore(int i);

  // Camera relays.
  void ZoomOutCamera();
  void ZoomInCamera();

  int LifesLost() const { return lifesLost; }
  void LifesLost(int value) { lifesLost = value; }
  bool DoubleExperience() const { return doubleExperience; }
  bool DoubleMoney() const { return doubleMoney; }

  // Scene data.
  engine::Prefab readyFight;
  engine::Prefab KOprefab;
  engine::Prefab CelebrationLanterns;
  engine::Prefab tutorialManagerGO;
  engine::Ref<engine::Object> underlay;
  SpriteList warningSprites;            // 0, 1 normal flash frames; 2, 3 parryable ones
  SpriteList powerupImages;             // by PowerupId, 0 the empty slot
  SpriteList powerupImagesDeactivated;  // 0 heart used up, 1 secret stuff not active yet

  // Written by the fighter and the score.
  bool fullEX = false;
  int lifesLost = 0;
  int currentScore = 0;
  engine::Ref<engine::Object> currentPrefab;  // the banner on show

  std::vector<std::string> calls;

  // End of the match (ui_manager_end.cpp): the ad offer and its outcome.
  bool adWatchedThisRound = false;
  bool waitingForAdOutcome = false;
  bool revivedWithAd = false;
  bool doubleExpWithAd = false;
  bool doubleGoldWithAd = false;
  int expScrollsThisMatch = 0;
  static constexpr float kScrollAnimWait = 1.2f;  // s before the first scroll flies
  static int ExpToAdd(int score);
  static int StarAmount(int lifesLost);
  engine::Routine WaitSplitSecForClickable();
  // The tutorial's director (made in the tutorial only) and the three points its hints hang on;
  // the anchors are children of the camera rig, so they follow it.
  engine::Ref<TutorialManager> tutorialManager;
  engine::Ref<engine::Object> bagHitHighGO;
  engine::Ref<engine::Object> bagHitLowGO;
  engine::Ref<engine::Object> parryPositionLGO;

 private:
  struct RhythmButton {
    engine::Ref<engine::Component> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> glow;
  };

  // ui_manager_setup.cpp
  engine::Object* FindNamed(std::string_view name);
  engine::Object* FindTagged(std::string_view tag);
  engine::Ref<engine::Text> FindLabel(std::string_view name);
  engine::Ref<engine::Image> FindImage(std::string_view name);
  void FindServices();
  void FindFightOnly();
  void WriteTexts();
  void ReadProgress();
  void SetExperienceBar();
  void WirePowerupIcons();
  void WireWarningImages();
  void WireButtons();
  void StartModeAndBonuses();
  std::shared_ptr<const engine::Sprite> SpriteAt(const SpriteList& list, int index,
                                                 std::string_view listName) const;

  // ui_manager_meters.cpp
  void ShowButton(RhythmButton& button, bool on);
  void ShowShuiMeter(bool on);
  bool ShuiDrainRunning() const;
  void SetIconOfSlotsHolding(int powerupId, const SpriteList& list, int index, std::string_view listName);

  // ui_manager_warnings.cpp
  engine::Routine FlashWarning(int side, int firstFrame);
  engine::Routine FadeWarning(engine::Ref<engine::Image> image);

  int currentExam = 0;
  bool tutorialOn = false;
  int currentBelt = 1;
  int currentExp = 0;
  int powerUp1 = 0;
  int powerUp2 = 0;
  int money = 0;
  int experienceAmnt = 0;
  int maxExpAmnt = 0;
  bool doubleExperience = false;
  bool doubleMoney = false;
  std::string currentName;
  engine::Color tmp3;

  engine::Ref<engine::Image> powerUp1Img;
  engine::Ref<engine::Image> powerUp2Img;
  std::array<engine::Ref<engine::Image>, 2 * kLanes> warningImages;
  std::array<bool, kLanes> warningBls{};
  engine::Ref<engine::Image> shuiMeter;
  engine::Ref<engine::Image> shuiMeter2;
  engine::Ref<engine::Image> yinYang;
  engine::Ref<engine::Image> experienceBar;
  engine::Ref<engine::Image> beltToAchieve;
  engine::Ref<engine::Text> expAmntText;
  engine::Ref<engine::Text> maxExpAmntText;
  RhythmButton guardBreakButton;
  RhythmButton demonButton;
  std::array<engine::Ref<engine::Object>, 3> stars;  // in pop order
  engine::Ref<engine::Object> watchAdPanel;
  engine::Ref<engine::Object> scoreWindow;
  engine::Ref<engine::Object> scoreTextAnim;
  engine::Ref<engine::Object> collectedScrollsAnim;
  engine::Ref<engine::Object> celebrationOverlayBelts;
  engine::Ref<engine::Object> newBestText;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<Bag> bag;
  engine::Ref<Player> player;
  engine::Ref<PlayerSkills> playerSkills;
  engine::Ref<MoveCam> moveCam;
  engine::Ref<Score> score;
  engine::Ref<PlayerStats> playerStats;
  engine::Ref<touchExamples> touchZones;
  // The tutorial's two scripted steps, marked by the director's reports; they only ever turn on.
  bool duringBagOfTricksStep = false;
  bool duringSuperStep = false;
  // ui_manager_end.cpp and ui_manager_celebration.cpp
  void FindEndScreen();
  engine::Routine QueEndScreenCor();
  engine::Routine Darken();
  void AwardMatch();
  void UpdateNewHighScoreText();
  engine::Routine BobNewBestText();
  engine::Routine PlayScrollToBarAnim(int n, float w);
  void StoreCount(std::string_view key, int value);
  void SaveStars(int exam, int starAmount);
  engine::Routine StarPopupAnimation(int starsToPopup, int nthStar, float waitTime);
  engine::Ref<Leaderboard> leaderboard;
  engine::Ref<AdvertisementInGame> adPanel;
  engine::Ref<engine::Object> endScreenButtons;
  engine::RoutineHandle darkening;
  bool newBestBobbing = false;
  int wallsAddedThisMatch = 0;  // "WallsBroken" takes each wall once, however often the match is stored
  // Every drain of the shui meter that runs; they all end together (see SwitchShuiBar).
  std::vector<engine::RoutineHandle> shuiDrains;
  int shuiDrainGeneration = 0;
};
