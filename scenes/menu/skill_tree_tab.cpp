// The skill tree tab: the points count, 17 icons in six layers with their arrows, and the unlock
// pop-up with its preview.
#include <array>
#include <memory>
#include <string>

#include "common/menu_scene_names.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/customize_manager.h"
#include "progression/play_video.h"
#include "progression/skill_tree.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Vec2 kIconSize{150, 150};
constexpr float kLayerStep = 230;
constexpr float kLayer1Y = -650;
// Centre to centre: icons 150 wide leave a gap of 40, and the widest layer, with five icons, spans
// 4 * 190 + 150 = 910.
constexpr float kIconStep = 190;
constexpr engine::Vec2 kPopupSize{900, 1100};
constexpr engine::Color kPopupColour{0.1f, 0.08f, 0.06f, 0.97f};
constexpr engine::Color kCostColour{0.3f, 0.25f, 0.1f, 1};
// Icons per layer, starting with the layer at kLayer1Y. The sizes have to add up to
// SkillSteps::kIcons (1 + 3 + 5 + 4 + 3 + 1 = 17): with a smaller sum, IconPosition would read
// past the end of this array for the last icons.
constexpr std::array<int, 6> kLayerSizes = {1, 3, 5, 4, 3, 1};
// The move text each icon's button passes, in icon order.
constexpr std::array<const char*, SkillSteps::kIcons> kMoves = {
    "walljump", "risingp",    "assist", "airparry",    "flask",    "spikedown", "shield",  "airgrab",  "parrymeter",
    "twistsweep", "stomp", "lessredtext", "lock", "counter", "fireball", "windmill", "demon"};
// Runs in step with kMoves: one index picks an icon's move, caption and place, so a reordering
// here has to be made there too.
constexpr std::array<const char*, SkillSteps::kIcons> kCaptions = {
    "WALL JUMP", "RISING P", "ASSIST", "AIR PARRY", "FLASK",   "SPIKE",    "SHELL",    "AIR GRAB", "PARRY METER",
    "SWEEP",     "STOMP",    "RED TEXT", "SLOT 2", "COUNTER", "FIREBALL", "WINDMILL", "DEMON"};
constexpr int kInputHints = 16;
constexpr int kIconFontSize = 30;

// The tree's pictures are painted with the customise page's art; a missing one is a labelled box.
std::shared_ptr<const engine::Sprite> Placeholder(std::string name) {
  // The lookup comes before the move below, so the fallback still gets the full name. A picture
  // that is found is returned as it is, without the placeholder mark.
  if (auto painted = engine::Resources::Find("menu_customize", name)) return painted;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  sprite->placeholder = true;
  return sprite;
}

// Takes an icon index from 0 to 16 and returns its centre, with each layer centred on x = 0. Icon
// 7 skips layers of 1 and 3, so it lies in layer 2 with first = 4 and n = 5: x = (3 - 2) * 190 =
// 190 and y = -650 + 2 * 230 = -190.
engine::Vec2 IconPosition(int icon) {
  int layer = 0;
  // Index of the first icon in the current layer. The loop adds the size of the layer being left
  // and only then steps to the next one, so both variables move together.
  int first = 0;
  while (icon >= first + kLayerSizes[static_cast<std::size_t>(layer)]) first += kLayerSizes[static_cast<std::size_t>(layer++)];
  const int n = kLayerSizes[static_cast<std::size_t>(layer)];
  return {(static_cast<float>(icon - first) - static_cast<float>(n - 1) / 2) * kIconStep,
          kLayer1Y + static_cast<float>(layer) * kLayerStep};
}

void Arrows(engine::Scene& scene, engine::Transform& panel) {
  engine::Object& holder = scene.CreateObject("Arrows", &panel);
  engine::RectTransform::Of(holder);
  // Midpoint of two icon centres. Icons 0 and 2 are at (0, -650) and (0, -420), which puts arrow 2
  // at (0, -535). Arrow 0 starts from the midpoint of icons 0 and 3, (95, -535), and is raised one
  // layer step to (95, -305), halfway between layers 1 and 2.
  auto between = [](int a, int b) { return (IconPosition(a) + IconPosition(b)) * 0.5f; };
  const std::array<engine::Vec2, SkillSteps::kArrows> at = {between(0, 3) + engine::Vec2{0, kLayerStep},
                                                            between(0, 7) + engine::Vec2{0, kLayerStep * 2},
                                                            between(0, 2), between(14, 16), between(14, 16)};
  for (int i = 0; i < SkillSteps::kArrows; ++i) {
    menu_widgets::Box(scene, holder.transform(), "Arrow" + std::to_string(i), SkillTree::kArrowBrown,
                      at[static_cast<std::size_t>(i)], {20, 80});
  }
}

// The order in which the children are made matters: backing, status, description, video, input
// image, then the cost holder as child 5. The icon buttons switch the price back on by that index,
// so a new child belongs after the cost holder, or the index in their handler has to change with
// it.
void Popup(engine::Scene& scene, engine::Transform& panel, SkillTree& tree) {
  engine::Object& popup = scene.CreateObject(std::string(MenuSceneName::kUnlockSkillPopup), &panel);
  engine::RectTransform::Of(popup).sizeDelta = kPopupSize;
  engine::Transform& p = popup.transform();
  menu_widgets::Box(scene, p, "PopupBacking", kPopupColour, {0, 0}, kPopupSize);
  menu_widgets::Label(scene, p, "SkillStatusTxt", "", {0, 460}, {850, 90});
  menu_widgets::Label(scene, p, "SkillDescriptionTxt", "", {0, 330}, {850, 200});
  engine::Object& video = scene.CreateObject("SkillVideo", &p);
  engine::RectTransform& v = engine::RectTransform::Of(video);
  v.sizeDelta = {640, 360};
  v.anchoredPosition = {0, 20};
  auto& raw = video.AddComponent<engine::RawImage>();
  auto& preview = video.AddComponent<PlayVideo>();
  preview.image = raw;
  // Clips are filled by position from the name table, so the table needs at least as many entries
  // as the preview has clips.
  for (std::size_t i = 0; i < preview.clips.size(); ++i) preview.clips[i] = std::string(PlayVideo::kClipNames[i]);
  menu_widgets::Box(scene, p, "SkillInputImage", engine::Color::white(), {0, -250}, {200, 120});
  engine::Image& cost = menu_widgets::Box(scene, p, "SkillCostHolder", kCostColour, {0, -360}, {200, 80});
  // The price text and the point icon are children of the cost holder, so switching the holder on
  // or off takes both with it.
  menu_widgets::Label(scene, cost.gameObject().transform(), "SkillCostTxt", "1", {-30, 0}, {80, 80});
  menu_widgets::Box(scene, cost.gameObject().transform(), "SkillPointIcon", engine::Color::white(), {50, 0}, {50, 50});
  menu_widgets::TextButton(scene, p, "UnlockSkillButton", "UNLOCK", {-200, -470}, menu_widgets::On(tree, &SkillTree::UnlockSkill),
                           {300, 110});
  menu_widgets::TextButton(
      scene, p, "CloseSkillPopupButton", "CLOSE", {200, -470},
      [ref = engine::Ref<engine::Object>(popup)] {
        // Only hides the pop-up. The object and its contents stay, so it can be shown again
        // without being rebuilt.
        if (ref) ref->SetActive(false);
      },
      {300, 110});
}
}  // namespace

// Builds the tab under the given transform and returns the tree component for the caller to use.
// The customise manager is needed only for the reset button, which calls it rather than the tree.
SkillTree& BuildSkillTreeTab(MenuParts& parts, engine::Transform& tab, CustomizeManager& customize) {
  engine::Scene& scene = parts.scene;
  // Below the tab bar: the points on the left, the reset on the right.
  engine::Text& points = menu_widgets::Label(scene, tab, std::string(MenuSceneName::kSkillPointsTxt), "SKILL POINTS",
                                             {-250, 700}, {500, 70});
  points.fontSize = 48;
  menu_widgets::Label(scene, points.gameObject().transform(), "SkillPointsAmountTxt", "0", {0, -70}, {300, 70});

  engine::Object& panel = scene.CreateObject(std::string(MenuSceneName::kSkillTreePanel), &tab);
  engine::RectTransform::Of(panel);
  Arrows(scene, panel.transform());
  // The tree finds its parts when it starts, so it is added before them and filled in after.
  SkillTree& tree = panel.AddComponent<SkillTree>();
  // The position in this list is the sprite's state number in SkillTree, so the order has to agree
  // with constants such as kLocked and kAvailable. It must be filled before the icon loop, which
  // picks each starting sprite from it.
  tree.unlockedLockedSprites = {Placeholder("skill_locked"), Placeholder("skill_unlocked"),
                                Placeholder("skill_available")};
  for (int i = 0; i < kInputHints; ++i) tree.inputImages.push_back(Placeholder("skill_input_" + std::to_string(i)));

  engine::Object& icons = scene.CreateObject("Icons", &panel.transform());
  engine::RectTransform::Of(icons);
  for (int i = 0; i < SkillSteps::kIcons; ++i) {
    // A string of its own for each icon, copied into the button's handler, so every button keeps
    // its own move after the loop has gone on.
    const std::string move = kMoves[static_cast<std::size_t>(i)];
    engine::Button& icon = menu_widgets::TextButton(
        scene, icons.transform(), "SkillIcon" + std::to_string(i), kCaptions[static_cast<std::size_t>(i)],
        IconPosition(i),
        [tree = engine::Ref<SkillTree>(tree), move] {
          if (!tree) return;
          // Every step not yet bought shows its price again.
          if (engine::Object* p = tree->popUpWindow) {
            // Child 5 is the cost holder made in Popup; the count check keeps the index in range.
            if (p->transform().childCount() > 5) p->transform().GetChild(5)->gameObject().SetActive(true);
          }
          // Called after the price is switched on, so whatever the tree decides about the price
          // for this move has the last word.
          tree->PressSkillButton(move);
        },
        kIconSize);
    // Only icon 0, the root of the tree, starts as available; the other icons start locked.
    icon.GetComponent<engine::Image>()->sprite = tree.unlockedLockedSprites[i == 0 ? SkillTree::kAvailable : SkillTree::kLocked];
    icon.GetComponent<engine::Image>()->color = engine::Color::white();
    // Child 0 is the button's caption. The count holder is added further down, after this line, so
    // it cannot take that place.
    icon.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->fontSize = kIconFontSize;
    // Looks for this icon among the counter icons. An icon that isn't listed gets no count; one
    // listed with 3 levels starts at "0/3".
    for (int c = 0; c < SkillSteps::kCounters; ++c) {
      if (SkillSteps::kCounterIcons[static_cast<std::size_t>(c)] != i) continue;
      engine::Object& holder = scene.CreateObject("CountHolder", &icon.gameObject().transform());
      engine::RectTransform::Of(holder).anchoredPosition = {0, -60};
      engine::Text& count = menu_widgets::Label(scene, holder.transform(), "CountTxt",
                          "0/" + std::to_string(SkillSteps::kCounterLevels[static_cast<std::size_t>(c)]), {0, 0},
                          {150, 50});
      count.fontSize = kIconFontSize;
    }
  }
  // The reset question is the customise menu's: its CONFIRM charges the gold and resets the tree.
  engine::Button& reset = menu_widgets::TextButton(scene, tab, "ResetSkillsButton", "RESET SKILLS", {270, 665},
                                                   menu_widgets::On(customize, &CustomizeManager::SlideOutForResetSkills),
                                                   {420, 110});
  reset.gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->fontSize = 44;
  // Made last, so the pop-up follows the arrows and icons among the panel's children and is drawn
  // over them.
  Popup(scene, panel.transform(), tree);
  return tree;
}
