/*
 * Lays out rich text in a box and copies it to the renderer word by word. Draw asks LayoutOf for
 * the lines, which on a miss runs Split to cut and measure words and Wrap to fill lines; DrawLine
 * then fetches a texture per visible word from WordTexture. Layouts hold sizes and no textures, so
 * either cache can be emptied without touching the other. The destructor closes fonts and destroys
 * textures, so the painter has to go before SDL_ttf and the renderer are shut down.
 */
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
constexpr int kStyles = 4;

// Non-finite values become 0 before lround, whose result for them is unspecified. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround((std::isfinite(v) ? Clamp01(v) : 0.0f) * 255.0f));
}

int StyleOf(const TextRun& run) {
  return (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
}

// Everything a layout depends on; texts go in with their lengths so no two run lists share a key.
std::string LayoutKey(const std::vector<TextRun>& runs, int pixelSize, float runSizeScale, int width) {
  std::string key = std::to_string(pixelSize) + "/" + std::to_string(runSizeScale) + "/" + std::to_string(width);
  for (const auto& run : runs) {
    char head[64];
    std::snprintf(head, sizeof head, "|%d/%d/%02x%02x%02x%02x/%zu:", run.size, StyleOf(run), Byte(run.color.r),
                  Byte(run.color.g), Byte(run.color.b), Byte(run.color.a), run.text.size());
    key += head;
    key += run.text;
  }
  return key;
}

// The alpha in the key is the run's times the caller's, as a byte: 0.8 at 0.5 gives 0.4, so 102 or
// "66". A fading word therefore gets one texture for each distinct byte value it passes through.
std::string CacheKey(const std::string& text, int size, int style, Color c, float alpha) {
  char head[64];
  std::snprintf(head, sizeof head, "%d/%d|%02x%02x%02x%02x|", size, style, Byte(c.r), Byte(c.g), Byte(c.b),
                Byte(c.a * alpha));
  return head + text;
}
}  // namespace

SdlTextPainter::SdlTextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextPainter::~SdlTextPainter() {
  for (auto& [key, texture] : words_) SDL_DestroyTexture(texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextPainter::Font(int pixelSize, int style) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  // Style is a bit mask from 0 to 3, so size times 4 plus style is unique: size 20 in bold is 81.
  // Clamping comes first, so sizes beyond a limit share that limit's font.
  const int key = pixelSize * kStyles + style;
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kFontPath, pixelSize) : nullptr;
  // A failed open is not stored, so the next call tries again; only the warning is held back.
  if (font == nullptr) {
    if (!fontMissingLogged_)
      Log::Warn(std::string("text: no font at ") + kFontPath + "; texts are not drawn");
    fontMissingLogged_ = true;
    return nullptr;
  }
  TTF_SetFontStyle(font, style);
  fonts_[key] = font;
  return font;
}

int SdlTextPainter::Measure(const std::string& text, int pixelSize) { return Measure(text, pixelSize, 0); }

int SdlTextPainter::Measure(const std::string& text, int pixelSize, int style) {
  TTF_Font* font = Font(pixelSize, style);
  int w = 0;
  if (font != nullptr && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
  return w;
}

// Cuts each run after every space and at every newline, and at its end. "a b\nc" becomes "a ",
// then "b" with breakAfter, then "c". A newline with nothing before it still yields an empty word,
// whose font gives the blank line its height.
std::vector<SdlTextPainter::Word> SdlTextPainter::Split(const std::vector<TextRun>& runs, int pixelSize,
                                                        float runSizeScale) {
  std::vector<Word> words;
  for (const auto& run : runs) {
    // A run's own size is in reference units and gets scaled, 30 at 1.5 becoming 45; pixelSize is
    // already in output pixels.
    const int size =
        run.size > 0 ? static_cast<int>(std::lround(static_cast<float>(run.size) * runSizeScale)) : pixelSize;
    const int style = StyleOf(run);
    std::string current;
    auto flush = [&](bool breakAfter) {
      if (!current.empty() || breakAfter) {
        words.push_back({current, run.color, size, style, breakAfter, Measure(current, size, style)});
      }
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

// Fills lines greedily. With maxWidth 100 and words of 60, 30 and 20, the first two make 90 and
// the third would make 110, so it opens a new line. A word wider than the box is not cut: it sits
// on a line and runs over the edge. There is at least one line from the start, so lines.back() is
// valid throughout.
std::vector<SdlTextPainter::Line> SdlTextPainter::Wrap(const std::vector<Word>& words, int maxWidth) {
  std::vector<Line> lines(1);
  auto place = [&](const Word& word) {
    Line& line = lines.back();
    line.words.push_back(word);
    line.width += word.width;
    if (TTF_Font* f = Font(word.pixelSize, word.style))
      line.height = std::max(line.height, TTF_FontLineSkip(f));
  };
  for (const auto& word : words) {
    const Line& line = lines.back();
    // A word glued to the previous run (no space between) stays on its line.
    const bool glued = !line.words.empty() && !line.words.back().text.ends_with(' ');
    // Adding a line can move the vector's storage and leave `line` dangling, so place looks up
    // lines.back() afresh.
    if (!line.words.empty() && !glued && line.width + word.width > maxWidth) lines.emplace_back();
    place(word);
    // After a final newline this leaves an empty line of height 0, which adds nothing to the
    // layout's height.
    if (word.breakAfter) lines.emplace_back();
  }
  return lines;
}

// The cache owns the returned texture, and a later call may destroy it, so use it before asking
// for another word. Null means there is nothing to draw, and the caller still advances by the
// word's width.
SDL_Texture* SdlTextPainter::WordTexture(const Word& word, float alpha) {
  std::string key = CacheKey(word.text, word.pixelSize, word.style, word.color, alpha);
  if (auto it = words_.find(key); it != words_.end()) return it->second;
  if (refused_.count(key) != 0) return nullptr;
  TTF_Font* font = Font(word.pixelSize, word.style);
  if (font == nullptr || word.text.empty()) return nullptr;
  // Glyphs are rendered opaque; the combined alpha is applied once to the finished texture below.
  const SDL_Color color{Byte(word.color.r), Byte(word.color.g), Byte(word.color.b), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, word.text.c_str(), color);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (texture == nullptr) {
    if (!refusalLogged_) {
      Log::Warn("text: a word of " + std::to_string(word.text.size()) + " bytes cannot be drawn (" + SDL_GetError() +
                "); it is left out until its text changes");
    }
    refusalLogged_ = true;
    ++stats_.rendersRefused;
    if (refused_.size() >= kCacheLimit) refused_.clear();
    refused_.insert(std::move(key));
    return nullptr;
  }
  SDL_SetTextureAlphaMod(texture, Byte(word.color.a * alpha));
  // The whole cache goes at once. DrawLine copies each texture before requesting the next, so it
  // holds none across this.
  if (words_.size() >= kCacheLimit) {
    for (auto& [k, t] : words_) SDL_DestroyTexture(t);
    words_.clear();
  }
  words_[key] = texture;
  return texture;
}

void SdlTextPainter::DrawLine(const Line& line, int x, int y, float alpha, int windowWidth) {
  for (const auto& word : line.words) {
    if (x >= windowWidth) break;
    // Widths come from the layout, so a word left of the picture is passed over without rendering
    // it.
    if (x + word.width <= 0) {
      x += word.width;
      continue;
    }
    if (SDL_Texture* t = WordTexture(word, alpha)) {
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      // Words of different sizes share the line's baseline region: bottom-aligned.
      const SDL_Rect dst{x, y + line.height - h, w, h};
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
    }
    x += word.width;
  }
}

void SdlTextPainter::Draw(const std::vector<TextRun>& runs, const PixelRect& box, int pixelSize, HAlign h,
                          VAlign v, float alpha, float runSizeScale) {
  // Written as !(alpha > 0) so that NaN is rejected as well as zero and negatives.
  if (Font(pixelSize) == nullptr || !(alpha > 0)) return;
  const Layout& layout = LayoutOf(runs, pixelSize, runSizeScale, box.w);
  // Lines and words outside the picture being drawn are skipped: a label of a million letters
  // costs what its visible part costs.
  int windowW = 0, windowH = 0;
  // With a render target set, the picture's size is that of the target texture, not of the window.
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &windowW, &windowH);
  } else if (SDL_GetRendererOutputSize(renderer_, &windowW, &windowH) != 0) {
    return;
  }
  int y = box.y;
  // A layout of 40 in a box of 100 starts 30 down; one of 140 starts 20 above the box and spills
  // over evenly at both ends.
  if (v == VAlign::Middle) y += (box.h - layout.height) / 2;
  if (v == VAlign::Bottom) y += box.h - layout.height;
  for (const auto& line : layout.lines) {
    if (y >= windowH) break;
    int x = box.x;
    if (h == HAlign::Center) x += (box.w - line.width) / 2;
    if (h == HAlign::Right) x += box.w - line.width;
    if (y + line.height > 0) DrawLine(line, x, y, alpha, windowW);
    y += line.height;
  }
}

const SdlTextPainter::Layout& SdlTextPainter::LayoutOf(const std::vector<TextRun>& runs, int pixelSize,
                                                      float runSizeScale, int width) {
  std::string key = LayoutKey(runs, pixelSize, runSizeScale, width);
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  Layout layout;
  layout.lines = Wrap(Split(runs, pixelSize, runSizeScale), width);
  for (const auto& line : layout.lines) layout.height += line.height;
  ++stats_.layoutsBuilt;
  // Emptied before the insert, so the returned reference points at an entry that survives. It
  // stays valid until a later miss finds the cache full, and drawing words does not touch this
  // map.
  if (layouts_.size() >= kLayoutLimit) layouts_.clear();
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

void SdlTextPainter::Draw(const std::string& text, Color color, const PixelRect& box, int pixelSize, HAlign h,
                          VAlign v) {
  TextRun run;
  run.text = text;
  run.color = color;
  Draw(std::vector<TextRun>{run}, box, pixelSize, h, v);
}

}  // namespace engine
