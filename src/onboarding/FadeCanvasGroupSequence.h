#pragma once
// A step that fades a canvas group's alpha to targetAlpha over its duration
// (the tweening library's default ease), calls OnFinishedFade when the fade
// completes and waits for it. Finished early it completes the fade it
// started (callbacks included), or, before it ran, only sets the alpha.

#include "engine/scene/Handle.h"
#include "onboarding/TimedSequence.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Tween;
} // namespace Engine

namespace Vellgate::Onboarding {

class FadeCanvasGroupSequence : public TimedSequence {
public:
    FadeCanvasGroupSequence(Engine::CanvasGroup* canvasGroup, float targetAlpha, float duration,
                            bool runInParallel = false);
    Engine::Routine Run() override;
    void SetToEnd() override;
    virtual void OnFinishedFade() {}

    Engine::CanvasGroup* canvasGroup() const;
    void setCanvasGroup(Engine::CanvasGroup* value);
    float targetAlpha() const { return _targetAlpha; }

protected:
    Engine::Routine Fade();

private:
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    float _targetAlpha;
    std::shared_ptr<Engine::Tween> _tweener;
};

} // namespace Vellgate::Onboarding
