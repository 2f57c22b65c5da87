#pragma once
// The parts of the skill pop-up that one filling touches, gathered from its children for that call.
namespace engine {
class Object;
class Image;
class Text;
}  // namespace engine
class PlayVideo;

struct PopupBox {
  PopupBox(engine::Text* status, engine::Text* description, PlayVideo* video, engine::Image* input,
           engine::Object* costHolder)
      : SkillStatusTxt(status), DescriptionText(description), VideoToPlay(video), InputImage(input),
        CostHolder(costHolder) {}
  engine::Text* SkillStatusTxt;
  engine::Text* DescriptionText;
  PlayVideo* VideoToPlay;
  engine::Image* InputImage;
  engine::Object* CostHolder;
};
