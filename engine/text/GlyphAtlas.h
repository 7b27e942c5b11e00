#pragma once
// The glyphs a font has drawn, packed into one coverage texture (rows of
// glyphs on shelves, one pixel apart). A glyph is rendered once per
// (code point, pixel size); the texture grows taller when full, and its
// version changes so the GPU back end uploads it again.

#include "engine/base/Math.h"
#include "engine/text/Font.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Engine {

class Texture;

class GlyphAtlas {
public:
    struct Entry {
        int advance;
        int left;
        int top;
        int width;
        int height;
        // uMin, vMin, uMax, vMax in the texture.
        Vector4 uv;
    };

    explicit GlyphAtlas(const Font& font, int width = 512);
    ~GlyphAtlas();

    const Entry& Get(char32_t codePoint, int pixelSize);
    const Texture& texture() const { return *_texture; }
    // Grows each time the texture is resized (every uv changes then).
    int generation() const { return _generation; }
    const Font& font() const { return _font; }

private:
    void Place(int width, int height, int& x, int& y);
    void RefreshUvs();

    const Font& _font;
    std::unique_ptr<Texture> _texture;
    std::map<std::uint64_t, Entry> _entries;
    std::map<std::uint64_t, Vector4> _pixels; // x, y, w, h of each entry
    int _shelfX = 1;
    int _shelfY = 1;
    int _shelfHeight = 0;
    int _generation = 0;
};

} // namespace Engine
