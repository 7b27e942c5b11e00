#pragma once
// A canvas graphic showing rich text in one font, lines split at '\n' (no
// wrapping), placed in its rectangle by alignment. Layout uses the font's
// own glyph metrics through FreeType in both builds, so sizes, ink bounds
// and glyph positions are the same headless and in the window. It is
// redone when the text, font, size, sheets, alignment or rectangle
// changed, at the latest when something reads it (layout or drawing).
//
// Markup: the tags RichTextParser reads (colour, size, style, sprite and
// link spans); what it does not read is shown as written. Styles and
// sprites come from the sheets the label is given (none: their tags show
// as written), as its font does. A line is as tall as the largest size on
// it (its tallest ascender and deepest descender, the largest line gap);
// the first line's top and each line's pen start on whole pixels.
//
// Drawn as one coverage quad per visible glyph from the font's atlas, in
// the label's colour or its span's, and one textured (or flat) quad per
// sprite. Invalid UTF-8 shows the replacement character. A label without
// a font takes the font and sheets of the nearest LabelDefaults at or above
// it (the sheets only where it has none); with none there it lays out
// nothing. Nothing here throws, except a fontSize outside
// 1..512: ArgumentOutOfRangeError("fontSize").
//
// Links: a link span is shown without its tags and answers
// FindIntersectingLink with its id, over the cells of its characters.
//
// Material: each label has its own material (made on first use, copied by
// clones), so styling one label leaves others with the same font alone.
// The text drawing reads these of it, in this order of layers:
// - keyword "UNDERLAY_ON": a copy of the text in "_UnderlayColor", shifted
//   by "_UnderlayOffsetX"/"_UnderlayOffsetY" (fractions of the font size,
//   y up);
// - keyword "OUTLINE_ON" with "_OutlineWidth" > 0: the text in
//   "_OutlineColor" shifted eight ways by the width (a fraction of the
//   font size);
// - the face, in the label's (or span's) colour times "_FaceColor" when
//   that is set.
// Sprites are drawn with the face only, untouched by "_FaceColor".

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class TypeBuilder;

class Font;
class Material;
struct TextSprite;
class TextSpriteSheet;
class TextStyleSheet;

class Label : public Graphic {
public:
    struct PlacedGlyph {
        // In the label's local rectangle space.
        Rect rect;
        Vector4 uv;
        // Inside a colour span: drawn in it instead of the label's colour.
        std::optional<Color> color;
        // A sprite's box (uv the whole texture); null for a glyph.
        const TextSprite* sprite = nullptr;
    };

    static constexpr const char* FaceColorProperty = "_FaceColor";
    static constexpr const char* OutlineColorProperty = "_OutlineColor";
    static constexpr const char* OutlineWidthProperty = "_OutlineWidth";
    static constexpr const char* UnderlayColorProperty = "_UnderlayColor";
    static constexpr const char* UnderlayOffsetXProperty = "_UnderlayOffsetX";
    static constexpr const char* UnderlayOffsetYProperty = "_UnderlayOffsetY";
    static constexpr const char* OutlineKeyword = "OUTLINE_ON";
    static constexpr const char* UnderlayKeyword = "UNDERLAY_ON";

    struct LinkInfo {
        std::string id;
        // The character cells of the link's text, in local rectangle space.
        std::vector<Rect> cells;
    };

    Label() = default;
    Label(const Label& other);

    const std::string& text() const { return _text; }
    void setText(std::string value);
    // Off: the text is shown exactly as written, tags and all (typed text,
    // which must never become a link or a style).
    bool richText() const { return _richText; }
    void setRichText(bool value);
    const std::shared_ptr<Font>& font() const { return _font; }
    void setFont(std::shared_ptr<Font> value);
    int fontSize() const { return _fontSize; }
    void setFontSize(int value);
    TextAnchor alignment() const { return _alignment; }
    void setAlignment(TextAnchor value);
    // The sheets <style> and <sprite> tags name; not owned (content's
    // assets, alive as long as the database).
    const TextStyleSheet* styleSheet() const { return _styleSheet; }
    void setStyleSheet(const TextStyleSheet* value);
    const TextSpriteSheet* spriteSheet() const { return _spriteSheet; }
    void setSpriteSheet(const TextSpriteSheet* value);

    // The glyph boxes' union in local space (empty at the text origin when
    // nothing is inked).
    Rect inkBounds();
    // Width of the widest line and height of the block of lines.
    Vector2 preferredSize();
    const std::vector<PlacedGlyph>& glyphs();
    // The shown text: the text without the tags it reads, each sprite as
    // RichTextParser::SpriteCharacter.
    const std::u32string& shownText();
    const std::vector<LinkInfo>& links();
    // The index in links() of the link under a screen point as canvas shows
    // the label, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Canvas& canvas);

    Material& material();
    // Shares value as the label's material (its own again, made afresh on
    // first use, when null).
    void setMaterial(std::shared_ptr<Material> value) { _material = std::move(value); }

    void AppendQuads(const Canvas& canvas, DrawList& list) const override;
    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<Label>& t);

private:
    void Layout() const;
    struct SizeMetrics {
        int size;
        int ascender;
        int descender;
        int lineHeight;
    };
    const SizeMetrics& MetricsAt(int size) const;

    std::string _text;
    // Taken from the LabelDefaults above on layout while none is set.
    mutable std::shared_ptr<Font> _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    mutable const TextStyleSheet* _styleSheet = nullptr;
    mutable const TextSpriteSheet* _spriteSheet = nullptr;
    mutable bool _dirty = true;
    mutable Rect _laidOutIn{};
    mutable int _atlasGeneration = -1;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable Rect _ink{};
    mutable Vector2 _preferred{0.0f, 0.0f};
    mutable RichTextParser::Result _parsed;
    // The line metrics of each size laid out (of the font; setFont
    // forgets them).
    mutable std::vector<SizeMetrics> _metrics;
    mutable std::u32string _shown;
    mutable std::vector<LinkInfo> _links;
    std::shared_ptr<Material> _material;
};

} // namespace Engine
