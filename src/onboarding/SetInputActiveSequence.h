#pragma once
// A single-frame step that lets input through the onboarding view's
// background and foreground or not (enabling input turns the matching
// blocker off).

#include "onboarding/SingleFrameSequence.h"

namespace Vellgate::Onboarding {

class SetInputActiveSequence final : public SingleFrameSequence {
public:
    SetInputActiveSequence(bool backgroundInputActive, bool foregroundInputActive)
        : _backgroundInputActive(backgroundInputActive), _foregroundInputActive(foregroundInputActive) {}
    void Setup(UI::Core::OnboardingReferences* references) override { _references = references; }
    bool backgroundInputActive() const { return _backgroundInputActive; }
    bool foregroundInputActive() const { return _foregroundInputActive; }
    void RunAction() override;
    void SetToEnd() override {}

private:
    bool _backgroundInputActive;
    bool _foregroundInputActive;
    UI::Core::OnboardingReferences* _references = nullptr;
};

} // namespace Vellgate::Onboarding
