#pragma once
// Base of everything a canvas draws: a tint colour and whether it catches
// pointer rays. The colour is stored as given (no clamping: HDR tints are
// allowed); what is drawn is the colour with its alpha multiplied by the
// canvas groups above (inheritedAlpha). Nothing here throws.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    const Color& color() const { return _color; }
    void setColor(Color value) { _color = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool value) { _raycastTarget = value; }

    // The nearest canvas at or above the element, or null.
    Canvas* canvas() const;
    // Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    float inheritedAlpha() const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;
};

} // namespace Engine
