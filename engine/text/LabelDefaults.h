#pragma once
// The font and sheets of the labels below an element that have none of
// their own: a label without a font takes the ones of the nearest
// LabelDefaults at or above its object when it is next laid out, so labels
// made at run time inside a view (list rows, cells) draw like the view's
// own. Not content: whoever loads the font places it. Nothing here throws.

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Font;
class TextSpriteSheet;
class TextStyleSheet;
class Transform;

class LabelDefaults : public Component {
public:
    LabelDefaults() = default;

    std::shared_ptr<Font> font;
    // Not owned (content's assets, alive as long as the database).
    const TextStyleSheet* styleSheet = nullptr;
    const TextSpriteSheet* spriteSheet = nullptr;

    // The nearest defaults with a font at or above element, or null.
    static const LabelDefaults* Above(const Transform* element);

    std::unique_ptr<Component> Clone() const override;
};

} // namespace Engine
