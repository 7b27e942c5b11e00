#pragma once
// The work of the loading state (AppLoadingState): made when the state
// is entered, its Load routine sets the UI system up, waits for the UI root's
// Init routine, then brings the services that must exist before the menu into
// being in a fixed order, reporting loading progress (0.1337, 0.31415927,
// 0.31415927, 0.42, 0.666, 0.8, 1) and one checkpoint per step, then
// prepares the first normal run; when level generation reports its first
// pass finished it tells the loading state, which changes to the menu.
//
// Steps whose service has not been built yet record their checkpoint and
// do nothing else, so the order and the checkpoints stay fixed while the
// services arrive.
//
// Fails: nothing is caught; a service that cannot be created ends the
// routine with the container's error (the exception policy then ends the
// application). A missing loading screen only disables progress.

#include "engine/routines/Routine.h"

#include <memory>
#include <span>
#include <string_view>

namespace Vellgate::App::Build {
class ILoadingStats;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class LoadingScreen;
}

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::App::States {

class AppLoadingState;
class AppState;
using Core::States::IStateMachine;

class AppLoadingStateLoader {
public:
    struct Step {
        std::string_view checkpoint;
        void (*run)(AppLoadingStateLoader& loader);
        // The value then passed to SetLoadProgress; negative: none.
        float progress;
    };

    AppLoadingStateLoader(AppLoadingState& state, IStateMachine<AppState>& machine);

    // The routine; it keeps the loader alive while it runs.
    static Engine::Routine Load(std::shared_ptr<AppLoadingStateLoader> loader);
    // The fixed table of the loading step.
    static std::span<const Step> Steps();

    void SetLoadProgress(float progress);
    // The localised short time units of MiscExtensions and the distance
    // format of NumberExtensions, from the current language's texts.
    static void SetLocalization(const Localization::IStrings& strings);
    Engine::Routine InitializeInGameAds();
    // Hands the UI system its resources, root and outer services, then runs
    // the root's Init.
    static Engine::Routine InitializeUI();

    UI::Core::LoadingScreen* loadingScreen() const { return _loadingScreen; }
    AppLoadingState& state() const { return *_state; }

private:
    void RunSteps();
    void PrepareRun();

    AppLoadingState* _state;
    IStateMachine<AppState>* _machine;
    UI::Core::LoadingScreen* _loadingScreen = nullptr;
    std::shared_ptr<Build::ILoadingStats> _stats;
};

} // namespace Vellgate::App::States
