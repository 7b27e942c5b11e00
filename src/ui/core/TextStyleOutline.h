#pragma once
// Gives its label an outline through the label's own material: the face
// colour whenever enabled; the outline keyword, colour and width once, on
// its first frame.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class TextStyleOutline : public Engine::Behaviour {
public:
    static constexpr const char* OUTLINE_ENABLE = "OUTLINE_ON";

    Engine::Label* _textField = nullptr;
    Engine::Color _fontColor = Engine::Color::White;
    Engine::Color _outlineColor = Engine::Color::Black;
    float _outlineWidth = 0.0f;

    // The label on this object (as when added in the editor).
    void Reset();

    static void Reflect(Engine::TypeBuilder<TextStyleOutline>& t);

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Vellgate::UI::Core
