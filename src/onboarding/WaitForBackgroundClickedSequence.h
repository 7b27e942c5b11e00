#pragma once
// Waits for a tap on the onboarding view's background. With the tap label
// shown, the label fades in (0.1 s) only after 2 s of waiting and fades out
// (0.1 s) on the tap; a tap before the fade-in kills it. The step listens
// to the background button from its Setup (which also puts the label at
// alpha 0) until its end; a tap before its start is forgotten when it
// starts. Finished early it acts as a tap and puts the label at alpha 0 at
// once.

#include "engine/base/Event.h"
#include "onboarding/WaitSequence.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Vellgate::Onboarding {

class WaitForBackgroundClickedSequence : public WaitSequence {
public:
    static constexpr float TimeBeforeFadeIn = 2.0f;
    static constexpr float FadeInDuration = 0.1f;
    static constexpr float FadeOutDuration = 0.1f;

    explicit WaitForBackgroundClickedSequence(float timeout = 0.0f, bool showTapToContinue = true)
        : WaitSequence(timeout, false), _showTapToContinue(showTapToContinue) {}

    bool showTapToContinue() const { return _showTapToContinue; }
    void Setup(UI::Core::OnboardingReferences* references) override;
    void OnStarted() override;
    bool ShouldWait() override { return _shouldWait && !_backgroundClicked; }
    void OnEnded() override { _clicked = Engine::Subscription(); }
    void SetToEnd() override;
    // A tap on the background.
    void Continue();

protected:
    bool _backgroundClicked = false;

private:
    void FadeLabel(float alpha, float duration, float delay);

    Engine::Button* _backgroundButton = nullptr;
    Engine::Label* _tapToContinueLabel = nullptr;
    bool _showTapToContinue;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::Onboarding
