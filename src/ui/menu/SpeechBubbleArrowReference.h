#pragma once
// The arrow of a speech bubble (or a tooltip): its rectangle and the
// vertical flips of the arrow image and its shadow. OrientArrow puts the
// arrow on the bubble's edge that faces what it points at:
//
//   Left:  no flip, pivot (0.5, 1), turned -90 degrees, at (0, 0.5)
//   Right: flipped, pivot (0.5, 0), turned -90 degrees, at (1, 0.5)
//   Up:    flipped, pivot (0.5, 0), not turned, at (0.5, 1)
//   Down:  no flip, pivot (0.5, 1), not turned, at (0.5, 0)
//
// with its anchored position at (0, 0). Missing parts are skipped.

#include "engine/scene/Behaviour.h"
#include "ui/menu/HintSpeechBubbleSystem.h"

namespace Engine {
class CloneMap;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class UIFlip;
}

namespace Vellgate::UI::Menu {

class SpeechBubbleArrowReference : public Engine::Behaviour {
public:
    SpeechBubbleArrowReference() = default;
    SpeechBubbleArrowReference(const SpeechBubbleArrowReference& other) = default;

    Engine::RectTransform* _arrowRect = nullptr;
    Core::UIFlip* _arrowFlip = nullptr;
    Core::UIFlip* _arrowShadowFlip = nullptr;

    Engine::RectTransform* arrowRect() const { return _arrowRect; }
    Core::UIFlip* arrowFlip() const { return _arrowFlip; }
    Core::UIFlip* arrowShadowFlip() const { return _arrowShadowFlip; }

    void OrientArrow(HintSpeechBubbleSystem::Direction arrowDirection);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SpeechBubbleArrowReference>& t);
};

} // namespace Vellgate::UI::Menu
