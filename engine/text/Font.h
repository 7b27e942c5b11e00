#pragma once
// A TrueType font read with FreeType, the same library in the window and
// headless so text metrics match. Glyphs are rendered at whole pixel sizes
// with the font's hinting; metrics are whole pixels.
//
// Fails: Load of a missing file throws IOError; a file FreeType cannot read
// as a font throws InvalidDataError naming the file. A pixel size outside
// 1..512 throws ArgumentOutOfRangeError("pixelSize").

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GlyphAtlas;

struct GlyphBitmap {
    int advance = 0; // pen movement, pixels
    int left = 0;    // from the pen to the bitmap's left edge
    int top = 0;     // from the baseline up to the bitmap's top edge
    int width = 0;
    int height = 0;
    // Coverage, top row first, width bytes a row.
    std::vector<std::uint8_t> coverage;
};

struct FontLineMetrics {
    int ascender = 0;  // above the baseline
    int descender = 0; // below it (negative)
    int lineHeight = 0;
};

class Font {
public:
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& familyName() const { return _familyName; }
    FontLineMetrics LineMetrics(int pixelSize) const;
    // The glyph of a code point; the font's missing-glyph box when it has
    // none.
    GlyphBitmap RenderGlyph(char32_t codePoint, int pixelSize) const;
    bool HasGlyph(char32_t codePoint) const;
    // The atlas every label of this font draws from.
    GlyphAtlas& atlas();

private:
    struct Face;
    Font(std::unique_ptr<Face> face, std::string familyName);
    void SetSize(int pixelSize) const;

    std::unique_ptr<Face> _face;
    std::string _familyName;
    std::unique_ptr<GlyphAtlas> _atlas;
};

} // namespace Engine
