#pragma once
// The first application state: start-up loading. It changes to the menu
// in the first frame in which loading has reported completion. Least form:
// the loading issue adds the loading routine that reports it.

#include "app/states/AppState.h"
#include "engine/base/Subscription.h"

namespace Vellgate::App::States {

class AppLoadingState final : public AppState {
public:
    explicit AppLoadingState(IStateMachine<AppState>& machine) : AppState(machine) {}
    void OnEnter(AppState* oldState) override;
    void OnLeave(AppState* newState) override;
    void OnUpdate() override;

    // What the loading routine calls when it has finished.
    void ReportLoadingCompleted() { _loadingCompleted = true; }
    bool loadingCompleted() const { return _loadingCompleted; }
    // The loading routine's handler of language changes outlives the
    // routine; the state keeps it for the application's life.
    void KeepLanguageSubscription(Engine::Subscription subscription) {
        _languageSubscription = std::move(subscription);
    }

private:
    bool _loadingCompleted = false;
    Engine::Subscription _languageSubscription;
};

} // namespace Vellgate::App::States
