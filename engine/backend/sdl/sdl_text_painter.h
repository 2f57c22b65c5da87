#pragma once
// Text on the SDL renderer with the system font: rich-text runs (colour, bold, italic, size),
// word-wrapped into a box.
//
// A label's layout (its words, measured, and its lines) is kept per text, sizes and box width, so
// a label that does not change is measured once, however long it is. Rendered words are kept as
// textures keyed by size, style, colour and text, so it costs no font work per frame either; a
// word the font renderer refuses (too wide for a surface or texture) is remembered as refused
// until its text changes, rather than retried every frame. Only the lines and words that fall in
// the window are drawn. Each cache is emptied when it grows past its limit.
// Without the font file nothing is drawn and one line is logged.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/letterbox.h"
#include "engine/core/math.h"
#include "engine/ui/rich_text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class SdlTextPainter {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  explicit SdlTextPainter(SDL_Renderer* renderer);
  ~SdlTextPainter();
  SdlTextPainter(const SdlTextPainter&) = delete;
  SdlTextPainter& operator=(const SdlTextPainter&) = delete;

  // `pixelSize` is for runs without their own size; a run's own size is multiplied by
  // `runSizeScale` (reference to output pixels). `alpha` multiplies every run's alpha.
  void Draw(const std::vector<TextRun>& runs, const PixelRect& box, int pixelSize, HAlign h, VAlign v,
            float alpha = 1, float runSizeScale = 1);
  void Draw(const std::string& text, Color color, const PixelRect& box, int pixelSize, HAlign h, VAlign v);
  // Width of a single line of plain text, in output pixels.
  int Measure(const std::string& text, int pixelSize);

  // Layouts made and word renders refused so far: what a long label costs over many frames.
  struct Stats {
    std::uint64_t layoutsBuilt = 0;
    std::uint64_t rendersRefused = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Word {
    std::string text;  // includes its trailing space
    Color color;
    int pixelSize = 0;
    int style = 0;
    bool breakAfter = false;
    int width = 0;
  };
  struct Line {
    std::vector<Word> words;
    int width = 0;
    int height = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    int height = 0;
  };

  TTF_Font* Font(int pixelSize, int style = 0);
  int Measure(const std::string& text, int pixelSize, int style);
  std::vector<Word> Split(const std::vector<TextRun>& runs, int pixelSize, float runSizeScale);
  std::vector<Line> Wrap(const std::vector<Word>& words, int maxWidth);
  SDL_Texture* WordTexture(const Word& word, float alpha);
  void DrawLine(const Line& line, int x, int y, float alpha, int windowWidth);
  const Layout& LayoutOf(const std::vector<TextRun>& runs, int pixelSize, float runSizeScale, int width);

  static constexpr std::size_t kCacheLimit = 1024;
  static constexpr std::size_t kLayoutLimit = 256;
  SDL_Renderer* renderer_;
  std::map<int, TTF_Font*> fonts_;  // by size and style
  std::map<std::string, SDL_Texture*> words_;
  std::unordered_map<std::string, Layout> layouts_;
  std::unordered_set<std::string> refused_;  // word keys the renderer would not draw
  Stats stats_;
  bool fontMissingLogged_ = false;
  bool refusalLogged_ = false;
};

}  // namespace engine
