/*
 * Plays a consent prompt from a script: a request is journalled, and a posted job later picks the
 * status, stores it and then calls the callback.
 */
#include "engine/platform/TrackingConsentPrompt.h"

#include "engine/platform/IExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

namespace Engine {

TrackingConsentPrompt::TrackingConsentPrompt(PlatformJournal& journal, PlatformScript& script, IExecutor& executor)
    : _journal(&journal), _script(&script), _executor(&executor) {}

void TrackingConsentPrompt::RequestAuthorization(std::function<void(const std::string& status)> onCompleted) {
    _journal->Record("TrackingConsent.RequestAuthorization");
    // The job shares ownership of the state, so it can still store its answer after the prompt
    // object is destroyed.
    _executor->Post([state = _state, script = _script, onCompleted = std::move(onCompleted)] {
        const PlatformAnswer answer =
            script->Take("TrackingConsent.RequestAuthorization").value_or(PlatformAnswer::Value("AUTHORIZED"));
        const std::string status = answer.kind == PlatformAnswer::Kind::Value ? answer.text : "DENIED";
        {
            // The lock ends before the callback runs, because a callback that calls status() would
            // otherwise lock the same mutex twice.
            std::lock_guard lock(state->mutex);
            state->status = status;
        }
        if (onCompleted) onCompleted(status);
    });
}

std::string TrackingConsentPrompt::status() const {
    std::lock_guard lock(_state->mutex);
    return _state->status;
}

} // namespace Engine
