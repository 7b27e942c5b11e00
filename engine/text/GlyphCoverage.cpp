/*
 * Decodes the text one code point at a time and stops at the first the font lacks; an empty text
 * passes.
 */
#include "engine/text/GlyphCoverage.h"

#include "engine/base/Utf.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace Engine {

bool GlyphCoverage::Covers(const Font* font, std::string_view utf8) {
    if (!font || !Utf::IsValidUtf8(utf8)) return false;
    for (std::size_t i = 0; i < utf8.size();) {
        // DecodeNext moves i on; the loop has no step itself.
        const char32_t c = Utf::DecodeNext(utf8, i);
        if (c != U'\n' && !font->HasGlyph(c)) return false;
    }
    return true;
}

bool GlyphCoverage::Covers(const Label& label, std::string_view utf8) { return Covers(label.font().get(), utf8); }

} // namespace Engine
