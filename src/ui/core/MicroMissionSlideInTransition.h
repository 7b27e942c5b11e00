#pragma once
// The micro-mission slide-in's transition: a sine-eased tween of the
// anchored y to the in position (showing) or the out position (hiding,
// lowered by the bottom safe-area inset) over _duration, then R and F.
// Always valid. A new Animate drops the running sequence without
// completing it; Skip completes it.

#include "ui/core/BaseTransition.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class MicroMissionSlideInTransition : public BaseTransition {
public:
    float _duration = 1.0f;
    float _outYPosition = 0.0f;
    float _inYPosition = 0.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<MicroMissionSlideInTransition>& t);

private:
    float _inYValue = 0.0f;
    float _outYValue = 0.0f;
    std::shared_ptr<Engine::Sequence> _sequence;
};

} // namespace Vellgate::UI::Core
