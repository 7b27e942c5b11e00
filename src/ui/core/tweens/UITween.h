#pragma once
// A designer-tuned tween data asset: Animate runs it on a target and hands
// back the playing sequence, which the caller may keep, kill or wait on.
// One asset may run on many targets at once; running it changes nothing in
// it. The target is held by handle, so a target destroyed mid-tween is
// simply no longer written.
//
// Animate puts _initialValue on the target first when _useInitialValue is
// set (else the tween starts from the target's current value), then plays
// DoAnimate's tween toward _targetValue over _duration, eased by
// _animationCurve, with each callback event firing at _duration times its
// percentage (past 1: after the tween has ended). A duration of 0 or less
// plays as 0: the tween reaches its end on its first advance and every
// callback fires then.
//
// Fails: InvalidOperationError "UI tweens need a running tween manager"
// when none is active; ArgumentNullError("target") for a null target.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Errors.h"
#include "engine/tween/TweenManager.h"
#include "ui/core/tweens/UITweenCallbackEvent.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Vellgate::UI::Core::Tweens {

using UITweenCallback = std::function<void(UITweenCallbackEvent::CallBackEventID)>;

template <class TTarget, class TValue>
class UITween {
public:
    virtual ~UITween() = default;

    bool _useInitialValue = false;
    TValue _initialValue{};
    TValue _targetValue{};
    float _duration = 0.5f;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<UITweenCallbackEvent> _callbackAtPercentageOfAnimation;

    std::shared_ptr<Engine::Sequence> Animate(TTarget* target, UITweenCallback onCallback = nullptr) const {
        Engine::TweenManager* tweens = Engine::TweenManager::active();
        if (!tweens) throw Engine::InvalidOperationError("UI tweens need a running tween manager");
        if (!target) throw Engine::ArgumentNullError("target");
        if (_useInitialValue) ApplyInitialValue(*target, _initialValue);
        std::shared_ptr<Engine::Sequence> sequence = tweens->CreateSequence();
        sequence->Append(DoAnimate(*tweens, *target));
        for (const UITweenCallbackEvent& event : _callbackAtPercentageOfAnimation) {
            sequence->InsertCallback(Duration() * std::max(0.0f, event.percentage), [onCallback, id = event.id] {
                if (onCallback) onCallback(id);
            });
        }
        return sequence;
    }

    // _duration, or 0 when it is not positive.
    float Duration() const { return _duration > 0.0f ? _duration : 0.0f; }

    virtual void ApplyInitialValue(TTarget& target, const TValue& value) const = 0;
    virtual std::shared_ptr<Engine::Tween> DoAnimate(Engine::TweenManager& tweens, TTarget& target) const = 0;
};

} // namespace Vellgate::UI::Core::Tweens
