/*
 * Turns a text into placed glyphs and sprites, then into screen quads. The setters store a value
 * and mark the layout stale; Layout does the work when a result is next asked for, so each reader
 * calls it first. It parses the text into elements, splits them into lines, measures, places each
 * element in the label's local space with y upwards, and finally refreshes the uvs. AppendQuads
 * and FindIntersectingLink take those local rectangles to the screen through the world matrix and
 * the canvas, so moving the label needs no new layout.
 */
#include "engine/text/Label.h"

#include "engine/base/Errors.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LabelDefaults.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A sprite as tall as the text size, as wide as its texture's aspect.
int SpriteWidth(const TextSprite& sprite, int size) {
    // A 64 by 32 texture at size 20 gives a width of 40. Without a usable texture the sprite takes
    // a square, and a very narrow one still gets a pixel.
    const Texture* t = sprite.texture;
    if (!t || t->width() <= 0 || t->height() <= 0) return size;
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * t->width() / t->height())));
}

} // namespace

// The font and sheets are shared with the original, but the material is copied, so changing the
// clone's colours leaves the original alone. Layout results are not carried over.
Label::Label(const Label& other)
    : Graphic(other), _text(other._text), _font(other._font), _fontSize(other._fontSize), _alignment(other._alignment),
      _richText(other._richText), _styleSheet(other._styleSheet), _spriteSheet(other._spriteSheet),
      _material(other._material ? std::make_shared<Material>(*other._material) : nullptr) {}

// Made on first request, even if the caller means just to read it. A label without one is drawn
// with no outline, underlay or tint.
Material& Label::material() {
    if (!_material) _material = std::make_shared<Material>("UI/Text", "Label");
    return *_material;
}

const std::u32string& Label::shownText() {
    Layout();
    return _shown;
}

const std::vector<Label::LinkInfo>& Label::links() {
    Layout();
    return _links;
}

// Returns the index into links(), or -1. Each cell is tested as a four-cornered shape on the
// screen, so rotated and scaled labels work too.
int Label::FindIntersectingLink(Vector2 screenPoint, const Canvas& canvas) {
    Layout();
    if (_links.empty()) return -1;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    auto screen = [&](float x, float y) { return canvas.WorldToScreenPoint(Vector3(m * Vector4(x, y, 0.0f, 1.0f))); };
    for (std::size_t i = 0; i < _links.size(); ++i)
        for (const Rect& r : _links[i].cells) {
            const Vector2 c[4] = {screen(r.xMin(), r.yMin()), screen(r.xMin(), r.yMax()), screen(r.xMax(), r.yMax()),
                                  screen(r.xMax(), r.yMin())};
            int sign = 0;
            bool inside = true;
            for (int k = 0; k < 4 && inside; ++k) {
                const Vector2 a = c[k], b = c[(k + 1) % 4];
                // The cross product tells which side of the edge the point is on. For corners
                // (0,0), (0,10), (10,10), (10,0), the point (5,5) gives -50 at all four edges and
                // is inside; (15,5) gives -150 at the first and +50 at the third, so it is
                // outside. Only agreement counts, not the sign itself, so a mirrored label works
                // as well.
                const float cross = (b.x - a.x) * (screenPoint.y - a.y) - (b.y - a.y) * (screenPoint.x - a.x);
                const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
                // On the edge's own line: fits either side, so points on the border hit.
                if (s == 0) continue;
                if (sign == 0) sign = s;
                if (s != sign) inside = false;
            }
            // A sign still 0 means that no edge gave a side, as with a cell collapsed to a point,
            // and that is no hit.
            if (inside && sign != 0) return static_cast<int>(i);
        }
    return -1;
}

void Label::setRichText(bool value) {
    if (value == _richText) return;
    _richText = value;
    _dirty = true;
}

void Label::setText(std::string value) {
    // Setting the same text again, say once a frame, costs no new layout.
    if (value == _text) return;
    _text = std::move(value);
    _dirty = true;
}

void Label::setFont(std::shared_ptr<Font> value) {
    _font = std::move(value);
    // The cached metrics are keyed by size alone, so they would be wrong for another font.
    _metrics.clear();
    _dirty = true;
}

void Label::setFontSize(int value) {
    if (value < 1 || value > 512) throw ArgumentOutOfRangeError("fontSize");
    _fontSize = value;
    _dirty = true;
}

void Label::setStyleSheet(const TextStyleSheet* value) {
    _styleSheet = value;
    _dirty = true;
}

void Label::setSpriteSheet(const TextSpriteSheet* value) {
    _spriteSheet = value;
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

// Needs a font. Sizes are searched in a plain list, as a text seldom mixes many. Both callers in
// Layout finish with the returned reference before asking for another size, which may add to the
// list.
const Label::SizeMetrics& Label::MetricsAt(int size) const {
    for (const SizeMetrics& m : _metrics)
        if (m.size == size) return m;
    const FontLineMetrics m = _font->LineMetrics(size);
    return _metrics.emplace_back(SizeMetrics{size, m.ascender, m.descender, m.lineHeight});
}

void Label::Layout() const {
    // A font found here is kept in _font, so the search is not repeated afterwards. Sheets the
    // label already has win over the defaults.
    if (!_font)
        if (const LabelDefaults* defaults = LabelDefaults::Above(transform())) {
            _font = defaults->font;
            if (!_styleSheet) _styleSheet = defaults->styleSheet;
            if (!_spriteSheet) _spriteSheet = defaults->spriteSheet;
            _metrics.clear();
            _dirty = true;
        }
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect{};
    // Labels with the same font share its atlas, so another label's new glyph can grow it and make
    // the uvs copied here stale. A changed generation therefore forces a new layout, as does a
    // changed rectangle.
    const int generation = _font ? _font->atlas().generation() : -1;
    if (!_dirty && area == _laidOutIn && generation == _atlasGeneration) return;
    _dirty = false;
    _laidOutIn = area;
    _glyphs.clear();
    _ink = Rect{};
    _preferred = Vector2(0.0f);
    _shown.clear();
    _links.clear();

    if (_richText) RichTextParser::Parse(_text, _fontSize, _styleSheet, _spriteSheet, _parsed);
    else RichTextParser::ParsePlain(_text, _fontSize, _parsed);
    const std::vector<RichTextParser::Element>& elements = _parsed.elements;
    for (const RichTextParser::Element& e : elements)
        _shown.push_back(e.character);
    // Filled in the parser's order, because an element's link number is used below as an index
    // into this list.
    for (const std::string& id : _parsed.links)
        _links.push_back(LinkInfo{id, {}});
    // A size content set outside the range (the setter refuses it) lays
    // out nothing rather than asking the font for it.
    if (!_font || _fontSize < 1 || _fontSize > 512) return;
    GlyphAtlas& atlas = _font->atlas();
    // Measuring already renders glyphs into the atlas and may grow it.
    auto advance = [&](const RichTextParser::Element& e) {
        return e.sprite ? SpriteWidth(*e.sprite, e.size) : atlas.Get(e.character, e.size).advance;
    };

    // Lines: their elements (a line's '\n' counts towards its height, so
    // an empty line is as tall as the size it stands in), width and the
    // extremes of the sizes on it.
    struct Line {
        // The range is half open and leaves out the line break: "ab\ncd" gives 0 to 2 and 3 to 5.
        std::size_t begin, end;
        int width = 0;
        int ascender = 0, descender = 0, gap = 0;
        bool sized = false;
    };
    std::vector<Line> lines;
    auto grow = [&](Line& line, int size) {
        const SizeMetrics& m = MetricsAt(size);
        // The font's spacing beyond the glyph extents: ascender 15, descender -4 and line height
        // 22 leave 3.
        const int gap = m.lineHeight - (m.ascender - m.descender);
        // The first size replaces the initial zeros instead of being compared with them; otherwise
        // a negative gap would be lost.
        line.ascender = line.sized ? std::max(line.ascender, m.ascender) : m.ascender;
        line.descender = line.sized ? std::min(line.descender, m.descender) : m.descender;
        line.gap = line.sized ? std::max(line.gap, gap) : gap;
        line.sized = true;
    };
    lines.push_back(Line{0, 0});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RichTextParser::Element& e = elements[i];
        grow(lines.back(), e.size);
        if (e.character == U'\n') {
            lines.back().end = i;
            lines.push_back(Line{i + 1, i + 1});
        } else {
            lines.back().width += advance(e);
            lines.back().end = i + 1;
        }
    }
    // An empty text, or one ending in a line break, has a last line without elements; it takes the
    // size in force at the end of the text.
    if (!lines.back().sized) grow(lines.back(), _parsed.endSize);

    int widest = 0;
    // The first ascender and last descender, plus the distance between each pair of baselines. Two
    // lines of 15, -4 and gap 3 give 19 + 22 = 41.
    int blockHeight = lines.front().ascender - lines.back().descender;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        widest = std::max(widest, lines[l].width);
        if (l > 0) blockHeight += lines[l].ascender - lines[l - 1].descender + lines[l - 1].gap;
    }
    _preferred = Vector2(static_cast<float>(widest), static_cast<float>(blockHeight));

    // Relies on TextAnchor being numbered from 0, row by row and left to right: MiddleRight as 5
    // gives column 2 and row 1.
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    // Pens start on whole pixels so glyphs land on the pixel grid of an
    // unscaled canvas.
    float top = row == 0   ? area.yMax()
                : row == 1 ? area.center().y + static_cast<float>(blockHeight) * 0.5f
                           : area.yMin() + static_cast<float>(blockHeight);
    top = std::round(top);
    bool inked = false;
    float inkMinX = 0, inkMinY = 0, inkMaxX = 0, inkMaxY = 0;
    auto ink = [&](const Rect& r) {
        // The first rectangle sets the bounds, so the zeros above never count as ink.
        if (!inked) {
            inkMinX = r.xMin(), inkMinY = r.yMin(), inkMaxX = r.xMax(), inkMaxY = r.yMax();
            inked = true;
        }
        inkMinX = std::min(inkMinX, r.xMin());
        inkMinY = std::min(inkMinY, r.yMin());
        inkMaxX = std::max(inkMaxX, r.xMax());
        inkMaxY = std::max(inkMaxY, r.yMax());
    };
    float baseline = top - static_cast<float>(lines.front().ascender);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // The gap and depth of the line above plus this line's ascender: 3 + 4 + 15 = 22 down.
        // This must match the sum in blockHeight, or middle and lower alignment would be off.
        if (l > 0) baseline -= static_cast<float>(lines[l - 1].gap - lines[l - 1].descender + line.ascender);
        const float width = static_cast<float>(line.width);
        float pen = column == 0 ? area.xMin() : column == 1 ? area.center().x - width * 0.5f : area.xMax() - width;
        // A 31 wide line centred on 50 would start at 34.5 and starts at 35.
        pen = std::round(pen);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const RichTextParser::Element& e = elements[i];
            const int step = advance(e);
            // A cell spans the advance and the full height of the line, not the ink, so the spaces
            // inside a link can be hit too.
            if (e.link >= 0)
                _links[static_cast<std::size_t>(e.link)].cells.push_back(
                    Rect{pen, baseline + static_cast<float>(line.descender), static_cast<float>(step),
                         static_cast<float>(line.ascender - line.descender)});
            if (e.sprite) {
                // Centred on the text's cell at its own size.
                const SizeMetrics& m = MetricsAt(e.size);
                // With ascender 15, descender -4 and size 16 the offset is -2.5, floored to -3 to
                // stay on whole pixels.
                const float bottom =
                    baseline + std::floor(static_cast<float>(m.ascender + m.descender - e.size) * 0.5f);
                const Rect r{pen, bottom, static_cast<float>(step), static_cast<float>(e.size)};
                _glyphs.push_back(PlacedGlyph{r, Vector4(0.0f, 0.0f, 1.0f, 1.0f), std::nullopt, e.sprite});
                ink(r);
            } else if (const GlyphAtlas::Entry& g = atlas.Get(e.character, e.size); g.width > 0 && g.height > 0) {
                // left and top place the bitmap relative to the pen on the baseline: a top of 10
                // and a height of 12 reach from 10 above to 2 below. A glyph without a bitmap,
                // such as a space, places nothing and just moves the pen.
                const float x0 = pen + static_cast<float>(g.left);
                const float y1 = baseline + static_cast<float>(g.top);
                const Rect r{x0, y1 - static_cast<float>(g.height), static_cast<float>(g.width),
                             static_cast<float>(g.height)};
                _glyphs.push_back(PlacedGlyph{r, g.uv, e.color, nullptr});
                ink(r);
            }
            pen += static_cast<float>(step);
        }
    }
    _ink = inked ? Rect::MinMaxRect(inkMinX, inkMinY, inkMaxX, inkMaxY) : Rect{area.xMin(), top, 0.0f, 0.0f};
    // The atlas may have grown while laying out: take the final uvs.
    std::size_t k = 0;
    // This loop must skip exactly what the placing loop skipped: line breaks and empty glyphs have
    // no slot in _glyphs, while sprites have one but keep their uv. Otherwise k would drift and
    // glyphs would get each other's uvs. Each lookup finds an entry made above, so the atlas
    // cannot grow here.
    for (const RichTextParser::Element& e : elements) {
        if (e.character == U'\n') continue;
        if (e.sprite) {
            ++k;
            continue;
        }
        const GlyphAtlas::Entry& g = atlas.Get(e.character, e.size);
        if (g.width > 0 && g.height > 0) _glyphs[k++].uv = g.uv;
    }
    // Taken at the end, since growth during this layout would otherwise make the next call lay out
    // again.
    _atlasGeneration = atlas.generation();
}

// Appends the layers in order: underlay, outline, then face. With both effects on, a glyph costs 1
// + 8 + 1 = 10 quads.
void Label::AppendQuads(const Canvas& canvas, DrawList& list) const {
    Layout();
    if (_glyphs.empty()) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Texture* atlas = &_font->atlas().texture();
    auto screen = [&](float x, float y) { return canvas.WorldToScreenPoint(Vector3(m * Vector4(x, y, 0.0f, 1.0f))); };
    auto quad = [&](const PlacedGlyph& g, Color c, float dx, float dy, const Texture* texture, bool coverage) {
        const Rect& r = g.rect;
        // The shift is added in local space, before the matrix, so shadow and outline turn and
        // scale with the label. Corners run from lower left through upper left and upper right to
        // lower right.
        list.overlay.push_back(OverlayQuad{{screen(r.xMin() + dx, r.yMin() + dy), screen(r.xMin() + dx, r.yMax() + dy),
                                            screen(r.xMax() + dx, r.yMax() + dy), screen(r.xMax() + dx, r.yMin() + dy)},
                                           g.uv,
                                           c,
                                           texture,
                                           coverage});
    };
    // The shadow and outline layers: the glyphs in one colour.
    auto pass = [&](Color c, float dx, float dy) {
        for (const PlacedGlyph& g : _glyphs)
            if (!g.sprite) quad(g, c, dx, dy, atlas, true);
    };
    const float alpha = inheritedAlpha();
    // The material's underlay and outline colours do not pass through drawnColor(), so the
    // inherited alpha is multiplied in here.
    auto faded = [alpha](Color c) { return Color(c.r, c.g, c.b, c.a * alpha); };
    const Color drawn = drawnColor();
    Color faceTint = Color::White;
    if (_material) {
        static const int faceId = Shader::PropertyToID(FaceColorProperty);
        static const int outlineColorId = Shader::PropertyToID(OutlineColorProperty);
        static const int outlineWidthId = Shader::PropertyToID(OutlineWidthProperty);
        static const int underlayColorId = Shader::PropertyToID(UnderlayColorProperty);
        static const int underlayXId = Shader::PropertyToID(UnderlayOffsetXProperty);
        static const int underlayYId = Shader::PropertyToID(UnderlayOffsetYProperty);
        // Offsets and widths are fractions of the label's font size: 0.05 at size 40 is 2 units.
        // Spans of another size get the same distance.
        const float size = static_cast<float>(_fontSize);
        if (_material->IsKeywordEnabled(UnderlayKeyword))
            pass(faded(_material->GetColor(underlayColorId)), _material->GetFloat(underlayXId) * size,
                 _material->GetFloat(underlayYId) * size);
        const float width = _material->GetFloat(outlineWidthId) * size;
        if (_material->IsKeywordEnabled(OutlineKeyword) && width > 0.0f) {
            const Color outline = faded(_material->GetColor(outlineColorId));
            // Eight shifted copies surround the glyph; the unshifted one is left out because the
            // face is drawn there.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        pass(outline, static_cast<float>(dx) * width, static_cast<float>(dy) * width);
        }
        // Without the property the tint stays white, which leaves the colours unchanged.
        if (_material->HasProperty(faceId)) faceTint = _material->GetColor(faceId);
    }
    // The face: each glyph in its span's colour (the label's alpha over
    // it) or the label's, then the face tint; sprites in their own colour.
    for (const PlacedGlyph& g : _glyphs) {
        if (g.sprite) {
            const Color s = g.sprite->color;
            quad(g, Color(s.r, s.g, s.b, s.a * drawn.a), 0.0f, 0.0f, g.sprite->texture, false);
            continue;
        }
        // A span's colour replaces the label's red, green and blue but is still multiplied by its
        // alpha, so fading the label fades coloured spans too.
        const Color c = g.color ? Color(g.color->r, g.color->g, g.color->b, g.color->a * drawn.a) : drawn;
        quad(g, Color(c.r * faceTint.r, c.g * faceTint.g, c.b * faceTint.b, c.a * faceTint.a), 0.0f, 0.0f, atlas, true);
    }
}

std::unique_ptr<Component> Label::Clone() const { return std::unique_ptr<Component>(new Label(*this)); }

void Label::Reflect(TypeBuilder<Label>& t) {
    t.registry().Register<TextAnchor>([](TypeBuilder<TextAnchor>& e) {
        e.Name("TextAnchor")
            .Value("UpperLeft", TextAnchor::UpperLeft)
            .Value("UpperCenter", TextAnchor::UpperCenter)
            .Value("UpperRight", TextAnchor::UpperRight)
            .Value("MiddleLeft", TextAnchor::MiddleLeft)
            .Value("MiddleCenter", TextAnchor::MiddleCenter)
            .Value("MiddleRight", TextAnchor::MiddleRight)
            .Value("LowerLeft", TextAnchor::LowerLeft)
            .Value("LowerCenter", TextAnchor::LowerCenter)
            .Value("LowerRight", TextAnchor::LowerRight);
    });
    // Font, sheets and material are not reflected; a font and sheets that were never set can come
    // from LabelDefaults in Layout.
    t.Name("Label")
        .Base<Graphic>()
        .Field("_text", &Label::_text)
        .Field("_fontSize", &Label::_fontSize)
        .Field("_alignment", &Label::_alignment)
        .Field("_richText", &Label::_richText);
}

} // namespace Engine
