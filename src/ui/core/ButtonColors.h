#pragma once
// A button's look for one state (enabled or disabled): the fill's bottom
// and top colours, the highlight, volume and stroke colours, and the
// material of its labels. Every entry may be missing; ButtonEffect then
// leaves that part as it is.

#include <memory>

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class ButtonColors {
public:
    ColorAsset* _fillBottomColor = nullptr;
    ColorAsset* _fillTopColor = nullptr;
    ColorAsset* _highlightColor = nullptr;
    ColorAsset* _volumeColor = nullptr;
    ColorAsset* _strokeColor = nullptr;
    std::shared_ptr<Engine::Material> _labelMaterial;

    ColorAsset* fillBottomColor() const { return _fillBottomColor; }
    ColorAsset* fillTopColor() const { return _fillTopColor; }
    ColorAsset* highlightColor() const { return _highlightColor; }
    ColorAsset* volumeColor() const { return _volumeColor; }
    ColorAsset* strokeColor() const { return _strokeColor; }
    const std::shared_ptr<Engine::Material>& labelMaterial() const { return _labelMaterial; }

    static void Reflect(Engine::TypeBuilder<ButtonColors>& t);
};

} // namespace Vellgate::UI::Core
