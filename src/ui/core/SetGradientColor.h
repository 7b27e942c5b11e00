#pragma once
// Colours a three-colour gradient effect (Gradient3) on the same object
// from the palette: colour A at the start and B at the end (each moved by
// its lerp amount towards its lerp colour when _lerpColors is set and that
// colour exists), with opacities A and B. The effect gets a new two-key
// gradient only when its current keys differ from these exactly, so equal
// inputs rebuild the mesh once.
//
// The property setters store their value as given and apply; Set clamps
// both opacities to 0..1 first. Applies when enabled. Without the effect
// or either colour asset nothing happens.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorAsset;
class Gradient3;

class SetGradientColor : public Engine::Behaviour {
public:
    ColorAsset* _colorA = nullptr;
    ColorAsset* _colorB = nullptr;
    float _opacityA = 1.0f;
    float _opacityB = 1.0f;
    bool _lerpColors = false;
    float _lerpAmountA = 0.0f;
    float _lerpAmountB = 0.0f;
    ColorAsset* _lerpColorA = nullptr;
    ColorAsset* _lerpColorB = nullptr;
    Gradient3* _gradient = nullptr;

    ColorAsset* colorA() const { return _colorA; }
    void setColorA(ColorAsset* value);
    ColorAsset* colorB() const { return _colorB; }
    void setColorB(ColorAsset* value);
    float opacityA() const { return _opacityA; }
    void setOpacityA(float value);
    float opacityB() const { return _opacityB; }
    void setOpacityB(float value);
    void Set(ColorAsset* newColorA, ColorAsset* newColorB, float newOpacityA, float newOpacityB);
    void ApplyColor();

    static void Reflect(Engine::TypeBuilder<SetGradientColor>& t);

protected:
    void Awake() override;
    void OnEnable() override { ApplyColor(); }
};

} // namespace Vellgate::UI::Core
