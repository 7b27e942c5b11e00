#pragma once
// Gives its label a drop shadow through the label's own material: the
// underlay keyword, shadow colour, face colour and offset, once, on its
// first frame.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class TextStyleShadow : public Engine::Behaviour {
public:
    static constexpr const char* UNDERLAY_ENABLE = "UNDERLAY_ON";

    Engine::Label* _textField = nullptr;
    Engine::Color _fontColor = Engine::Color::White;
    Engine::Color _shadowColor = Engine::Color::Black;
    Engine::Vector2 _shadowOffset{0.0f, 0.0f};

    void Reset();

    static void Reflect(Engine::TypeBuilder<TextStyleShadow>& t);

protected:
    void Start() override;
};

} // namespace Vellgate::UI::Core
