/*
 * Runs the SDK start-up as a dependency check followed by OnDependenciesChecked, with all state in
 * static members shared by the process. InitAsync starts the check or joins the pending one, and
 * the continuation publishes the flags and clears the task. The mutex guards the SDK pointer and
 * the task, while the two flags are atomics so they can be read without it.
 */
#include "app/build/AnalyticsSdkInitializer.h"

#include "analytics/IAnalyticsSdkInitializer.h"
#include "app/build/BuildInformation.h"
#include "app/build/ISignatureProvider.h"
#include "app/root/Service.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"

#include <string>

namespace Vellgate::App::Build {

namespace {

// Adapts the static members to an interface. It has no state, so every view reports the same
// start-up.
class AnalyticsView final : public Analytics::IAnalyticsSdkInitializer {
public:
    std::shared_ptr<Engine::AppPlatformSdk> sdk() const override { return AnalyticsSdkInitializer::sdk(); }
    Engine::PlatformAction InitAsync() override { return AnalyticsSdkInitializer::InitAsync(); }
    bool initDone() const override { return AnalyticsSdkInitializer::initDone(); }
    bool canUse() const override { return AnalyticsSdkInitializer::canUse(); }
};

} // namespace

std::shared_ptr<Analytics::IAnalyticsSdkInitializer> AnalyticsSdkInitializer::analyticsView() {
    return std::make_shared<AnalyticsView>();
}

const std::shared_ptr<Core::Logging::Log>& AnalyticsSdkInitializer::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("AnalyticsSdkInitializer");
    return instance;
}

void AnalyticsSdkInitializer::SetSdk(std::shared_ptr<Engine::AppPlatformSdk> sdk) {
    std::lock_guard lock(_mutex);
    _sdk = std::move(sdk);
}

std::shared_ptr<Engine::AppPlatformSdk> AnalyticsSdkInitializer::sdk() {
    std::lock_guard lock(_mutex);
    return _sdk;
}

Engine::PlatformAction AnalyticsSdkInitializer::InitAsync() {
    std::lock_guard lock(_mutex);
    if (_initDone) return Engine::PlatformAction::FromResult(std::monostate{});
    if (_initTask) return *_initTask;
    if (!_sdk) throw Engine::InvalidOperationError("No app platform SDK is installed.");
    Engine::PlatformAction chained = _sdk->CheckAndFixDependenciesAsync().ContinueWith(&OnDependenciesChecked);
    // A check that finished inline has already run the continuation.
    if (!chained.isCompleted()) _initTask = chained;
    return chained;
}

void AnalyticsSdkInitializer::OnDependenciesChecked(const Engine::PlatformTask<Engine::DependencyStatus>& check) {
    if (check.isCanceled()) {
        std::lock_guard lock(_mutex);
        _initTask.reset();
        return;
    }
    // The SDK and Service are called without holding the lock: a thread
    // inside a Service resolution may be waiting in InitAsync meanwhile.
    if (check.isFaulted()) {
        log()->Error("Error initializing AnalyticsSdk: " + Engine::DescribeException(check.exception()));
    } else if (check.result() != Engine::DependencyStatus::Available) {
        log()->Error("Could not resolve all AnalyticsSdk dependencies: " +
                     std::string(Engine::DependencyStatusName(check.result())));
    } else if (const std::shared_ptr<Engine::AppPlatformSdk> platform = sdk()) {
        const bool exists = platform->defaultInstanceExists();
        // Stored before _initDone, so a reader that sees initDone() true also sees the final
        // canUse(). In between, canUse() can be true while the user properties are still being
        // set.
        _canUse = exists;
        if (exists) {
            try {
                SetUserProperties(*platform);
            } catch (...) {
                log()->Error("Error initializing AnalyticsSdk: " + Engine::DescribeException(std::current_exception()));
            }
        }
    }
    // Waits for InitAsync to have stored the task this continuation ends.
    std::lock_guard lock(_mutex);
    _initDone = true;
    _initTask.reset();
}

void AnalyticsSdkInitializer::SetUserProperties(Engine::AppPlatformSdk& sdk) {
    sdk.analytics().SetUserProperty("build_type", BuildInformation::buildType());
    const std::shared_ptr<ISignatureProvider> signatures = Root::Service::Get<ISignatureProvider>();
    const std::string signature = signatures ? signatures->packageSignature() : std::string();
    // A 44-character signature is sent as its first 36 characters; a shorter one is sent whole,
    // and an empty one sets no property.
    if (!signature.empty()) sdk.analytics().SetUserProperty("game_signature", signature.substr(0, MaxSignatureLength));
}

void AnalyticsSdkInitializer::ResetForTests() {
    std::lock_guard lock(_mutex);
    _sdk.reset();
    _initTask.reset();
    _initDone = false;
    _canUse = false;
}

} // namespace Vellgate::App::Build
