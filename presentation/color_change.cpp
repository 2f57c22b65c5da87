/*
 * Polls developer keys once per frame and turns a key's release into a tint written to the sprite
 * renderer's colour. Start has to run first, as it finds the renderer and fills the four stored
 * colours that some handlers use; the others pass fixed values. If several keys are released in
 * one frame, the last matching test in Update wins.
 */
#include "presentation/color_change.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

void ColorChange::Start() {
  // The reference is overwritten only on a find, so one assigned beforehand survives on an object
  // without its own renderer.
  if (auto* own = GetComponent<engine::SpriteRenderer>()) spriteRenderer = *own;
  orange = {0.4f, 0, 1, 1};
  green = {0.2f, 0.5f, 0, 1};
  brown = {0.4f, 0.1f, 0, 1};
  purple = {0.3f, 0.1f, 0.9f, 1};
}

void ColorChange::Update() {
  using engine::Key;
  const engine::Input& in = input();
  if (in.GetDevKeyUp(Key::Keypad3)) ChangeToYellow();
  if (in.GetDevKeyUp(Key::Keypad4)) ChangeToOrange();
  if (in.GetDevKeyUp(Key::Keypad5)) ChangeToGreen();
  if (in.GetDevKeyUp(Key::Keypad6)) ChangeToBlue();
  if (in.GetDevKeyUp(Key::Keypad7)) ChangeToPurple();
  if (in.GetDevKeyUp(Key::Keypad8)) ChangeToBrown();
  if (in.GetDevKeyUp(Key::Keypad9)) ChangeToRed();
  if (in.GetDevKeyUp(Key::Keypad0)) ChangeToBlack();
}

void ColorChange::Tint(engine::Color colour) {
  // Replaces the whole colour, alpha included; without a renderer nothing happens.
  if (spriteRenderer) spriteRenderer->color = colour;
}
void ColorChange::ChangeToYellow() { Tint({1, 0.92f, 0.016f, 1}); }
void ColorChange::ChangeToOrange() { Tint(orange); }
void ColorChange::ChangeToGreen() { Tint(green); }
void ColorChange::ChangeToBlue() { Tint({0, 0, 1, 1}); }
void ColorChange::ChangeToPurple() { Tint(purple); }
void ColorChange::ChangeToBrown() { Tint(brown); }
void ColorChange::ChangeToRed() { Tint({1, 0, 0, 1}); }
void ColorChange::ChangeToBlack() { Tint({0, 0, 0, 1}); }
