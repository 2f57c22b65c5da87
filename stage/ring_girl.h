#pragma once
// The loading screen's ring card: one of several pictures, never the one the last card showed.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/render/resources.h"

class ringGirl : public engine::Component {
 public:
  static constexpr int kPictureSiblingIndex = 2;  // over the card's back and shadow, under its frame

  void Awake() override;

  engine::Prefab girlPrefab;  // a UI image
  engine::Resources::SpriteList girlSprites;
  // The last card's picture, for the whole run of the program (not per world): a new card always
  // differs from the one before, whichever scene showed it.
  static int lastRandomNumber;

 private:
  int PickPicture();
};
