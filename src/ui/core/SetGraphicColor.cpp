/*
 * Works out a colour from palette assets and an opacity and writes it to a graphic. All setters
 * change the stored settings and then call ApplyColor, the one place that reads the assets and
 * touches the graphic. Awake looks the graphic up, and OnCloned redirects it in copies.
 */
#include "ui/core/SetGraphicColor.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Graphic.h"
#include "ui/core/ColorAsset.h"

#include <algorithm>

namespace Vellgate::UI::Core {

void SetGraphicColor::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Without the mapping, a copy would go on colouring the graphic its template points to.
    _graphic = map.Map(_graphic);
}

void SetGraphicColor::Awake() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
}

void SetGraphicColor::setColor(ColorAsset* value) {
    _color = value;
    ApplyColor();
}

void SetGraphicColor::setOpacity(float value) {
    _opacity = value;
    ApplyColor();
}

void SetGraphicColor::setLerpColor(bool value) {
    _lerpColor = value;
    ApplyColor();
}

void SetGraphicColor::Set(ColorAsset* newColor, float newOpacity) {
    _color = newColor;
    _opacity = std::clamp(newOpacity, 0.0f, 1.0f);
    ApplyColor();
}

// Applies once after all five values are stored, so no half-updated colour reaches the graphic. An
// opacity of 1.4 is stored as 1.
void SetGraphicColor::Set(ColorAsset* color, float opacity, bool lerpColor, ColorAsset* lerpTargetColor,
                          float lerpAmount) {
    _color = color;
    _opacity = std::clamp(opacity, 0.0f, 1.0f);
    _lerpColor = lerpColor;
    _lerpTargetColor = lerpTargetColor;
    _lerpAmount = std::clamp(lerpAmount, 0.0f, 1.0f);
    ApplyColor();
}

// Leaves the base colour and opacity as they are.
void SetGraphicColor::SetLerp(bool lerpColor, ColorAsset* lerpTargetColor, float lerpAmount) {
    _lerpColor = lerpColor;
    _lerpTargetColor = lerpTargetColor;
    _lerpAmount = std::clamp(lerpAmount, 0.0f, 1.0f);
    ApplyColor();
}

void SetGraphicColor::ApplyColor() {
    if (!_graphic || !_color) return;
    Engine::Color c = _color->value();
    if (_lerpColor && _lerpTargetColor) {
        // Clamped again because the field is public and reflected, so it can be set without
        // passing through Set or SetLerp.
        c = Engine::Lerp(c, _lerpTargetColor->value(), std::clamp(_lerpAmount, 0.0f, 1.0f));
    }
    // Must follow the blend, which would otherwise bring in the assets' alpha.
    c.a = _opacity;
    const Engine::Color& now = _graphic->color();
    const float dr = now.r - c.r, dg = now.g - c.g, db = now.b - c.b, da = now.a - c.a;
    // The limit is 1e-5 squared, so a change of 0.00001 in one channel is about the smallest
    // written. One 8-bit step, 1/255, squares to about 1.5e-5 and passes easily.
    if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) _graphic->setColor(c);
}

void SetGraphicColor::Reflect(Engine::TypeBuilder<SetGraphicColor>& t) {
    t.Name("SetGraphicColor")
        .Base<Engine::Behaviour>()
        .Field("_color", &SetGraphicColor::_color)
        .Field("_opacity", &SetGraphicColor::_opacity)
        .Field("_lerpColor", &SetGraphicColor::_lerpColor)
        .Field("_lerpAmount", &SetGraphicColor::_lerpAmount)
        .Field("_lerpTargetColor", &SetGraphicColor::_lerpTargetColor)
        .Field("_graphic", &SetGraphicColor::_graphic);
}

} // namespace Vellgate::UI::Core
