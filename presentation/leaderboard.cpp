/*
 * Keeps a sorted table of eight scores and names in memory and mirrors it to the prefs store.
 * Awake loads the table, then draws it; CheckHighScore changes both arrays in step, redraws and
 * writes every slot back. ReturnHighScore only reads the table, so its answer depends on whether
 * it is asked before or after the score goes in.
 */
#include "presentation/leaderboard.h"

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "fight/player_name.h"

namespace {
constexpr const char* kNewName = "NAME";
constexpr int kBest = 0;
constexpr int kLast = Leaderboard::kSlots - 1;

engine::Text* LabelAt(const std::vector<engine::Ref<engine::Text>>& labels, int slot) {
  if (slot >= static_cast<int>(labels.size())) return nullptr;
  return labels[static_cast<std::size_t>(slot)].get();
}
}  // namespace

void Leaderboard::Awake() {
  Load();
  Draw();
}

// Only the score key is tested: where it is absent, the slot's stored name is reset along with it.
void Leaderboard::Load() {
  for (int i = 0; i < kSlots; ++i) {
    if (!prefs().HasKey(SaveKeys::highScoreValues(i))) {
      prefs().SetInt(SaveKeys::highScoreValues(i), 0);
      prefs().SetString(SaveKeys::highScoreNameValues(i), kNewName);
    }
  }
  for (int i = 0; i < kSlots; ++i) {
    highScoreValues[static_cast<std::size_t>(i)] = prefs().GetInt(SaveKeys::highScoreValues(i), 0);
    correspondingNameValues[static_cast<std::size_t>(i)] = prefs().GetString(SaveKeys::highScoreNameValues(i), "");
  }
}

// Names are the players' own text: they are shown as typed, never as markup.
void Leaderboard::Draw() {
  bool missing = false;
  for (int i = 0; i < kSlots; ++i) {
    engine::Text* score = LabelAt(highScores, i);
    engine::Text* name = LabelAt(correspondingNames, i);
    if (score != nullptr) {
      score->richText = false;
      score->text = std::to_string(highScoreValues[static_cast<std::size_t>(i)]);
    }
    if (name != nullptr) {
      name->richText = false;
      name->text = PlayerName::Shown(correspondingNameValues[static_cast<std::size_t>(i)]);
    }
    missing = missing || score == nullptr || name == nullptr;
  }
  if (missing && !missingLabelsLogged_) {
    missingLabelsLogged_ = true;
    engine::Log::Info("Leaderboard: the table has fewer than 8 score or name labels; those slots are not drawn");
  }
}

void Leaderboard::Save() {
  for (int i = 0; i < kSlots; ++i) {
    prefs().SetInt(SaveKeys::highScoreValues(i), highScoreValues[static_cast<std::size_t>(i)]);
    prefs().SetString(SaveKeys::highScoreNameValues(i), correspondingNameValues[static_cast<std::size_t>(i)]);
  }
}

// The >= walks past equal scores, so with 90, 70, 70, 50 on top a new 70 takes slot 3 and the 50
// moves to slot 4. A 0 never enters a table of zeros.
void Leaderboard::CheckHighScore(std::string _currentName, int _value) {
  int slot = 0;
  while (slot < kSlots && highScoreValues[static_cast<std::size_t>(slot)] >= _value) ++slot;
  if (slot == kSlots) return;
  // Runs from the bottom up so that each entry is copied before it is overwritten; the old slot 7
  // drops out.
  for (int i = kLast; i > slot; --i) {
    highScoreValues[static_cast<std::size_t>(i)] = highScoreValues[static_cast<std::size_t>(i - 1)];
    correspondingNameValues[static_cast<std::size_t>(i)] = correspondingNameValues[static_cast<std::size_t>(i - 1)];
  }
  highScoreValues[static_cast<std::size_t>(slot)] = _value;
  correspondingNameValues[static_cast<std::size_t>(slot)] = std::move(_currentName);
  Draw();
  Save();
}

std::string Leaderboard::ReturnHighScore(int _value) const {
  // Both tests are strict, so a tie with the best is not "highest". Asked after its own insertion,
  // a new best equals slot 0 and gives "top_8".
  if (_value > highScoreValues[kBest]) return kHighest;
  if (_value > highScoreValues[kLast]) return kTop8;
  return "";
}
