#pragma once
// The platform's tracking-consent prompt stand-in. A request is recorded
// ("TrackingConsent.RequestAuthorization") and completes on the executor
// (the game's runs its jobs in the next frame) with the status name the
// script entry of that name gives: "NOT_DETERMINED", "RESTRICTED",
// "DENIED" or "AUTHORIZED" ("AUTHORIZED" when nothing is queued; a failure
// or cancellation answers "DENIED", as a prompt the system refused).
// status() is the last completed answer, "NOT_DETERMINED" before any. The
// journal, script and executor must outlive the jobs posted.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {

class IExecutor;
class PlatformJournal;
class PlatformScript;

class TrackingConsentPrompt {
public:
    TrackingConsentPrompt(PlatformJournal& journal, PlatformScript& script, IExecutor& executor);

    void RequestAuthorization(std::function<void(const std::string& status)> onCompleted);
    std::string status() const;

private:
    PlatformJournal* _journal;
    PlatformScript* _script;
    IExecutor* _executor;
    struct State {
        mutable std::mutex mutex;
        std::string status = "NOT_DETERMINED";
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
