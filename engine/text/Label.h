#pragma once
// A canvas graphic showing text in one font at one pixel size, lines split
// at '\n' (no wrapping), placed in its rectangle by alignment. Layout uses
// the font's own glyph metrics through FreeType in both builds, so sizes,
// ink bounds and glyph positions are the same headless and in the window.
// It is redone when the text, font, size, alignment or rectangle changed,
// at the latest when something reads it (layout or drawing).
//
// Drawn as one coverage quad per visible glyph from the font's atlas, in
// the label's colour. Invalid UTF-8 shows the replacement character. A
// label without a font lays out nothing. Nothing here throws, except a
// fontSize outside 1..512: ArgumentOutOfRangeError("fontSize").

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/text/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font;

class Label : public Graphic {
public:
    struct PlacedGlyph {
        // In the label's local rectangle space.
        Rect rect;
        Vector4 uv;
    };

    Label() = default;

    const std::string& text() const { return _text; }
    void setText(std::string value);
    const std::shared_ptr<Font>& font() const { return _font; }
    void setFont(std::shared_ptr<Font> value);
    int fontSize() const { return _fontSize; }
    void setFontSize(int value);
    TextAnchor alignment() const { return _alignment; }
    void setAlignment(TextAnchor value);

    // The glyph boxes' union in local space (empty at the text origin when
    // nothing is inked).
    Rect inkBounds();
    // Width of the widest line and height of the block of lines.
    Vector2 preferredSize();
    const std::vector<PlacedGlyph>& glyphs();

    void AppendQuads(const Canvas& canvas, DrawList& list) const override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Layout() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    mutable bool _dirty = true;
    mutable Rect _laidOutIn{};
    mutable int _atlasGeneration = -1;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable Rect _ink{};
    mutable Vector2 _preferred{0.0f, 0.0f};
};

} // namespace Engine
