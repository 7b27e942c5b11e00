/*
 * Turns a click on the background button into the end of a wait and fades a hint label around it.
 * Setup connects the button and label, OnStarted arms the wait, and Continue, reached by a click
 * or through SetToEnd, sets the flag that ShouldWait reads. Fades carry the label as their target,
 * which is how a later call finds and kills an earlier one.
 */
#include "onboarding/WaitForBackgroundClickedSequence.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "ui/core/OnboardingReferences.h"

namespace Vellgate::Onboarding {

namespace {
void SetAlpha(Engine::Label& label, float alpha) {
    Engine::Color color = label.color();
    color.a = alpha;
    label.setColor(color);
}
} // namespace

void WaitForBackgroundClickedSequence::Setup(UI::Core::OnboardingReferences* references) {
    _backgroundButton = nullptr;
    _tapToContinueLabel = references ? references->tapToContinueLabel() : nullptr;
    if (references && references->backgroundButton())
        _backgroundButton = references->backgroundButton()->GetComponent<Engine::Button>();
    // Assigning replaces the subscription of an earlier Setup, so a repeated Setup does not leave
    // two.
    _clicked =
        _backgroundButton ? _backgroundButton->onClick().Subscribe([this] { Continue(); }) : Engine::Subscription();
    if (_tapToContinueLabel) SetAlpha(*_tapToContinueLabel, 0.0f);
}

void WaitForBackgroundClickedSequence::FadeLabel(float alpha, float duration, float delay) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Label* label = _tapToContinueLabel;
    if (!label) return;
    // Without a tween manager a delayed fade is dropped and an immediate one jumps to its end: the
    // fade-in (delay 2) leaves the label at 0, the fade-out (delay 0) sets it to 0.
    if (!tweens) {
        if (delay <= 0.0f) SetAlpha(*label, alpha);
        return;
    }
    // The tween reads and writes the label in later frames, so it holds a handle that it can test.
    Engine::Handle<Engine::Label> handle = label;
    tweens
        ->To<float>([handle] { return handle ? handle->color().a : 0.0f; },
                    [handle](float value) {
                        if (handle) SetAlpha(*handle, value);
                    },
                    alpha, duration)
        ->SetDelay(delay)
        .SetTarget(label)
        .SetLink(label->sceneObject());
}

void WaitForBackgroundClickedSequence::OnStarted() {
    _backgroundClicked = false;
    _shouldWait = true;
    if (_showTapToContinue) FadeLabel(1.0f, FadeInDuration, TimeBeforeFadeIn);
}

void WaitForBackgroundClickedSequence::Continue() {
    _backgroundClicked = true;
    if (!_showTapToContinue) return;
    // With a tap at 1 second the fade-in is still due at 2 and would bring the label back after
    // the fade-out.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && _tapToContinueLabel)
        tweens->Kill(_tapToContinueLabel);
    FadeLabel(0.0f, FadeOutDuration, 0.0f);
}

void WaitForBackgroundClickedSequence::SetToEnd() {
    Continue();
    // Removes the fade-out that Continue has just started, so that it cannot write to the label
    // after the alpha is set below.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active(); tweens && _tapToContinueLabel)
        tweens->Kill(_tapToContinueLabel, true);
    if (_tapToContinueLabel) SetAlpha(*_tapToContinueLabel, 0.0f);
}

} // namespace Vellgate::Onboarding
