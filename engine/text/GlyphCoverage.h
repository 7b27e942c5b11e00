#pragma once
// Whether a font, or the font a label draws with, has a glyph of its own for
// every character of a text: a text that passes shows without missing-glyph
// boxes, the same headless and in the window (both read the font through
// FreeType). The text is taken as written, markup included; a line break
// needs no glyph; ill-formed UTF-8 and a missing font never pass.

#include <string_view>

namespace Engine {

class Font;
class Label;

class GlyphCoverage {
public:
    GlyphCoverage() = delete;

    static bool Covers(const Font* font, std::string_view utf8);
    static bool Covers(const Label& label, std::string_view utf8);
};

} // namespace Engine
