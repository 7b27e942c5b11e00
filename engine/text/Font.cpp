/*
 * Wraps one FreeType face and turns code points into pixel metrics and coverage bitmaps. The face
 * carries a single current size, which LineMetrics and RenderGlyph set through SetSize before they
 * read anything, so these const methods still change shared state and calls on one font must not
 * overlap. The atlas is made on first use and renders back through this same font.
 */
#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>

namespace Engine {

// Load may throw with either pointer still null, so each is released only if set. The face goes
// first, because FT_Done_FreeType also destroys the faces its library still holds.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    mutable int size = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// FreeType reads the file itself (mapped where the system can), so only
// the pages of the glyphs drawn come into memory, not a copy of the file.
std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    if (!std::ifstream(path, std::ios::binary)) throw IOError("Could not read the font " + path.string() + ".");
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) throw InvalidDataError("Could not start the font library.");
    if (FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0)
        throw InvalidDataError("The file " + path.string() + " is not a font.");
    std::string family = face->face->family_name ? face->face->family_name : "";
    return std::shared_ptr<Font>(new Font(std::move(face), std::move(family)));
}

Font::Font(std::unique_ptr<Face> face, std::string familyName)
    : _face(std::move(face)), _familyName(std::move(familyName)) {}
Font::~Font() = default;

GlyphAtlas& Font::atlas() {
    if (!_atlas) _atlas = std::make_unique<GlyphAtlas>(*this);
    return *_atlas;
}

void Font::SetSize(int pixelSize) const {
    if (pixelSize < 1 || pixelSize > 512) throw ArgumentOutOfRangeError("pixelSize");
    if (_face->size == pixelSize) return;
    FT_Set_Pixel_Sizes(_face->face, 0, static_cast<FT_UInt>(pixelSize));
    _face->size = pixelSize;
}

FontLineMetrics Font::LineMetrics(int pixelSize) const {
    SetSize(pixelSize);
    const FT_Size_Metrics& m = _face->face->size->metrics;
    // These are 64ths of a pixel and the shift rounds down: a descender of -250 becomes -4.
    return {static_cast<int>(m.ascender >> 6), static_cast<int>(m.descender >> 6), static_cast<int>(m.height >> 6)};
}

bool Font::HasGlyph(char32_t codePoint) const { return FT_Get_Char_Index(_face->face, codePoint) != 0; }

GlyphBitmap Font::RenderGlyph(char32_t codePoint, int pixelSize) const {
    SetSize(pixelSize);
    GlyphBitmap g;
    // A failed load gives the empty glyph: no bitmap and no advance.
    if (FT_Load_Char(_face->face, codePoint, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = _face->face->glyph;
    // Adding 32 rounds to the nearest pixel: 610 becomes 642, and so 10.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    // Rows lie pitch bytes apart in the slot, which can exceed the width, so they are packed one
    // by one.
    for (int r = 0; r < g.height; ++r)
        for (int c = 0; c < g.width; ++c)
            g.coverage[static_cast<std::size_t>(r * g.width + c)] =
                slot->bitmap.buffer[static_cast<std::ptrdiff_t>(r) * slot->bitmap.pitch + c];
    return g;
}

} // namespace Engine
