/*
 * Tracks a queued sequence's playback state and publishes the finished event on the change to
 * Done.
 */
#include "ui/core/OnboardingHandle.h"

#include "ui/core/IOnboardingSequence.h"

namespace Vellgate::UI::Core {

OnboardingHandle::OnboardingHandle(std::shared_ptr<IOnboardingSequence> sequence) : _sequence(std::move(sequence)) {}

void OnboardingHandle::setState(PlaybackState value) {
    if (_state == value) return;
    _state = value;
    if (value == PlaybackState::Done) _onFinished.Publish();
}

bool OnboardingHandle::isRunning() const { return _sequence && _sequence->isRunning(); }

void OnboardingHandle::Finish() {
    // Does not set Done itself; the event waits for setState.
    if (_state != PlaybackState::Done && _sequence) _sequence->ForceFinish();
}

} // namespace Vellgate::UI::Core
