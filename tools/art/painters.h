#pragma once
// The painters behind DrawSprite, one file per kind of picture, and the small helpers they share:
// the words in a sprite's name, and star and polar points for bursts and icons.
#include <string>
#include <vector>

#include "tools/art/canvas.h"

namespace art {

// Rim width round outlined shapes, in the picture's units.
inline constexpr float kRim = 0.04f;

bool Has(const std::string& name, const char* word);
// The trailing frame number of "clash_2", or 0.
int FrameOf(const std::string& name);
// The number a name ends with ("item12" is 12), or 0.
int TrailingNumber(const std::string& name);
P Polar(P c, float degrees, float r);
std::vector<P> Star(P c, int points, float outer, float inner, float turn = 90);

void DrawBag(Canvas& c, const std::string& folder, const std::string& name);
void DrawBagMisc(Canvas& c, const std::string& name);
void DrawBackground(Canvas& c, const std::string& name);
void DrawProp(Canvas& c, const std::string& name);
// The loading screen's ring cards: one fighter portrait per card, on its own colour.
void DrawRingCard(Canvas& c, int card);
void DrawItem(Canvas& c, int kind);
void DrawEffect(Canvas& c, const std::string& name);
void DrawHud(Canvas& c, const std::string& name);
// The fighter's hearts (full, half, empty), the band under them and the quick-action icons.
void DrawHearts(Canvas& c, const std::string& name);

}  // namespace art
