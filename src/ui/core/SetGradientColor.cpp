/*
 * Turns two palette colours and two opacities into the gradient of a Gradient3 effect. Every
 * setter stores its value and ends in ApplyColor, which works out the final colours, compares them
 * with the effect's current keys and replaces the gradient only on a difference. Awake finds the
 * effect, and until one is known ApplyColor does nothing.
 */
#include "ui/core/SetGradientColor.h"

#include "engine/base/Gradient.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Gradient3.h"

#include <algorithm>

namespace Vellgate::UI::Core {

void SetGradientColor::Awake() {
    // An effect assigned beforehand is kept.
    if (!_gradient) _gradient = GetComponent<Gradient3>();
}

void SetGradientColor::setColorA(ColorAsset* value) {
    _colorA = value;
    ApplyColor();
}

void SetGradientColor::setColorB(ColorAsset* value) {
    _colorB = value;
    ApplyColor();
}

void SetGradientColor::setOpacityA(float value) {
    _opacityA = value;
    ApplyColor();
}

void SetGradientColor::setOpacityB(float value) {
    _opacityB = value;
    ApplyColor();
}

// Stores all four values before applying once, so the effect never shows a mix of old and new
// values, as separate setter calls could.
void SetGradientColor::Set(ColorAsset* newColorA, ColorAsset* newColorB, float newOpacityA, float newOpacityB) {
    _colorA = newColorA;
    _colorB = newColorB;
    _opacityA = std::clamp(newOpacityA, 0.0f, 1.0f);
    _opacityB = std::clamp(newOpacityB, 0.0f, 1.0f);
    ApplyColor();
}

void SetGradientColor::ApplyColor() {
    if (!_gradient || !_colorA || !_colorB) return;
    Engine::Color a = _colorA->value();
    Engine::Color b = _colorB->value();
    if (_lerpColors) {
        // Each end is blended on its own, so one may have a lerp colour without the other. An
        // amount of 0.25 moves a channel from 0.2 towards 1.0 to 0.4.
        if (_lerpColorA) a = Engine::Lerp(a, _lerpColorA->value(), _lerpAmountA);
        if (_lerpColorB) b = Engine::Lerp(b, _lerpColorB->value(), _lerpAmountB);
    }
    const Engine::Gradient& current = _gradient->effectGradient();
    const auto& colors = current.colorKeys();
    const auto& alphas = current.alphaKeys();
    // The size tests come first because the comparisons index the first two keys of each list.
    if (colors.size() >= 2 && alphas.size() >= 2 && colors[0].color == a && colors[1].color == b &&
        alphas[0].alpha == _opacityA && alphas[1].alpha == _opacityB)
        return;
    Engine::Gradient gradient;
    // Colour and opacity have separate keys, at 0 for the start and 1 for the end, so opacity does
    // not depend on the palette colours.
    gradient.SetKeys({{a, 0.0f}, {b, 1.0f}}, {{_opacityA, 0.0f}, {_opacityB, 1.0f}});
    _gradient->setEffectGradient(std::move(gradient));
}

void SetGradientColor::Reflect(Engine::TypeBuilder<SetGradientColor>& t) {
    t.Name("SetGradientColor")
        .Base<Engine::Behaviour>()
        .Field("_colorA", &SetGradientColor::_colorA)
        .Field("_colorB", &SetGradientColor::_colorB)
        .Field("_opacityA", &SetGradientColor::_opacityA)
        .Field("_opacityB", &SetGradientColor::_opacityB)
        .Field("_lerpColors", &SetGradientColor::_lerpColors)
        .Field("_lerpAmountA", &SetGradientColor::_lerpAmountA)
        .Field("_lerpAmountB", &SetGradientColor::_lerpAmountB)
        .Field("_lerpColorA", &SetGradientColor::_lerpColorA)
        .Field("_lerpColorB", &SetGradientColor::_lerpColorB)
        .Field("_gradient", &SetGradientColor::_gradient);
}

} // namespace Vellgate::UI::Core
