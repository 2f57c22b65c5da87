// The end of a lost match: the world darkens, the end window opens with the watch-ad offer, and
// once the offer has its outcome the match is awarded and stored. A revive by the offer ends the
// sequence before the award; the fighter's next final knock-out runs it again, with no offer.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/call_record.h"
#include "common/hud_names.h"
#include "common/save_keys.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/advertisement_in_game.h"
#include "presentation/leaderboard.h"
#include "progression/player_stats.h"
#include "progression/saturating_int.h"

namespace {
constexpr const char* kOwner = "UIManager";
// The darkening: its timer runs at twice the frame time up to 7 (3.5 s), the alpha at 1.2 per s.
constexpr float kDarkenTimerRate = 2.0f;
constexpr float kDarkenTimerEnd = 7.0f;
// The alpha reaches 1 after about 0.83 s and goes on rising until the timer ends, to about 4.2.
constexpr float kDarkenAlphaRate = 1.2f;
constexpr float kUnderlayGrey = 0.1f;
constexpr int kBaseExp = 5;          // for any match of 10 hits or fewer
constexpr int kExpPerTenHits = 2;
constexpr int kHitsPerStep = 10;
constexpr int kGoldPlain = 1;
constexpr int kGoldDoubled = 2;
constexpr float kScrollFlight = 0.2f;  // s per scroll flying to the bar
constexpr float kBobHeight = 20;       // canvas units
constexpr float kBobHalf = 1.0f;       // s up, then as long down
constexpr float kClickableDelay = 0.2f;
constexpr const char* kNewHighScore = "NEW \n HIGH \n SCORE!";
constexpr const char* kNewTop8Score = "NEW \n TOP 8 \n SCORE!";
constexpr const char* kAddTrigger = "add";

std::string Flags(bool a, bool b) { return std::string(a ? "True" : "False") + " " + (b ? "True" : "False"); }

void Trigger(engine::Object* object, const char* trigger) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

// Integer division counts only full tens: 10 hits give 5, 19 give 5 + 2 * 1 = 7 and 37 give 5 + 2
// * 3 = 11. The saturating helpers keep a huge score from overflowing.
int UIManager::ExpToAdd(int score) {
  if (score <= kHitsPerStep) return kBaseExp;
  return SaturatingAdd(kBaseExp, SaturatingMul(kExpPerTenHits, score / kHitsPerStep));
}

void UIManager::FindEndScreen() {
  if (engine::Object* o = FindNamed(HudName::kHighScoreTable)) leaderboard = o->GetComponent<Leaderboard>();
  // The ad panel is read from watchAdPanel, so that reference has to be set before this runs;
  // otherwise adPanel stays as it was and, if empty, the match is awarded without an offer.
  if (watchAdPanel) adPanel = watchAdPanel->GetComponent<AdvertisementInGame>();
  endScreenButtons = FindNamed(HudName::kEndScreenButtons);
}

void UIManager::QueEndScreen() {
  RecordCall(calls, kOwner, "QueEndScreen");
  StartRoutine(QueEndScreenCor());
}

// Runs once per final knock-out: stops the fight, darkens, then either waits for the offer's
// outcome or goes straight to AwardMatch. The wait is polled each frame through flags that
// AdWatched, CloseAd and AdIgnored set.
engine::Routine UIManager::QueEndScreenCor() {
  engine::Log::Info("QUE END SCREEN");
  if (bag) bag->turnCollidersOff();
  if (player) player->TurnOn(0);
  // A darkening still running from an earlier call is ended first, or two coroutines would write
  // the underlay's colour in turn.
  StopRoutine(darkening);
  darkening = StartRoutine(Darken());
  if (scoreWindow) scoreWindow->SetActive(true);
  // After a revive revivedWithAd is still true. Skipping the wait on this second run keeps the
  // loop below from seeing the old flag and leaving without an award.
  if (adWatchedThisRound) {
    waitingForAdOutcome = false;
  } else if (adPanel) {
    waitingForAdOutcome = true;
    adPanel->TurnOnPanel();
    adWatchedThisRound = true;
  } else {
    // Nothing could ever answer the offer: award at once.
    engine::Log::Info("UIManager: no watch-ad panel, the match is awarded without an offer");
    waitingForAdOutcome = false;
    adWatchedThisRound = true;
  }
  engine::Log::Info("?waiting " + Flags(adWatchedThisRound, waitingForAdOutcome));
  while (waitingForAdOutcome) {
    // A revive leaves before AwardMatch, so nothing is stored for the match yet. The flag is
    // tested only while waiting, so it has to be seen here before waitingForAdOutcome is cleared.
    if (revivedWithAd) {
      if (newBestText) newBestText->SetActive(false);
      if (scoreWindow) scoreWindow->SetActive(false);
      co_return;
    }
    // A doubling reward settles the offer by itself, without waiting for CloseAd.
    if (doubleExpWithAd || doubleGoldWithAd) break;
    co_await engine::NextFrame();
  }
  AwardMatch();
}

void UIManager::AwardMatch() {
  engine::Log::Info("done waiting " + Flags(adWatchedThisRound, waitingForAdOutcome));
  // The Score component is preferred; currentScore, the copy handed in through UpdateScore, stands
  // in when there is none.
  const int expToAdd = ExpToAdd(score ? score->score : currentScore);
  if (playerStats) {
    // The bonus and the ad reward lead to the same doubled call, so having both still doubles only
    // once. The gold below follows the same rule: 2 with either or both, otherwise 1.
    if (doubleExperience || doubleExpWithAd) {
      engine::Log::Info("double exp");
      playerStats->AddExp(expToAdd, true);
    } else {
      engine::Log::Info("add exp");
      playerStats->AddExp(expToAdd);
    }
    playerStats->AddFinalMoney(doubleMoney || doubleGoldWithAd ? kGoldDoubled : kGoldPlain);
  } else {
    engine::Log::Info("UIManager: no PlayerStats, the match's experience and gold are not stored");
  }
  if (expScrollsThisMatch >= 1) StartRoutine(PlayScrollToBarAnim(expScrollsThisMatch, kScrollAnimWait));
  // The ranking is asked for before the score is entered in the table, so the text is chosen
  // against the earlier scores.
  UpdateNewHighScoreText();
  if (leaderboard) {
    leaderboard->CheckHighScore(currentName, currentScore);
  } else {
    engine::Log::Info("UIManager: no Leaderboard, the score is not entered in the table");
  }
  UpdateFinalValues();
  if (adPanel) adPanel->CloseNewAdPanel();
  // Only now may the player leave: the match is stored.
  if (endScreenButtons) endScreenButtons->SetActive(true);
}

engine::Routine UIManager::Darken() {
  engine::Image* image = underlay ? underlay->GetComponent<engine::Image>() : nullptr;
  if (image == nullptr) {
    engine::Log::Info("UIManager: no underlay image to darken");
    co_return;
  }
  // The image is held by a reference that is tested again each frame, because the object may go
  // away while the coroutine is suspended.
  engine::Ref<engine::Image> target = image;
  float timer = 0;
  float alpha = 0;
  while (timer < kDarkenTimerEnd) {
    const float dt = time().deltaTime;
    timer += kDarkenTimerRate * dt;
    alpha += kDarkenAlphaRate * dt;
    tmp3 = {kUnderlayGrey, kUnderlayGrey, kUnderlayGrey, alpha};
    if (!target) co_return;
    target->color = tmp3;
    co_await engine::NextFrame();
  }
}

void UIManager::UpdateNewHighScoreText() {
  if (!newBestText) return;
  newBestText->SetActive(true);
  auto* label = newBestText->GetComponentInChildren<engine::Text>(true);
  const std::string kind = leaderboard ? leaderboard->ReturnHighScore(currentScore) : "";
  const bool earned = kind == Leaderboard::kHighest || kind == Leaderboard::kTop8;
  // A score that is neither the highest nor in the top 8 gets an empty label, which also clears a
  // text left from an earlier end screen.
  if (label != nullptr) label->text = !earned ? "" : kind == Leaderboard::kHighest ? kNewHighScore : kNewTop8Score;
  // The flag is never reset, so a second end screen in the same scene starts no second bob. Two
  // would both move the text, and the later one would take a position in mid-bob as its rest.
  if (earned && !newBestBobbing) {
    newBestBobbing = true;
    StartRoutine(BobNewBestText());
  }
}

// Up 20 in 1 s and back, for as long as the scene lives.
engine::Routine UIManager::BobNewBestText() {
  engine::Ref<engine::Object> text = newBestText;
  const engine::Vec3 rest = text->transform().localPosition();
  float t = 0;
  while (text) {
    t += time().deltaTime;
    // The phase runs from 0 to 2 over two seconds and is folded back after 1: at t = 1.5 it is
    // 1.5, up is 0.5 and the text sits 10 units above its rest.
    const float phase = std::fmod(t, 2 * kBobHalf) / kBobHalf;  // 0..2
    const float up = phase <= 1 ? phase : 2 - phase;
    text->transform().SetLocalPosition(rest + engine::Vec3{0, kBobHeight * up, 0});
    co_await engine::NextFrame();
  }
}

// Plays one scroll and restarts itself for the rest. With n = 3 and w = 1.2 the triggers come at
// about 1.2, 1.4 and 1.6 s, since only the first run has the long wait.
engine::Routine UIManager::PlayScrollToBarAnim(int n, float w) {
  co_await engine::Wait(w);
  if (n <= 0) co_return;
  Trigger(collectedScrollsAnim.get(), kAddTrigger);
  co_await engine::Wait(kScrollFlight);
  if (n - 1 != 0) StartRoutine(PlayScrollToBarAnim(n - 1, 0));
}

// Code 1 revives, 2 doubles the experience and 3 doubles the gold; other codes are only logged.
// This sets flags alone, and QueEndScreenCor acts on them at its next poll.
void UIManager::AdWatched(int i) {
  RecordCall(calls, kOwner, "AdWatched", i);
  engine::Log::Info("i " + std::to_string(i));
  if (i == 3) {
    doubleGoldWithAd = true;
  } else if (i == 2) {
    doubleExpWithAd = true;
  } else if (i == 1) {
    revivedWithAd = true;
    if (newBestText) newBestText->SetActive(false);
  }
}

void UIManager::CloseAd() {
  engine::Log::Info("close ad ");
  waitingForAdOutcome = false;
}

void UIManager::AdIgnored() {
  engine::Log::Info("ignore ad ");
  waitingForAdOutcome = false;
}

void UIManager::CollectedExpScroll(int collected) {
  RecordCall(calls, kOwner, "CollectedExpScroll", collected);
  // Scrolls add up over the match, and AwardMatch later plays one animation for each; the sum
  // stops at the integer limit instead of wrapping.
  expScrollsThisMatch = SaturatingAdd(expScrollsThisMatch, collected);
}

void UIManager::ScoreAnimation() {
  RecordCall(calls, kOwner, "ScoreAnimation");
  if (!scoreTextAnim) return;
  if (auto* label = scoreTextAnim->GetComponentInChildren<engine::Text>(true))
    label->text = std::to_string(score ? score->score : currentScore);
  Trigger(scoreTextAnim.get(), kAddTrigger);
}

void UIManager::CloseEndScreen() {
  RecordCall(calls, kOwner, "CloseEndScreen");
  if (scoreWindow) scoreWindow->SetActive(false);
}

// Has no effect of its own; it only gives a caller that awaits it a pause of 0.2 s.
engine::Routine UIManager::WaitSplitSecForClickable() { co_await engine::Wait(kClickableDelay); }

// The tutorial runs with -1 consumables; storing them would wipe what the player bought.
void UIManager::StoreCount(std::string_view key, int value) {
  if (value < 0) {
    engine::Log::Info("UIManager: " + std::string(key) + " " + std::to_string(value) + " is not stored");
    return;
  }
  prefs().SetInt(key, value);
}

// May run several times in one match. The values are overwritten with the current counts, so
// repeating is harmless; the broken walls are the exception, as they are added to the stored
// total.
void UIManager::UpdateFinalValues() {
  RecordCall(calls, kOwner, "UpdateFinalValues");
  if (player) {
    StoreCount(SaveKeys::kAssistAmount, player->assistAmount);
    StoreCount(SaveKeys::kFlaskAmount, player->damageBuffAmount);
    StoreCount(SaveKeys::kShieldAmount, player->shellAmount);
  }
  if (playerStats) {
    prefs().SetInt(SaveKeys::kExamTickets, playerStats->examTickets);
    prefs().SetInt(SaveKeys::kBlueCoins, playerStats->blueCoins);
  }
  if (player) prefs().SetInt(SaveKeys::kKicksPracticed, player->kicksPracticed);
  if (bag) {
    // Only walls not yet added count. If the bag reports 3 at the first store and 5 at the next, 3
    // and then 2 are added, giving 5 in all; a lower report adds nothing.
    const int newWalls = std::max(0, bag->wallBreaksForChallenge - wallsAddedThisMatch);
    wallsAddedThisMatch = std::max(wallsAddedThisMatch, bag->wallBreaksForChallenge);
    prefs().SetInt(SaveKeys::kWallsBroken, SaturatingAdd(prefs().GetInt(SaveKeys::kWallsBroken, 0), newWalls));
    // Written as it stands, not added to the stored value as the walls are.
    prefs().SetInt(SaveKeys::kDemonLanded, bag->demonLandedForChallenge);
  }
  if (!player || !playerStats || !bag)
    engine::Log::Info("UIManager: the fighter, PlayerStats or the bag is missing; their counters are not stored");
}
