#pragma once
// The coin payout feedback's transition: showing waits (in a routine on the
// global runner) until the feedback's flying coin icon has landed, then
// reports R, then F; hiding reports at once. Valid when a MovingIcon is on
// the element or below it.
//
// Fails: SkipTransition, GoToStart and GoToEnd throw NotSupportedError.

#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

class MovingIcon;

class CoinPayoutFeedbackTransition : public BaseTransition {
public:
    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<CoinPayoutFeedbackTransition>& t);

private:
    static Engine::Routine WaitForLanding(Engine::Handle<MovingIcon> icon, std::function<void()> readyForNext,
                                          std::function<void()> finished);

    Engine::Handle<MovingIcon> _movingIcon;
};

} // namespace Vellgate::UI::Core
