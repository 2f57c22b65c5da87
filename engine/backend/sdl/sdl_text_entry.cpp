/*
 * Routes SDL keyboard and text events into one input field at a time, with the held reference
 * doubling as the "editing" flag. OnPress finds the field under a press, ends any other edit and
 * begins the new one. Handle then edits that field and returns true for the events it takes, so
 * the caller can keep them from the rest of the game.
 */
#include "engine/backend/sdl/sdl_text_entry.h"

#include <SDL.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

SdlTextEntry::SdlTextEntry(World& world) : world_(world) {
  // Desktop SDL starts with text input on; the game only wants it while a field is edited.
  SDL_StopTextInput();
}

void SdlTextEntry::OnPress(Vec2 screen) {
  Graphic* hit = UiRaycaster::Raycast(world_, screen);
  InputField* field = hit != nullptr ? hit->GetComponentInParent<InputField>() : nullptr;
  if (field != nullptr && field == field_.get()) return;
  End();
  if (field != nullptr && field->interactable && field->isActiveAndEnabled()) Begin(*field);
}

void SdlTextEntry::Begin(InputField& field) {
  field_ = &field;
  SDL_StartTextInput();
}

void SdlTextEntry::End() {
  InputField* field = field_.get();
  // Cleared before EndEdit runs, so code called from there already sees no field being edited and
  // may start a new edit.
  field_.Reset();
  SDL_StopTextInput();
  if (field != nullptr) field->EndEdit();
}

void SdlTextEntry::Backspace() {
  std::string text = field_->text();
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  // The loop has dropped the UTF-8 continuation bytes and this drops the lead byte: for C3 A9 (é),
  // A9 goes first, then C3.
  if (!text.empty()) text.pop_back();
  field_->SetTextFromUser(std::move(text));
}

bool SdlTextEntry::Handle(const SDL_Event& e) {
  InputField* field = field_.get();
  if (field == nullptr) return false;
  if (e.type == SDL_TEXTINPUT) {
    field->SetTextFromUser(field->text() + e.text.text);
    return true;
  }
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  if (e.type == SDL_KEYDOWN) {
    const SDL_Keycode key = e.key.keysym.sym;
    if (key == SDLK_BACKSPACE) Backspace();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) End();
  }
  // Key releases and keys without a meaning here are taken too while a field is edited.
  return true;
}

}  // namespace engine
