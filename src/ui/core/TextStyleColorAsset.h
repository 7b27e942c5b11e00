#pragma once
// The base of the styles that colour one part of a label's material from a
// palette colour asset at an opacity, once, on the first frame. They do not
// switch that part on: one enabled by the material or another style takes
// the colour.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ColorAsset;

class TextStyleColorAsset : public Engine::Behaviour {
public:
    Engine::Label* _textField = nullptr;
    float _opacity = 1.0f;

    // The label on this object (as when added in the editor).
    void Reset();

    static void Reflect(Engine::TypeBuilder<TextStyleColorAsset>& t);

protected:
    TextStyleColorAsset() = default;
    TextStyleColorAsset(const TextStyleColorAsset& other) = default;

    void Start() override;
    virtual const ColorAsset* colorAsset() const = 0;
    virtual int propertyId() const = 0;
};

} // namespace Vellgate::UI::Core
