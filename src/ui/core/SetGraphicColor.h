#pragma once
// Colours a graphic from the palette: the colour asset's colour (moved by
// _lerpAmount towards _lerpTargetColor when _lerpColor is set and a target
// exists) with its alpha replaced by the opacity (the asset's own alpha is
// ignored). The graphic is written only when the colour really differs: a
// squared distance over the four channels of at least 1e-10. The graphic
// is the one on the same object, taken when the component is created
// unless one was given.
//
// The property setters store their value as given and apply; Set and
// SetLerp clamp the opacity and the amount to 0..1 first. Applies when
// enabled. Without a graphic or a colour asset nothing happens.

#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class SetGraphicColor : public Engine::Behaviour {
public:
    ColorAsset* _color = nullptr;
    float _opacity = 1.0f;
    bool _lerpColor = false;
    float _lerpAmount = 0.0f;
    ColorAsset* _lerpTargetColor = nullptr;
    Engine::Graphic* _graphic = nullptr;

    ColorAsset* color() const { return _color; }
    void setColor(ColorAsset* value);
    float opacity() const { return _opacity; }
    void setOpacity(float value);
    bool lerpColor() const { return _lerpColor; }
    void setLerpColor(bool value);
    void Set(ColorAsset* newColor, float newOpacity);
    void Set(ColorAsset* color, float opacity, bool lerpColor, ColorAsset* lerpTargetColor, float lerpAmount);
    void SetLerp(bool lerpColor, ColorAsset* lerpTargetColor, float lerpAmount);
    void ApplyColor();

    // A copy (an instantiated template) colours its own graphic.
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SetGraphicColor>& t);

protected:
    void Awake() override;
    void OnEnable() override { ApplyColor(); }
};

} // namespace Vellgate::UI::Core
