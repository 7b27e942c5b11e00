/*
 * Answers the remote configuration interface by asking AnalyticsSdkInitializer afresh on each
 * call, so the class keeps no state and shares one setup with analytics.
 */
#include "app/root/AppPlatformRemoteConfigSdk.h"

#include "app/build/AnalyticsSdkInitializer.h"
#include "app/root/AnalyticsPlatform.h"
#include "app/root/Bootstrapper.h"
#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"

namespace Vellgate::App::Root {

bool AppPlatformRemoteConfigSdk::isInstalled() const {
    const std::shared_ptr<Engine::AppPlatformSdk> sdk = Build::AnalyticsSdkInitializer::sdk();
    const AnalyticsPlatform* desktop = Bootstrapper::analyticsPlatform();
    // The null test comes first because madeSdk takes a dereferenced pointer; without an analytics
    // platform, a non-null SDK counts as installed.
    return sdk && !(desktop && desktop->madeSdk(*sdk));
}

bool AppPlatformRemoteConfigSdk::initDone() const { return Build::AnalyticsSdkInitializer::initDone(); }

Engine::PlatformAction AppPlatformRemoteConfigSdk::InitAsync() { return Build::AnalyticsSdkInitializer::InitAsync(); }

bool AppPlatformRemoteConfigSdk::canUse() const { return Build::AnalyticsSdkInitializer::canUse(); }

Engine::RemoteConfig& AppPlatformRemoteConfigSdk::remoteConfig() {
    auto sdk = Build::AnalyticsSdkInitializer::sdk();
    // Tests only for null, so an SDK that isInstalled() rejects still gets past this check.
    if (!sdk) throw Engine::InvalidOperationError("No app platform SDK is installed.");
    return sdk->remoteConfig();
}

} // namespace Vellgate::App::Root
