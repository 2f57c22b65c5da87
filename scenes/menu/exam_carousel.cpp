// The belt-exam carousel: ten exam elements 600 apart in a row that starts on the carousel's
// centre. Each element is 0.4 units square and scaled by the carousel (700 small, 1412 centred),
// so its children are sized in its own units and its label is scaled back to pixels.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "fight/belt_colors.h"
#include "progression/scroll_rect_snap.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu_widgets.h"

namespace {
constexpr engine::Vec2 kCarouselSize{1080, 600};
constexpr float kCarouselY = 120;
constexpr float kSpacing = 600;
// At the small scale an element is 0.4 * 700 = 280 pixels wide, and about 565 when centred. With
// centres 600 apart, a centred element and its small neighbour still have about 178 pixels between
// them.
constexpr float kElementSide = 0.4f;
constexpr float kSmallScale = 700;
constexpr float kStarSide = 0.08f;
// The star row is 0.08 high, so a centre at -0.16 puts its lower edge at -0.2, the element's own
// lower edge.
constexpr float kStarY = -0.16f;
constexpr float kStarGap = 0.1f;
constexpr engine::Color kStarColour{1, 0.85f, 0.1f, 1};
constexpr int kLabelFont = 40;
constexpr int kLightBelts = 5;  // White to Green take dark text
// Indexed by exam number minus one, like BeltColors::kByBelt, so both tables need an entry for
// each exam up to ScrollRectSnap::kExams.
constexpr const char* kBeltNames[] = {"WHITE", "GREY",  "YELLOW", "ORANGE", "GREEN",
                                      "BLUE",  "PURPLE", "BROWN", "RED",    "BLACK"};

engine::Object& Element(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Vec2 at,
                        engine::Vec2 size) {
  engine::Object& object = scene.CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return object;
}

// Exam numbers start at 1, while the row position and the tables use exam - 1: exam 3 stands at x
// 1200 and takes entry 2.
void BuildExam(MenuParts& parts, engine::Transform& row, int exam, ScrollRectSnap& snap,
               const std::function<void(int)>& openExam) {
  engine::Scene& scene = parts.scene;
  const auto index = static_cast<std::size_t>(exam - 1);
  engine::Object& element = Element(scene, row, "Exam" + std::to_string(exam),
                                    {kSpacing * static_cast<float>(exam - 1), 0}, {kElementSide, kElementSide});
  element.transform().SetLocalScale({kSmallScale, kSmallScale, 0});
  // Exams are built in rising order, so exam n ends up at bttns[n - 1]; building them in another
  // order would break that match with the row.
  snap.bttns.push_back(&engine::RectTransform::Of(element));

  engine::Object& face = Element(scene, element.transform(), "ExamButton" + std::to_string(exam), {0, 0},
                                 {kElementSide, kElementSide});
  face.AddComponent<engine::Image>().color = BeltColors::kByBelt[index];
  // Both values are copied into the listener, since it runs after this call's parameters are gone.
  face.AddComponent<engine::Button>().onClick.AddListener([openExam, exam] { openExam(exam); });
  engine::Object& label = Element(scene, face.transform(), "ExamName" + std::to_string(exam), {0, 0}, {260, 60});
  // Cancels the small scale, so the label's 260 by 60 and its font size are in pixels there. The
  // centred scale enlarges it by 1412 / 700, about twice.
  label.transform().SetLocalScale({1 / kSmallScale, 1 / kSmallScale, 1});
  auto& text = label.AddComponent<engine::Text>();
  text.text = kBeltNames[index];
  text.fontSize = kLabelFont;
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.raycastTarget = false;
  if (exam <= kLightBelts) text.color = engine::Color::black();

  engine::Object& stars = Element(scene, element.transform(), "Stars", {0, kStarY}, {kElementSide, kStarSide});
  for (int s = 0; s < 3; ++s) {
    engine::Object& star = Element(scene, stars.transform(), "Star" + std::to_string(s + 1),
                                   {kStarGap * static_cast<float>(s - 1), 0}, {kStarSide, kStarSide});
    auto& image = star.AddComponent<engine::Image>();
    image.color = kStarColour;
    image.raycastTarget = false;
    // A star starts hidden through its image alone; its object stays active.
    image.SetEnabled(false);
  }
}
}  // namespace

void BuildExamCarousel(MenuParts& parts, engine::Transform& frontPage, std::function<void(int exam)> openExam) {
  engine::Scene& scene = parts.scene;
  engine::Object& carousel = Element(scene, frontPage, "ExamCarousel", {0, kCarouselY}, kCarouselSize);
  // The row has no size and its origin lies on the centre marker, so exam 1 at x 0 starts centred
  // and exam 10 lies at x 5400.
  engine::Object& row = Element(scene, carousel.transform(), "ExamRow", {0, 0}, {0, 0});
  engine::Object& centre = Element(scene, carousel.transform(), "CentreMarker", {0, 0}, {0, 0});
  auto& view = carousel.AddComponent<engine::ScrollRect>();
  view.content = &engine::RectTransform::Of(row);
  view.horizontal = true;
  view.vertical = false;
  view.movementType = engine::ScrollRect::MovementType::Unrestricted;  // the snap wraps the row itself
  auto& snap = carousel.AddComponent<ScrollRectSnap>();
  // The reference is tested before use, so a drag reported after the snap is gone does nothing.
  view.onBeginDrag.AddListener(snap, [s = engine::Ref<ScrollRectSnap>(snap)] {
    if (s) s->StartDrag();
  });
  view.onEndDrag.AddListener(snap, [s = engine::Ref<ScrollRectSnap>(snap)] {
    if (s) s->EndDrag();
  });
  snap.panel = &engine::RectTransform::Of(row);
  snap.center = &engine::RectTransform::Of(centre);
  for (int exam = 1; exam <= ScrollRectSnap::kExams; ++exam) BuildExam(parts, row.transform(), exam, snap, openExam);
}
