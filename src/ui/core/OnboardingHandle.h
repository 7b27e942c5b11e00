#pragma once
// The caller's view of one queued onboarding sequence: Queued until the UI
// system starts it, Playing while it runs, Done after it.
//
// Events: onFinished() once, when the state becomes Done.

#include "engine/base/Event.h"

#include <memory>

namespace Vellgate::UI::Core {

class IOnboardingSequence;

class OnboardingHandle {
public:
    enum class PlaybackState { Queued = 0, Playing = 1, Done = 2 };

    explicit OnboardingHandle(std::shared_ptr<IOnboardingSequence> sequence);

    PlaybackState state() const { return _state; }
    // Set by the UI system's onboarding routine.
    void setState(PlaybackState value);
    const std::shared_ptr<IOnboardingSequence>& sequence() const { return _sequence; }
    bool isRunning() const;
    // Forces the sequence to finish unless it is done.
    void Finish();
    Engine::EventView<> onFinished() { return _onFinished.view(); }

private:
    std::shared_ptr<IOnboardingSequence> _sequence;
    PlaybackState _state = PlaybackState::Queued;
    Engine::Event<> _onFinished;
};

} // namespace Vellgate::UI::Core
