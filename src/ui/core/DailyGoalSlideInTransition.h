#pragma once
// The daily-goal slide-in's transition: a tweened slide (out to in when
// showing, in to out when hiding), then a stay (_inTime showing, _endDelay
// hiding), then F, then R. A new Animate drops the running sequence
// without completing it. Positions as SlideInTransition's. Skip completes
// the sequence; GoToStart puts the element at the in position, GoToEnd at
// the out position.
//
// Fails: Validate with a direction other than Down or Up throws
// ArgumentOutOfRangeError("direction").

#include "engine/tween/Ease.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/SlideInDirection.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class DailyGoalSlideInTransition : public BaseTransition {
public:
    float _durationIn = 0.5f;
    Engine::Ease _easeIn = Engine::Ease::OutQuad;
    float _durationOut = 0.5f;
    Engine::Ease _easeOut = Engine::Ease::OutQuad;
    float _inTime = 2.0f;
    float _endDelay = 2.0f;
    SlideInDirection _direction = SlideInDirection::Down;
    float _extraInSpacing = 0.0f;

    float outYValue() const { return _outYValue; }
    float inYValue() const { return _inYValue; }

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<DailyGoalSlideInTransition>& t);

private:
    void Drop();

    float _outYValue = 0.0f;
    float _inYValue = 0.0f;
    Engine::RectTransform* _rectTransform = nullptr;
    std::shared_ptr<Engine::Sequence> _sequence;
};

} // namespace Vellgate::UI::Core
