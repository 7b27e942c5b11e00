/*
 * Packs glyph bitmaps into one texture and remembers where each went. Get answers from the map or
 * renders the glyph, lets Place find room, copies the coverage in and stores the entry. Growing
 * leaves every glyph at its pixel position but changes its uv, so anyone who copied a uv must
 * compare generation() and ask again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace Engine {

GlyphAtlas::GlyphAtlas(const Font& font, int width)
    : _font(font), _texture(std::make_unique<Texture>("glyph atlas", width, 64)) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // The extra 1 keeps a free pixel on the right: in a 512 wide texture, a 20 wide glyph at x 500
    // needs 521 and opens a new shelf.
    if (_shelfX + width + 1 > _texture->width()) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 1;
        _shelfHeight = 0;
    }
    // Doubles until the glyph fits: y 40 and height 100 need 141, so 64 grows to 128 and then 256,
    // two generations.
    while (_shelfY + height + 1 > _texture->height()) {
        _texture->Resize(_texture->width(), _texture->height() * 2);
        ++_generation;
        RefreshUvs();
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    if (height > _shelfHeight) _shelfHeight = height;
}

void GlyphAtlas::RefreshUvs() {
    const float w = static_cast<float>(_texture->width());
    const float h = static_cast<float>(_texture->height());
    for (auto& [key, entry] : _entries) {
        const Vector4 p = _pixels[key];
        entry.uv = Vector4(p.x / w, p.y / h, (p.x + p.z) / w, (p.y + p.w) / h);
    }
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t codePoint, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    auto found = _entries.find(key);
    if (found != _entries.end()) return found->second;
    const GlyphBitmap g = _font.RenderGlyph(codePoint, pixelSize);
    int x = 0, y = 0;
    Place(g.width, g.height, x, y);
    // Bitmaps come top row first; the texture's rows run bottom first.
    if (g.width > 0 && g.height > 0)
        _texture->SetCoverage(x, y, g.width, g.height,
                              g.coverage.data() + static_cast<std::ptrdiff_t>(g.height - 1) * g.width, -g.width);
    _pixels[key] = Vector4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(g.width),
                           static_cast<float>(g.height));
    // Read after Place, which may have changed the height; RefreshUvs cannot cover this glyph, as
    // it is not in the map yet.
    const float w = static_cast<float>(_texture->width());
    const float h = static_cast<float>(_texture->height());
    Entry e{g.advance,
            g.left,
            g.top,
            g.width,
            g.height,
            Vector4(static_cast<float>(x) / w, static_cast<float>(y) / h, static_cast<float>(x + g.width) / w,
                    static_cast<float>(y + g.height) / h)};
    return _entries.emplace(key, e).first->second;
}

} // namespace Engine
