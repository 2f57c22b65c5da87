#pragma once
// The menu scene is built page by page; each builder wires what it makes into the home screen.
#include <functional>

namespace engine {
class Button;
class Scene;
class Transform;
}  // namespace engine
class HomeManager;
class CustomizeManager;
class MenuStats;
class PlayerStats;
class RewardManager;
class SkillTree;
class menuScript;

struct MenuParts {
  engine::Scene& scene;
  HomeManager& home;
  menuScript& menu;
  PlayerStats& stats;
  MenuStats& wallet;
};

// "Startpage1": the title, the gold, START and QUIT.
void BuildTitlePage(MenuParts& parts, engine::Transform& canvas);
// "FrontPage" with its marquee, experience count, mode buttons and page doors; "BeltPanel" on it.
void BuildFrontPage(MenuParts& parts, engine::Transform& startPage2);
// "ExamCarousel": the ten belt-exam buttons the player drags, each opening the belt panel.
void BuildExamCarousel(MenuParts& parts, engine::Transform& frontPage, std::function<void(int exam)> openExam);
// "ScorePage" and the name pop-up "NamePopup".
void BuildScorePage(MenuParts& parts, engine::Transform& startPage2);
// "OptionsPage": the switches, status text, credits and links.
void BuildOptionsPage(MenuParts& parts, engine::Transform& startPage2);
// "CustomizePage" with its three tabs, and the shop panel "ShopPanel".
void BuildCustomizePage(MenuParts& parts, engine::Transform& startPage2);
// The gear tab's preview, slots and lists; the customise menu goes on the page itself.
CustomizeManager& BuildGearTab(MenuParts& parts, engine::Transform& page, engine::Transform& tab);
// "PurchaseSlideOut", built last on the page so it slides in over every tab.
void BuildPurchaseTab(MenuParts& parts, engine::Transform& page, CustomizeManager& customize);
// "RewardManager" at the scene's root, and "ChallengeBoxes" on the customise page's third tab.
RewardManager& BuildChallengesTab(MenuParts& parts, engine::Transform& tab);
// The skill tree and its unlock pop-up on the skills tab.
SkillTree& BuildSkillTreeTab(MenuParts& parts, engine::Transform& tab, CustomizeManager& customize);
// The moves list ("MovesPanel" and its manager) on its own page, opened from the score page.
void BuildMovesListPage(MenuParts& parts, engine::Transform& scorePage, engine::Transform& startPage2);
// "doors": two halves that close over the screen while the title page leaves.
void BuildDoors(MenuParts& parts, engine::Transform& canvas);
// A BACK button to the front page that also shows experience won in the menu.
engine::Button& BackButton(MenuParts& parts, engine::Transform& page, float y);
