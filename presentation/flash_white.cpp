/*
 * Drives two material values of one sprite, a flash amount and a tint. Start finds the renderer
 * and parses the red; before that, the red tint is still the field's default white. Flash and Red
 * schedule their own return, while StayRed holds until white is written again.
 */
#include "presentation/flash_white.h"

#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr const char* kOwner = "FlashWhite";
constexpr const char* kFlashAmount = "_FlashAmount";
constexpr const char* kColor = "_Color";
constexpr const char* kRageRed = "E54747FF";
constexpr float kFlashStrength = 0.6f;
constexpr float kFlashTime = 0.02f;  // s: a single frame's blink at 60 frames per second

// Returns -1 for a character that is no hex digit, since 0 is a valid result; 'b' gives 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool FlashWhite::ParseHexColor(std::string_view text, engine::Color& out) {
  // Taking two characters is valid on shorter text as well, even when empty.
  if (text.substr(0, 2) == "0x") text.remove_prefix(2);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Six digits leave the alpha at 255, fully opaque.
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "E5" becomes 14 * 16 + 5 = 229.
    bytes[i] = hi * 16 + lo;
  }
  // Written only after every digit has passed, so a failed parse leaves `out` unchanged.
  out = engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

void FlashWhite::Start() {
  sprRnd = GetComponent<engine::SpriteRenderer>();
  if (!sprRnd) engine::Log::Info("FlashWhite: no sprite on " + gameObject().name + "; flashes are skipped");
  ParseHexColor(kRageRed, colorVal);
}

void FlashWhite::Flash() {
  RecordCall(calls, kOwner, "Flash");
  // The call is recorded even without a sprite, but no return is scheduled.
  if (!sprRnd) return;
  sprRnd->material().SetFloat(kFlashAmount, kFlashStrength);
  Invoke(
      "ReturnFlash", [this] { ReturnFlash(); }, kFlashTime);
}

void FlashWhite::ReturnFlash() {
  if (sprRnd) sprRnd->material().SetFloat(kFlashAmount, 0);
}

void FlashWhite::Red() {
  SetTint(colorVal);
  Invoke(
      "ReturnRed", [this] { ReturnRed(); }, kFlashTime);
}

void FlashWhite::StayRed() {
  RecordCall(calls, kOwner, "StayRed");
  SetTint(colorVal);
}

void FlashWhite::ReturnRed() {
  RecordCall(calls, kOwner, "ReturnRed");
  // Writes white outright; a tint that stood before Red is not restored.
  SetTint(engine::Color::white());
}

void FlashWhite::SetTint(engine::Color tint) {
  if (sprRnd) sprRnd->material().SetColor(kColor, tint);
}
