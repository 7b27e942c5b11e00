/*
 * Spreads start-up over construction, entry and the frame updates, joined by one completion flag.
 * The flag is set by the callback that the loader's PrepareRun hands to PreloadGameLevel; that
 * callback changes no state itself, and OnUpdate makes the change when it next sees the flag.
 */
#include "app/states/AppLoadingState.h"

#include "app/build/AnalyticsSdkInitializer.h"
#include "app/build/BuildInformation.h"
#include "app/build/ISignatureProvider.h"
#include "app/root/Service.h"
#include "app/states/AppLoadingStateLoader.h"
#include "app/states/AppMenuState.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/platform/AppPlatformSdk.h"

namespace Vellgate::App::States {

AppLoadingState::AppLoadingState(IStateMachine<AppState>& machine) : AppState(machine) {
    std::shared_ptr<Engine::AppPlatformSdk> sdk = Build::AnalyticsSdkInitializer::sdk();
    if (sdk) {
        sdk->crashReporter().SetCustomKey("BuildType", Build::BuildInformation::buildType());
        if (std::string flavor = Build::BuildInformation::buildFlavor(); !flavor.empty())
            sdk->crashReporter().SetCustomKey("BuildFlavor", std::move(flavor));
    }
    // Quality defaults: the engine has no frame-rate cap, v-sync, anti-
    // aliasing or screen-sleep settings yet (no window back end); the time
    // scale is the one that exists.
    Engine::Time::setTimeScale(1.0f);
    if (sdk) {
        const std::string& signature = Root::Service::Get<Build::ISignatureProvider>()->packageSignature();
        if (!signature.empty()) sdk->crashReporter().SetCustomKey("PackageSignature", signature);
    }
}

void AppLoadingState::OnEnter(AppState* oldState) {
    (void)oldState;
    // The loader keeps plain pointers to this state and the machine, so both must outlive the
    // routine and its completion callback.
    auto loader = std::make_shared<AppLoadingStateLoader>(*this, machine());
    Core::App::RoutineUtil::StartRoutine(AppLoadingStateLoader::Load(std::move(loader)));
}

void AppLoadingState::OnLeave(AppState* newState) { (void)newState; }

void AppLoadingState::OnUpdate() {
    // Nothing resets the flag: on a second entry Load returns at its own check and this line
    // changes to the menu again.
    if (_loadingCompleted) machine().ChangeState<AppMenuState>();
}

} // namespace Vellgate::App::States
