#pragma once
// Colours a graphic from the palette: the colour asset's colour (blended
// by _blend towards a second asset when one is set) with its alpha
// replaced by the opacity. The graphic is written only when the colour
// differs. The opacity is not clamped.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class SetGraphicColor : public Engine::Behaviour {
public:
    Engine::Graphic* _graphic = nullptr;
    ColorAsset* _colorAsset = nullptr;
    ColorAsset* _blendTarget = nullptr;
    float _blend = 0.0f;
    float _opacity = 1.0f;

    float opacity() const { return _opacity; }
    void setOpacity(float value);
    void Apply();

    static void Reflect(Engine::TypeBuilder<SetGraphicColor>& t);

protected:
    void OnEnable() override { Apply(); }
};

} // namespace Vellgate::UI::Core
