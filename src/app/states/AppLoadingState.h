#pragma once
// The first application state: start-up loading. Its constructor applies
// the engine's start-up defaults and the crash-report metadata ("BuildType",
// "BuildFlavor" and, when the package has one, "PackageSignature"); its
// entry starts the loading routine (AppLoadingStateLoader) on the global
// runner. It changes to the menu in the first frame in which loading has
// reported completion.
//
// The crash-report metadata goes to the platform SDK installed for the
// analytics start-up; without one there is no crash reporter to tell.

#include "app/states/AppState.h"
#include "engine/base/Subscription.h"

#include <vector>

namespace Vellgate::App::States {

class AppLoadingState final : public AppState {
public:
    explicit AppLoadingState(IStateMachine<AppState>& machine);
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;
    void OnUpdate() override;

    // What the loading routine calls when it has finished.
    void ReportLoadingCompleted() { _loadingCompleted = true; }
    bool loadingCompleted() const { return _loadingCompleted; }
    // The loading routine's handlers outlive the routine; the state keeps
    // them for the application's life.
    void KeepSubscription(Engine::Subscription subscription) { _kept.push_back(std::move(subscription)); }

private:
    bool _loadingCompleted = false;
    std::vector<Engine::Subscription> _kept;
};

} // namespace Vellgate::App::States
