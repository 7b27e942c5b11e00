#pragma once
// A palette colour with its own alpha, embedded in components: the asset's
// colour with the alpha replaced (whatever the asset's own alpha). Without
// an asset it is transparent black.

#include "engine/base/Color.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorAsset;

class ColorAssetWithAlpha {
public:
    ColorAsset* _colorAsset = nullptr;
    float _alpha = 1.0f;

    ColorAsset* colorAsset() const { return _colorAsset; }
    float alpha() const { return _alpha; }
    Engine::Color value() const;
    operator Engine::Color() const { return value(); }

    static void Reflect(Engine::TypeBuilder<ColorAssetWithAlpha>& t);
};

} // namespace Vellgate::UI::Core
