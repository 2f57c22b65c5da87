// Scene 4, the board-breaking exam: the fighter in the fight's frame before three targets, the
// task board at the top, and the exam's host and manager. Built in update order.
#include <memory>
#include <string>
#include <string_view>

#include "common/board_exam_names.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "fight/exam_manager.h"
#include "fight/state_pattern_exams.h"
#include "fight/target.h"
#include "fighter/player.h"
#include "presentation/aspect_ratio.h"
#include "presentation/move_object.h"
#include "progression/player_stats.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/fighter_parts.h"
#include "scenes/fight/services_parts.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_list.h"
#include "stage/stages_exams.h"

namespace {
constexpr engine::Vec3 kPos1{0, 0, 0}, kPos2{13.3f, 0, 0};
constexpr engine::Vec3 kCameraAt{0, 0, -10};
constexpr float kCameraSize = 8.8f;
constexpr int kSlots = 6;
constexpr float kSlotGap = 150, kBoardY = 760;
constexpr engine::Vec2 kSlotSize{130, 130}, kFaceSize{90, 90};
// The heavy charge's balls, in the top band under the task board, clear of every touch zone.
constexpr float kChargeRowY = 570, kChargeBallGap = 100;
constexpr engine::Vec2 kChargeHolderSize{320, 110}, kChargeBallSize{80, 80};

// Board boxes from the fighter's feet at (-2.22, -4.42): x 2.0..3.8, at the plank-break heights.
struct Board {
  float bottom, top;  // above the feet
  engine::Color colour;
};
constexpr engine::Vec2 kFeet{-2.22f, -4.42f};
// Each target's character stands behind the boards, one step further back per type, so the three
// figures (coloured as their faces on the task board) read apart.
constexpr float kCharacterFirstX = 0.7f, kCharacterStep = 1.15f;
constexpr const char* kArtFolder = "board_exam";
constexpr int kCharacterSortingOrder = 6, kPlankSortingOrder = 7;  // both behind the fighter (10)
constexpr float kBoardLeft = 2.0f, kBoardRight = 3.8f;
const Board kBoards[] = {
    {4.7f, 6.1f, {0.85f, 0.3f, 0.3f}}, {2.7f, 3.5f, {0.3f, 0.7f, 0.3f}}, {0.4f, 2.4f, {0.3f, 0.4f, 0.85f}}};

// The exam's pictures, from its sprite folder; a bare labelled box of the same name when the
// folder lacks one.
std::shared_ptr<const engine::Sprite> Picture(const std::string& name, engine::Vec2 size = {1, 1}) {
  if (auto sprite = engine::Resources::Find(kArtFolder, name)) return sprite;
  engine::Log::Info("board exam: no picture \"" + name + "\"");
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->size = size;
  return sprite;
}

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& asset) {
  return engine::AnimatorController::Load("anim/" + asset + ".json");
}

engine::Prefab TargetTemplate(int type) {
  return {"BoardTarget" + std::to_string(type), [type](engine::Object& root) {
            const Board& b = kBoards[type];
            const float width = kBoardRight - kBoardLeft, height = b.top - b.bottom;
            root.AddComponent<Target>();
            // Hidden until its show-up: the box and the pictures are keyed off there.
            root.AddComponent<engine::Animator>().SetController(Controller("board_target"));
            auto& box = root.AddComponent<engine::BoxCollider2D>();
            box.isTrigger = true;
            box.size = {width, height};
            box.offset = {kFeet.x + kBoardLeft + width / 2, kFeet.y + b.bottom + height / 2};
            engine::Object& plank = root.scene().CreateObject("plank", &root.transform());
            plank.transform().SetLocalPosition({box.offset.x, box.offset.y, 0});
            auto& plankSprite = plank.AddComponent<engine::SpriteRenderer>();
            plankSprite.sprite = Picture("plank" + std::to_string(type), {width, height});
            plankSprite.color = b.colour;
            plankSprite.sortingOrder = kPlankSortingOrder;
            engine::Object& character = root.scene().CreateObject("character", &root.transform());
            // The figure's picture stands on its feet.
            character.transform().SetLocalPosition(
                {kFeet.x + kBoardRight + kCharacterFirstX + kCharacterStep * static_cast<float>(type),
                 kFeet.y, 0});
            auto& figure = character.AddComponent<engine::SpriteRenderer>();
            figure.sprite = Picture("target" + std::to_string(type), {1.2f, 4});
            figure.sortingOrder = kCharacterSortingOrder;
          }};
}

// The heavy zones charge only while the fighter has its balls to fill: without them a held
// finger neither throws a heavy nor fires the launcher. The fighter finds them at creation.
void BuildChargeDisplay(engine::Scene& scene) {
  engine::Object& canvas = menu_widgets::Canvas(scene, "ChargeCanvas");
  engine::Image& holder =
      menu_widgets::Box(scene, canvas.transform(), std::string(SceneName::kChargeBallHolder), {1, 1, 1, 0},
                        {0, kChargeRowY}, kChargeHolderSize);
  float x = -kChargeBallGap;
  for (std::string_view name : {SceneName::kChargeBall, SceneName::kChargeBall2, SceneName::kChargeBall3}) {
    engine::Image& ball = menu_widgets::Box(scene, holder.transform(), std::string(name), {1.0f, 0.85f, 0.3f},
                                            {x, 0}, kChargeBallSize);
    ball.type = engine::Image::Type::Filled;
    ball.fillMethod = engine::Image::FillMethod::Radial360;
    ball.SetFillAmount(0);
    x += kChargeBallGap;
  }
}

void BuildTaskBoard(engine::Scene& scene, ExamManager& manager) {
  engine::World* world = &scene.world();
  engine::Object& canvas = menu_widgets::Canvas(scene, "BoardCanvas");
  engine::Object& board =
      menu_widgets::Box(scene, canvas.transform(), std::string(BoardExamName::kTheBoardUI),
                        {0.15f, 0.1f, 0.05f, 0.9f}, {0, kBoardY}, {kSlots * kSlotGap + 40, 180})
          .gameObject();
  board.AddComponent<engine::Animator>().SetController(Controller("board_task_board"));
  engine::Object& mask = scene.CreateObject(std::string(BoardExamName::kAllElemMask), &board.transform());
  for (int i = 0; i < kSlots; ++i) {
    const float x = (static_cast<float>(i) - (kSlots - 1) / 2.0f) * kSlotGap;
    engine::Image& slot = menu_widgets::Box(scene, mask.transform(), "Slot" + std::to_string(i),
                                            engine::Color::white(), {x, 0}, kSlotSize);
    slot.sprite = manager.baseTasksStatusImgsA[0];
    engine::Object& face = scene.CreateObject("Face", &slot.transform());
    menu_widgets::Box(scene, face.transform(), "FaceImage", engine::Color::white(), {0, 0}, kFaceSize);
    slot.gameObject().SetActive(false);
  }
  menu_widgets::Box(scene, canvas.transform(), std::string(BoardExamName::kHourGlass), {0.9f, 0.8f, 0.4f},
                    {kSlots * kSlotGap / 2 + 80, kBoardY}, {60, 120})
      .gameObject()
      .AddComponent<engine::Animator>()
      .SetController(Controller("board_hourglass"));
  menu_widgets::Box(scene, canvas.transform(), std::string(BoardExamName::kBeltToAchieve),
                    engine::Color::white(), {0, kBoardY + 140}, {300, 40});
  engine::Object& clear = scene.CreateObject(std::string(BoardExamName::kClearGO), &canvas.transform());
  menu_widgets::Label(scene, clear.transform(), "ClearText", "EXAM CLEAR", {0, 620});
  menu_widgets::TextButton(scene, clear.transform(), "MenuButton", "MENU", {0, 510},
                           [world] { world->sceneManager().LoadScene(SceneIndex::kMenu); }, {360, 100});
  menu_widgets::TextButton(scene, canvas.transform(), "BackButton", "BACK", {-400, 890},
                           [world] { world->sceneManager().LoadScene(SceneIndex::kMenu); }, {220, 90});
}
}  // namespace

void BuildBoardExamScene(engine::Scene& scene) {
  FindOrMakeMarker(scene, "pos1", kPos1);
  FindOrMakeMarker(scene, "pos2", kPos2);
  engine::Object& cameraObject = scene.CreateObject(std::string(SceneName::kMainCamera));
  cameraObject.tag = engine::Camera::kMainCameraTag;
  cameraObject.transform().SetLocalPosition(kCameraAt);
  cameraObject.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
  cameraObject.AddComponent<AspectRatio>();
  BuildEffects(scene, scene.CreateObject("EffectsHolder"));
  BuildServicesSound(scene);
  // The stage strip behind the targets; its chickens walk on the tween service.
  scene.CreateObject(std::string(SceneName::kServices)).AddComponent<MoveObject>();
  BuildStageBackgrounds(scene).AddComponent<StagesExams>();
  scene.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
  BuildChargeDisplay(scene);
  engine::Object& fighter = BuildFighterBody(scene);
  // Every hitbox the fighter has: the middle board waits for the launcher's and the twist kick's.
  BuildFighterDamageParts(scene, fighter);
  BuildFighterJumpParts(scene, fighter);
  BuildFighterSpecialParts(scene, fighter);
  BuildFighterNunchakuParts(scene, fighter);
  // The fight's tap zones, so the fighter strikes here as in a fight; the skip and the movement
  // swipes are the exam's own.
  fighter.GetComponent<Player>()->introCollider =
      BuildFighterTouchZones(scene, FighterTouchLayout::kBoardExam);

  auto& manager = scene.CreateObject(std::string(BoardExamName::kExamManager)).AddComponent<ExamManager>();
  for (int type = 0; type < 3; ++type) {
    manager.targetArray.push_back(TargetTemplate(type));
    manager.facesBoardList.push_back(Picture("face" + std::to_string(type)));
  }
  for (const char* state : {"empty", "spare", "done"}) {
    manager.baseTasksStatusImgsA.push_back(Picture(std::string("slotA_") + state));
    manager.baseTasksStatusImgsB.push_back(Picture(std::string("slotB_") + state));
  }
  for (const char* state : {"empty", "flag", "done"})
    manager.baseTasksStatusImgsC.push_back(Picture(std::string("slotC_") + state));

  engine::Object& host = scene.CreateObject(std::string(BoardExamName::kStatePatternExams));
  auto& exams = host.AddComponent<StatePatternExams>();
  engine::Object& flag = scene.CreateObject("stateFlag", &host.transform());
  auto& flagSprite = flag.AddComponent<engine::SpriteRenderer>();
  flagSprite.sprite = Picture("stateFlag", {0.5f, 0.5f});
  flagSprite.SetEnabled(scene.world().developerBuild());  // like the fight's state flag
  exams.rendererFlag = &flagSprite;

  BuildTaskBoard(scene, manager);
}
