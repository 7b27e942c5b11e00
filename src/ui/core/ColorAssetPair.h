#pragma once
// Two palette colours used together (the two ends of a gradient).

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorAsset;

class ColorAssetPair {
public:
    ColorAsset* _value1 = nullptr;
    ColorAsset* _value2 = nullptr;

    ColorAsset* value1() const { return _value1; }
    ColorAsset* value2() const { return _value2; }

    static void Reflect(Engine::TypeBuilder<ColorAssetPair>& t);
};

} // namespace Vellgate::UI::Core
