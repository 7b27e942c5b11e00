#include "engine/text/Label.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Label::setText(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    _dirty = true;
}

void Label::setFont(std::shared_ptr<Font> value) {
    _font = std::move(value);
    _dirty = true;
}

void Label::setFontSize(int value) {
    if (value < 1 || value > 512) throw ArgumentOutOfRangeError("fontSize");
    _fontSize = value;
    _dirty = true;
}

void Label::setAlignment(TextAnchor value) {
    _alignment = value;
    _dirty = true;
}

Rect Label::inkBounds() {
    Layout();
    return _ink;
}

Vector2 Label::preferredSize() {
    Layout();
    return _preferred;
}

const std::vector<Label::PlacedGlyph>& Label::glyphs() {
    Layout();
    return _glyphs;
}

void Label::Layout() const {
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect{};
    const int generation = _font ? _font->atlas().generation() : -1;
    if (!_dirty && area == _laidOutIn && generation == _atlasGeneration) return;
    _dirty = false;
    _laidOutIn = area;
    _glyphs.clear();
    _ink = Rect{};
    _preferred = Vector2(0.0f);
    if (!_font) return;

    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < _text.size();) {
        const char32_t c = Utf::DecodeNext(_text, i);
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    GlyphAtlas& atlas = _font->atlas();
    const FontLineMetrics m = _font->LineMetrics(_fontSize);
    std::vector<int> widths;
    for (const auto& line : lines) {
        int w = 0;
        for (char32_t c : line) w += atlas.Get(c, _fontSize).advance;
        widths.push_back(w);
    }
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const int blockHeight = m.lineHeight * static_cast<int>(lines.size() - 1) + (m.ascender - m.descender);
    _preferred = Vector2(static_cast<float>(widest), static_cast<float>(blockHeight));

    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    // Pens start on whole pixels so glyphs land on the pixel grid of an
    // unscaled canvas.
    float top = row == 0 ? area.yMax() : row == 1 ? area.center().y + static_cast<float>(blockHeight) * 0.5f
                                                  : area.yMin() + static_cast<float>(blockHeight);
    top = std::round(top);
    bool inked = false;
    float inkMinX = 0, inkMinY = 0, inkMaxX = 0, inkMaxY = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float width = static_cast<float>(widths[l]);
        float pen = column == 0 ? area.xMin() : column == 1 ? area.center().x - width * 0.5f : area.xMax() - width;
        pen = std::round(pen);
        const float baseline = top - static_cast<float>(m.ascender) - static_cast<float>(m.lineHeight) * static_cast<float>(l);
        for (char32_t c : lines[l]) {
            const GlyphAtlas::Entry& g = atlas.Get(c, _fontSize);
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + static_cast<float>(g.left);
                const float y1 = baseline + static_cast<float>(g.top);
                const Rect r{x0, y1 - static_cast<float>(g.height), static_cast<float>(g.width), static_cast<float>(g.height)};
                _glyphs.push_back(PlacedGlyph{r, g.uv});
                if (!inked) {
                    inkMinX = r.xMin(), inkMinY = r.yMin(), inkMaxX = r.xMax(), inkMaxY = r.yMax();
                    inked = true;
                }
                inkMinX = std::min(inkMinX, r.xMin());
                inkMinY = std::min(inkMinY, r.yMin());
                inkMaxX = std::max(inkMaxX, r.xMax());
                inkMaxY = std::max(inkMaxY, r.yMax());
            }
            pen += static_cast<float>(g.advance);
        }
    }
    _ink = inked ? Rect::MinMaxRect(inkMinX, inkMinY, inkMaxX, inkMaxY) : Rect{area.xMin(), top, 0.0f, 0.0f};
    // The atlas may have grown while laying out: take the final uvs.
    std::size_t k = 0;
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (char32_t c : lines[l]) {
            const GlyphAtlas::Entry& g = atlas.Get(c, _fontSize);
            if (g.width > 0 && g.height > 0) _glyphs[k++].uv = g.uv;
        }
    _atlasGeneration = atlas.generation();
}

void Label::AppendQuads(const Canvas& canvas, DrawList& list) const {
    Layout();
    if (_glyphs.empty()) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Color c = drawnColor();
    const Texture* atlas = &_font->atlas().texture();
    auto screen = [&](float x, float y) { return canvas.WorldToScreenPoint(Vector3(m * Vector4(x, y, 0.0f, 1.0f))); };
    for (const PlacedGlyph& g : _glyphs) {
        const Rect& r = g.rect;
        list.overlay.push_back(OverlayQuad{{screen(r.xMin(), r.yMin()), screen(r.xMin(), r.yMax()),
                                            screen(r.xMax(), r.yMax()), screen(r.xMax(), r.yMin())},
                                           g.uv, c, atlas, true});
    }
}

std::unique_ptr<Component> Label::Clone() const { return std::unique_ptr<Component>(new Label(*this)); }

} // namespace Engine
