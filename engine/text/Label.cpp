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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool StartsWith(const std::string& text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// An opening link tag at text[at]: its end (one past '>') and its id.
bool ReadLinkOpen(const std::string& text, std::size_t at, std::size_t& end, std::string& id) {
    if (!StartsWith(text, at, "<link")) return false;
    const std::size_t after = at + 5;
    if (after >= text.size() || (text[after] != '=' && text[after] != '>')) return false;
    const std::size_t close = text.find('>', after);
    if (close == std::string::npos) return false;
    id.clear();
    if (text[after] == '=') {
        std::string_view value(text.data() + after + 1, close - after - 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        id.assign(value);
    }
    end = close + 1;
    return true;
}

} // namespace

Label::Label(const Label& other)
    : Graphic(other), _text(other._text), _font(other._font), _fontSize(other._fontSize), _alignment(other._alignment),
      _material(other._material ? std::make_shared<Material>(*other._material) : nullptr) {}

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
                const float cross = (b.x - a.x) * (screenPoint.y - a.y) - (b.y - a.y) * (screenPoint.x - a.x);
                const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
                if (s == 0) continue;
                if (sign == 0) sign = s;
                if (s != sign) inside = false;
            }
            if (inside && sign != 0) return static_cast<int>(i);
        }
    return -1;
}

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
    _shown.clear();
    _links.clear();

    // Link tags are taken out of the shown text; each shown character
    // remembers the link it belongs to (-1: none).
    std::vector<std::u32string> lines(1);
    std::vector<std::vector<int>> lineLinks(1);
    int openLink = -1;
    std::string id;
    for (std::size_t i = 0; i < _text.size();) {
        std::size_t end = 0;
        if (_text[i] == '<' && ReadLinkOpen(_text, i, end, id)) {
            _links.push_back(LinkInfo{id, {}});
            openLink = static_cast<int>(_links.size()) - 1;
            i = end;
            continue;
        }
        if (_text[i] == '<' && StartsWith(_text, i, "</link>")) {
            openLink = -1;
            i += 7;
            continue;
        }
        const char32_t c = Utf::DecodeNext(_text, i);
        _shown.push_back(c);
        if (c == U'\n') {
            lines.emplace_back();
            lineLinks.emplace_back();
        } else {
            lines.back().push_back(c);
            lineLinks.back().push_back(openLink);
        }
    }
    // A size content set outside the range (the setter refuses it) lays
    // out nothing rather than asking the font for it.
    if (!_font || _fontSize < 1 || _fontSize > 512) return;
    GlyphAtlas& atlas = _font->atlas();
    const FontLineMetrics m = _font->LineMetrics(_fontSize);
    std::vector<int> widths;
    for (const auto& line : lines) {
        int w = 0;
        for (char32_t c : line)
            w += atlas.Get(c, _fontSize).advance;
        widths.push_back(w);
    }
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    const int blockHeight = m.lineHeight * static_cast<int>(lines.size() - 1) + (m.ascender - m.descender);
    _preferred = Vector2(static_cast<float>(widest), static_cast<float>(blockHeight));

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
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float width = static_cast<float>(widths[l]);
        float pen = column == 0 ? area.xMin() : column == 1 ? area.center().x - width * 0.5f : area.xMax() - width;
        pen = std::round(pen);
        const float baseline =
            top - static_cast<float>(m.ascender) - static_cast<float>(m.lineHeight) * static_cast<float>(l);
        for (std::size_t ci = 0; ci < lines[l].size(); ++ci) {
            const char32_t c = lines[l][ci];
            const GlyphAtlas::Entry& g = atlas.Get(c, _fontSize);
            if (const int link = lineLinks[l][ci]; link >= 0)
                _links[static_cast<std::size_t>(link)].cells.push_back(
                    Rect{pen, baseline + static_cast<float>(m.descender), static_cast<float>(g.advance),
                         static_cast<float>(m.ascender - m.descender)});
            if (g.width > 0 && g.height > 0) {
                const float x0 = pen + static_cast<float>(g.left);
                const float y1 = baseline + static_cast<float>(g.top);
                const Rect r{x0, y1 - static_cast<float>(g.height), static_cast<float>(g.width),
                             static_cast<float>(g.height)};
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
    const Texture* atlas = &_font->atlas().texture();
    auto screen = [&](float x, float y) { return canvas.WorldToScreenPoint(Vector3(m * Vector4(x, y, 0.0f, 1.0f))); };
    auto pass = [&](Color c, float dx, float dy) {
        for (const PlacedGlyph& g : _glyphs) {
            const Rect& r = g.rect;
            list.overlay.push_back(
                OverlayQuad{{screen(r.xMin() + dx, r.yMin() + dy), screen(r.xMin() + dx, r.yMax() + dy),
                             screen(r.xMax() + dx, r.yMax() + dy), screen(r.xMax() + dx, r.yMin() + dy)},
                            g.uv,
                            c,
                            atlas,
                            true});
        }
    };
    const float alpha = inheritedAlpha();
    auto faded = [alpha](Color c) { return Color(c.r, c.g, c.b, c.a * alpha); };
    Color face = drawnColor();
    if (_material) {
        static const int faceId = Shader::PropertyToID(FaceColorProperty);
        static const int outlineColorId = Shader::PropertyToID(OutlineColorProperty);
        static const int outlineWidthId = Shader::PropertyToID(OutlineWidthProperty);
        static const int underlayColorId = Shader::PropertyToID(UnderlayColorProperty);
        static const int underlayXId = Shader::PropertyToID(UnderlayOffsetXProperty);
        static const int underlayYId = Shader::PropertyToID(UnderlayOffsetYProperty);
        const float size = static_cast<float>(_fontSize);
        if (_material->IsKeywordEnabled(UnderlayKeyword))
            pass(faded(_material->GetColor(underlayColorId)), _material->GetFloat(underlayXId) * size,
                 _material->GetFloat(underlayYId) * size);
        const float width = _material->GetFloat(outlineWidthId) * size;
        if (_material->IsKeywordEnabled(OutlineKeyword) && width > 0.0f) {
            const Color outline = faded(_material->GetColor(outlineColorId));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        pass(outline, static_cast<float>(dx) * width, static_cast<float>(dy) * width);
        }
        if (_material->HasProperty(faceId)) {
            const Color f = _material->GetColor(faceId);
            face = Color(face.r * f.r, face.g * f.g, face.b * f.b, face.a * f.a);
        }
    }
    pass(face, 0.0f, 0.0f);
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
    t.Name("Label")
        .Base<Graphic>()
        .Field("_text", &Label::_text)
        .Field("_fontSize", &Label::_fontSize)
        .Field("_alignment", &Label::_alignment);
}

} // namespace Engine
