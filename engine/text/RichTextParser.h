#pragma once
// The one reader of a label's markup: which characters a text shows, and
// for each its pixel size, its colour, its link and whether it is an
// inline sprite. Labels lay out and draw what it reads, in both builds.
//
// Tags (names in any ASCII case; a value bare or in "..." or '...'):
// - <color=#RRGGBB> (also #RRGGBBAA, #RGB, #RGBA) ... </color>: the span's
//   colour, drawn instead of the label's red, green and blue; its alpha
//   multiplies the label's.
// - <size=N> or <size=Npx> ... </size>: the span's size in whole pixels,
//   MinSize..MaxSize.
// - <style=name> ... </style>: the named style of the label's style sheet:
//   its opening markup is read where the tag stands, its closing markup
//   where the style closes ("</style=name>" closes it too, the name
//   unchecked). Style tags inside a style's markup are shown as written.
// - <sprite name=X>: the named sprite of the label's sprite sheet, one
//   character (SpriteCharacter in the shown text) at the size there.
// - <link=id> or <link> ... </link>: the span answers as that link; an
//   unclosed link runs to the end, and a link opened inside another ends
//   the outer one.
// - <material=name> ... </material>: the named text material of the
//   label's style sheet; the span's glyphs are drawn with its outline.
// A closing tag ends the innermost open span of its kind; with none open
// it is read and does nothing. Anything else between '<' and '>' is shown
// as written: an unknown tag, a value that does not read (no hex colour, a
// size out of range, a style, material or sprite the sheets lack or no
// sheet), a '<' without its '>'. Reading takes time linear in the text
// (and the styles' markup it reads); nothing here throws.

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextMaterial;
struct TextSprite;
class TextSpriteSheet;
class TextStyleSheet;

class RichTextParser {
public:
    static constexpr char32_t SpriteCharacter = U'\uFFFC';
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 512;

    struct Element {
        // '\n' ends a line; SpriteCharacter stands for sprite.
        char32_t character;
        int size;
        // Set inside a colour span.
        std::optional<Color> color;
        // Index in Result::links, -1 outside links.
        int link;
        const TextSprite* sprite;
        // Set inside a material span.
        const TextMaterial* material;
    };

    struct Result {
        std::vector<Element> elements;
        std::vector<std::string> links;
        // The size in effect after the last element: the height of an
        // empty last line.
        int endSize = 0;
    };

    RichTextParser() = delete;

    // Reads text whose size outside any size span is size; result is
    // cleared first (its storage kept). styles and sprites may be null.
    static void Parse(std::string_view text, int size, const TextStyleSheet* styles, const TextSpriteSheet* sprites,
                      Result& result);
    // The text as written, every character shown at size: no tag is read.
    static void ParsePlain(std::string_view text, int size, Result& result);
};

} // namespace Engine
