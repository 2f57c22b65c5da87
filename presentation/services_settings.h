#pragma once
// The game's identifiers and links with the platform services, read from assets/services.json by
// the scene builders into the components' fields. A missing or bad file, or a bad entry, is
// logged and the built-in value below kept, so the services always have an identifier.
#include <string>
#include <string_view>

struct ServicesSettings {
  std::string androidId = "local-android-game";
  std::string appleId = "local-ios-game";
  bool adTestMode = true;
  std::string leaderboard = "leaderboard_best";
  std::string achievementPrefix = "achievement_";
  std::string termsUrl = "https://example.invalid/terms";
  std::string privacyUrl = "https://example.invalid/privacy";

  static std::string DefaultPath();
  // Logs every problem it meets.
  static ServicesSettings Load(const std::string& path);
  // The game's file, read (and any problem logged) once per run.
  static const ServicesSettings& Game();
};

