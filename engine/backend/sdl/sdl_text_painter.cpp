#include "engine/backend/sdl/sdl_text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {
// Smaller than this no glyph is readable; larger only wastes texture memory.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

std::string CacheKey(const std::string& text, int size, Color c, float alpha) {
  char head[48];
  std::snprintf(head, sizeof head, "%d|%02x%02x%02x%02x|", size, Byte(c.r), Byte(c.g), Byte(c.b),
                Byte(c.a * alpha));
  return head + text;
}
}  // namespace

SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextPainter::~SdlTextPainter() {
  for (auto& [key, texture] : words_) SDL_DestroyTexture(texture);
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextPainter::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kFontPath, pixelSize) : nullptr;
  if (font == nullptr) {
    if (!fontMissingLogged_)
      Log::Warn(std::string("text: no font at ") + kFontPath + "; texts are not drawn");
    fontMissingLogged_ = true;
    return nullptr;
  }
  fonts_[pixelSize] = font;
  return font;
}

int SdlTextPainter::Measure(const std::string& text, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  int w = 0;
  if (font != nullptr && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
  return w;
}

std::vector<SdlTextPainter::Word> SdlTextPainter::Split(const std::vector<TextRun>& runs, int pixelSize) {
  std::vector<Word> words;
  for (const auto& run : runs) {
    std::string current;
    auto flush = [&](bool breakAfter) {
      if (!current.empty() || breakAfter)
        words.push_back({current, run.color, breakAfter, Measure(current, pixelSize)});
      current.clear();
    };
    for (char ch : run.text) {
      if (ch == '\n') {
        flush(true);
        continue;
      }
      current += ch;
      if (ch == ' ') flush(false);
    }
    flush(false);
  }
  return words;
}

std::vector<SdlTextPainter::Line> SdlTextPainter::Wrap(const std::vector<Word>& words, int maxWidth) const {
  std::vector<Line> lines(1);
  for (const auto& word : words) {
    Line& line = lines.back();
    // A word glued to the previous run (no space between) stays on its line.
    const bool glued = !line.words.empty() && !line.words.back().text.ends_with(' ');
    if (!line.words.empty() && !glued && line.width + word.width > maxWidth) lines.emplace_back();
    lines.back().words.push_back(word);
    lines.back().width += word.width;
    if (word.breakAfter) lines.emplace_back();
  }
  return lines;
}

SDL_Texture* SdlTextPainter::WordTexture(const Word& word, int pixelSize, float alpha) {
  const std::string key = CacheKey(word.text, pixelSize, word.color, alpha);
  if (auto it = words_.find(key); it != words_.end()) return it->second;
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr || word.text.empty()) return nullptr;
  const SDL_Color color{Byte(word.color.r), Byte(word.color.g), Byte(word.color.b), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, word.text.c_str(), color);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureAlphaMod(texture, Byte(word.color.a * alpha));
  if (words_.size() >= kCacheLimit) {
    for (auto& [k, t] : words_) SDL_DestroyTexture(t);
    words_.clear();
  }
  words_[key] = texture;
  return texture;
}

void SdlTextPainter::DrawLine(const Line& line, int x, int y, int pixelSize, float alpha) {
  for (const auto& word : line.words) {
    if (SDL_Texture* t = WordTexture(word, pixelSize, alpha)) {
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      const SDL_Rect dst{x, y, w, h};
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
    }
    x += word.width;
  }
}

void SdlTextPainter::Draw(const std::vector<TextRun>& runs, const PixelRect& box, int pixelSize, HAlign h,
                          VAlign v, float alpha) {
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr || alpha <= 0) return;
  const auto lines = Wrap(Split(runs, pixelSize), box.w);
  const int lineHeight = TTF_FontLineSkip(font);
  const int total = lineHeight * static_cast<int>(lines.size());
  int y = box.y;
  if (v == VAlign::Middle) y += (box.h - total) / 2;
  if (v == VAlign::Bottom) y += box.h - total;
  for (const auto& line : lines) {
    int x = box.x;
    if (h == HAlign::Center) x += (box.w - line.width) / 2;
    if (h == HAlign::Right) x += box.w - line.width;
    DrawLine(line, x, y, pixelSize, alpha);
    y += lineHeight;
  }
}

void SdlTextPainter::Draw(const std::string& text, Color color, const PixelRect& box, int pixelSize, HAlign h,
                          VAlign v) {
  Draw(std::vector<TextRun>{{text, color}}, box, pixelSize, h, v);
}

}  // namespace engine
