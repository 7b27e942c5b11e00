#pragma once
// A tutorial: an ordered list of steps that the UI system plays in its
// onboarding view. Its run deals with the steps in order: a single-frame
// step acts at once (also after a forced finish), a parallel step is
// started on the global routine runner and left running, any other step is
// waited for, or, once the sequence is finished early, set to its end
// without running. Only non-parallel steps cost frames.
//
// ForceFinish ends the awaited step (its SetToEnd) and marks the rest to
// be ended in the same pass once that step's routine has ended; a step
// whose SetToEnd does nothing (a delay) holds the sequence until it runs
// out. A single-frame step is never the one ended: it acts once, also
// when its own action asks for the finish. A new play clears the mark, so
// a finish asked while the sequence is still queued is undone when it
// starts. The same object may be played again; steps keep their own state
// between plays.

#include "ui/core/IOnboardingSequence.h"

#include <memory>
#include <vector>

namespace Vellgate::Onboarding {

class AbstractSequence;

class OnboardingSequence : public UI::Core::IOnboardingSequence {
public:
    explicit OnboardingSequence(std::vector<std::shared_ptr<AbstractSequence>> sequences);
    ~OnboardingSequence() override;

    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void OnFinished() override {}
    void ForceFinish() override;
    bool isRunning() const override { return _isRunning; }

    const std::vector<std::shared_ptr<AbstractSequence>>& sequences() const { return _sequences; }
    AbstractSequence* activeSequence() const { return _activeSequence; }

private:
    std::vector<std::shared_ptr<AbstractSequence>> _sequences;
    AbstractSequence* _activeSequence = nullptr;
    bool _isRunning = false;
    bool _forceFinish = false;
};

} // namespace Vellgate::Onboarding
