/*
 * Builds the lists of moves and shows a pop-up when one is earned. Start turns each row of
 * kEntries into an Achievement, kept in a map by title, and an object placed in its category's
 * list. EarnAchievement asks the Achievement first, then fills a pop-up with the same
 * SetAchievementInfo and lets ShowPopup fade it. The title is the key for the map, the
 * dependencies and the stored progress, so it must be unique, and renaming one loses its saved
 * count.
 */
#include "progression/moves_manager.h"

#include <array>

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/time/time.h"
#include "progression/achiement_button.h"

namespace {
constexpr float kPopupHold = 2;  // s the pop-up stays fully shown, and gone before it is removed
constexpr float kEntryStep = 150;  // px between the entries of a list
constexpr int kTitleChild = 0;
constexpr int kDescriptionChild = 1;
constexpr int kIconChild = 2;
// Counts the children of a category button, not of an entry, where the same index is the
// description.
constexpr int kCaptionChild = 1;

// `category` is also the name of the scene object that holds the list. `icon` is an index into
// `sprites`, and `steps` is the end of the counter, with 0 for no counter.
struct Entry {
  const char* category;
  const char* title;
  const char* description;
  int icon;
  int steps;
  std::vector<std::string> dependsOn;
};
// Order matters: a row must come after the rows its `dependsOn` names, and Update picks rows 0, 3
// and 5 by index.
const std::array<Entry, 10> kEntries = {{
    {"General", "Quill Marsk", "like water my friend", 0, 0, {}},
    {"General", "A Boy Named", "tobble fenn you blockhead!", 1, 0, {}},
    {"General", "Corkscrew Kick", "description of the move", 0, 0, {}},
    {"General", "Hadou", "tatsumakisenpukyaku", 1, 1, {}},
    {"General", "All Moves", "unlock all moves", 1, 0, {"Quill Marsk", "Hadou"}},
    {"General", "Hadou3", "tatsu", 1, 3, {}},
    {"Intros", "A Boy Named11", "tobble fenn you blockhead!", 1, 0, {}},
    {"Intros", "A Boy Named12", "tobble fenn you blockhead!", 1, 0, {}},
    {"Intros", "QuillMarsk12", "placeholder description", 0, 0, {}},
    {"Intros", "A Boy Named1133a", "tobble fenn you blockhead!", 1, 0, {}},
}};

// Null when the child is absent or has no text, so a template may leave parts out.
engine::Text* TextChild(engine::Object& object, int index) {
  if (object.transform().childCount() <= index) return nullptr;
  return object.transform().GetChild(index)->gameObject().GetComponent<engine::Text>();
}
}  // namespace

engine::Ref<MovesManager> MovesManager::live_;

void MovesManager::Awake() { live_ = this; }

void MovesManager::OnDestroy() {
  // If another manager has taken over in its own Awake, the old one must not clear that reference.
  if (live_ == this) live_.Reset();
}

void MovesManager::Start() {
  engine::Object* first = Find(MenuSceneName::kMovesButton);
  activeButton = first ? first->GetComponent<AchiementButton>() : nullptr;
  if (!activeButton) engine::Log::Warn("MovesManager: no category button \"MovesButton\"");
  for (const Entry& e : kEntries) CreateAchievement(e.category, e.title, e.description, e.icon, e.steps, e.dependsOn);
  // Hidden after the entries are made and before the click, so the first button's Click starts
  // with every tagged list off.
  for (engine::Object* list : FindAllWithTag(MenuSceneName::kAchievementListTag)) list->SetActive(false);
  if (activeButton) activeButton->Click();
  if (achievementMenu) {
    // Off and then on: the menu ends active whatever state it had before.
    achievementMenu->SetActive(false);
    achievementMenu->SetActive(!achievementMenu->activeSelf());
  }
  if (moveTextIntro) moveTextIntro->text = "MOVES";
}

void MovesManager::Update() {
  if (!world().developerBuild()) return;
  if (input().GetKeyDown(engine::Key::A) && achievementMenu) achievementMenu->SetActive(!achievementMenu->activeSelf());
  if (input().GetKeyDown(engine::Key::W)) {
    EarnAchievement(kEntries[0].title);
    EarnAchievement(kEntries[3].title);
  }
  if (input().GetKeyDown(engine::Key::Y)) EarnAchievement(kEntries[5].title);
}

Achievement* MovesManager::Named(std::string_view title) {
  const auto found = achievements.find(title);
  if (found != achievements.end()) return found->second.get();
  engine::Log::Warn("MovesManager: no entry \"" + std::string(title) + "\"");
  return nullptr;
}

void MovesManager::CreateAchievement(std::string parent, std::string title, std::string description, int spriteIndex,
                                     int progress, std::vector<std::string> dependencies) {
  // Without a template the entry is still created and can serve as a dependency; it just has no
  // object to show.
  engine::Object* made = movePrefab.valid() ? Instantiate(movePrefab) : nullptr;
  if (made == nullptr) engine::Log::Warn("MovesManager: no entry template");
  auto entry = std::make_unique<Achievement>(*this, title, description, spriteIndex, made, progress);
  entry->LoadAchievement();
  // Moving the pointer into the map does not move the Achievement itself, so this reference stays
  // good while `entry` becomes empty.
  Achievement& created = *entry;
  // Must be in the map before SetAchievementInfo, which looks the title up there. A repeated title
  // replaces the earlier entry.
  achievements[title] = std::move(entry);
  if (made != nullptr) SetAchievementInfo(parent, *made, title, progress);
  for (const std::string& name : dependencies) {
    Achievement* dependency = Named(name);
    if (dependency == nullptr) continue;
    // The link is made both ways: the dependency gets this title as its child, and the new entry
    // records the dependency. A title not yet created is logged by Named and skipped.
    dependency->child = title;
    created.AddDependency(*dependency);
  }
}

void MovesManager::SetAchievementInfo(std::string parent, engine::Object& achievement, std::string title,
                                      int progression) {
  Achievement* entry = Named(title);
  if (entry == nullptr) return;
  if (engine::Object* holder = Find(parent)) {
    // Counted before the entry joins the list, so it does not count itself: the third entry gets
    // index 2 and sits at y = -300.
    const int index = holder->transform().childCount();
    achievement.transform().SetParent(&holder->transform(), false);
    engine::RectTransform::Of(achievement).anchoredPosition = {0, -kEntryStep * static_cast<float>(index)};
  } else {
    engine::Log::Warn("MovesManager: no list \"" + parent + "\"");
  }
  achievement.transform().SetLocalScale({1, 1, 1});
  if (engine::Text* name = TextChild(achievement, kTitleChild)) name->text = title;
  if (engine::Text* text = TextChild(achievement, kDescriptionChild)) {
    text->text = entry->description;
    // With 3 steps and 1 stored, the text "tatsu" becomes "tatsu 1/3". Pop-ups pass 0 and so show
    // no counter.
    if (progression >= 1) {
      text->text += " " + std::to_string(prefs().GetInt(SaveKeys::Progression(title), 0)) + "/" +
                    std::to_string(progression);
    }
  }
  if (achievement.transform().childCount() > kIconChild) {
    auto* icon = achievement.transform().GetChild(kIconChild)->gameObject().GetComponent<engine::Image>();
    const auto index = static_cast<std::size_t>(entry->spriteIndex);
    // The sign is tested on the int, since a negative number turns huge as size_t. An index out of
    // range leaves the template's own icon.
    if (icon != nullptr && entry->spriteIndex >= 0 && index < sprites.size()) icon->sprite = sprites[index];
  }
}

void MovesManager::EarnAchievement(std::string title) {
  Achievement* entry = Named(title);
  // A false answer from EarnedAchievement ends the call before any pop-up is made.
  if (entry == nullptr || !entry->EarnedAchievement()) return;
  engine::Object* popup = visualAchievement.valid() ? Instantiate(visualAchievement) : nullptr;
  if (popup == nullptr) return engine::Log::Warn("MovesManager: no pop-up template");
  SetAchievementInfo(std::string(MenuSceneName::kEarnedCanvas), *popup, title, 0);
  if (textPoints) textPoints->text = "Points: ";
  StartRoutine(ShowPopup(popup));
}

// Two passes, in and then out, each ending with a hold. With a fade time of 2 and t at 0.5, alpha
// is 0.25 on the way in and 0.75 on the way out, and the whole takes about 8 s. A fade time of 0
// skips the inner loop, and with it the division.
engine::Routine MovesManager::ShowPopup(engine::Ref<engine::Object> popup) {
  engine::Ref<engine::CanvasGroup> group = popup ? popup->GetComponent<engine::CanvasGroup>() : nullptr;
  const float fade = static_cast<float>(fadeTime);
  for (float alpha : {1.0f, 0.0f}) {
    const float from = 1 - alpha;
    for (float t = 0; t < fade; t += time().deltaTime) {
      if (group) group->SetAlpha(from + (alpha - from) * (t / fade));
      co_await engine::NextFrame();
      // The pop-up can be destroyed while the routine waits, so it is tested again after each
      // wait.
      if (!popup) co_return;
    }
    if (group) group->SetAlpha(alpha);
    co_await engine::Wait(kPopupHold);
    if (!popup) co_return;
  }
  Destroy(*popup);
}

void MovesManager::ChangeCategory(engine::Object& button) {
  auto* next = button.GetComponent<AchiementButton>();
  if (next == nullptr) return engine::Log::Warn("MovesManager: \"" + button.name + "\" is no category button");
  if (engine::Text* caption = TextChild(button, kCaptionChild); caption && moveTextIntro) {
    moveTextIntro->text = caption->text;
  }
  // The scroll area has to move the list of the new category, not the one being left.
  if (scrollRect && next->achievementList) scrollRect->content = &engine::RectTransform::Of(*next->achievementList);
  next->Click();
  // The old button is clicked before `activeButton` changes, as that field is the only link to it
  // here. Choosing the category already active clicks the same button twice.
  if (activeButton) activeButton->Click();
  activeButton = next;
}
