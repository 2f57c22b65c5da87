#pragma once
// The local top-8 table of match scores with the player's name, kept in the store
// ("highScoreValues0..7", "highScoreNameValues0..7", slot 0 the best). Equal scores keep their
// order of arrival. The table always has 8 slots, whatever number of labels the scene gives it.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}

class Leaderboard : public engine::Component {
 public:
  static constexpr int kSlots = 8;
  static constexpr const char* kHighest = "highest";
  static constexpr const char* kTop8 = "top_8";

  void Awake() override;
  // Inserts the score where it beats a slot, then draws and stores the whole table.
  void CheckHighScore(std::string _currentName, int _value);
  // "highest", "top_8" or "", on the table as it stands.
  std::string ReturnHighScore(int _value) const;

  // Scene data: one score and one name label per slot, best first.
  std::vector<engine::Ref<engine::Text>> highScores;
  std::vector<engine::Ref<engine::Text>> correspondingNames;

  std::array<int, kSlots> highScoreValues{};
  std::array<std::string, kSlots> correspondingNameValues;

 private:
  void Load();
  void Draw();
  void Save();
  bool missingLabelsLogged_ = false;
};
