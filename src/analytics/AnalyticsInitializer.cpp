/*
 * Brings the analytics providers up in two stages that meet at the stored user id. Initialize gets
 * the id and then starts event analytics; LateInitialize starts the rest, or parks the age gate in
 * _gateWaitingForUserId until the id lookup answers. Whichever of the lookup and the gate comes
 * second triggers StartLateProviders. The id lives in the user save, and both stages read it from
 * there.
 */
#include "analytics/AnalyticsInitializer.h"

#include "analytics/AnalyticsRuntime.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/EventSdkAnalytics.h"
#include "analytics/GameMetricsInitializer.h"
#include "analytics/IAdSystemStart.h"
#include "analytics/IAnalyticsSdkInitializer.h"
#include "analytics/IAnalyticsUserIdStore.h"
#include "analytics/IPackageSignatureSource.h"
#include "core/logging/Log.h"
#include "core/util/AnalyticsUtil.h"
#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IAgeGate.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"

namespace Vellgate::Analytics {

namespace {

// Runs one start-up step; a failure is logged and the next step runs.
template <class Step>
void Guarded(const Core::Logging::Log& log, std::string_view what, Step step) {
    try {
        step();
    } catch (...) {
        log.Error(std::string(what) + ": " + Engine::DescribeException(std::current_exception()));
    }
}

} // namespace

AnalyticsInitializer::AnalyticsInitializer(
    std::shared_ptr<IAnalyticsUserIdStore> userSave, std::shared_ptr<IAdSystemStart> adSystem,
    std::shared_ptr<IPackageSignatureSource> signatureProvider,
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings)
    : _userSave(std::move(userSave)), _adSystem(std::move(adSystem)), _signatureProvider(std::move(signatureProvider)),
      _onlineSettings(std::move(onlineSettings)), _log(Core::Logging::Log::Create("AnalyticsInitializer")) {
    // Only the user save is mandatory, since every stage reads the id through it. A null ad system
    // or signature source just skips its step.
    if (!_userSave) throw Engine::ArgumentNullError("userSave");
}

// The lookup callback shares this flag through its own shared_ptr, so it can still read false here
// after the object's memory is gone.
AnalyticsInitializer::~AnalyticsInitializer() { *_alive = false; }

const std::string& AnalyticsInitializer::userId() const { return _userSave->analyticsUserId(); }

void AnalyticsInitializer::Initialize() {
    InitUserId([this] { EarlyInit(); });
}

void AnalyticsInitializer::InitUserId(std::function<void()> completion) {
    // Shared by the immediate and the looked-up path. The completion runs first, so event
    // analytics is started before any provider that waited for the gate. The exchange clears the
    // waiting gate, so running this again cannot start the late providers twice.
    auto finish = [this, completion = std::move(completion)] {
        if (completion) Guarded(*_log, "Could not start event analytics", completion);
        if (Online::IAgeGate* gate = std::exchange(_gateWaitingForUserId, nullptr)) StartLateProviders(*gate);
    };
    if (!_userSave->analyticsUserId().empty()) {
        finish();
        return;
    }
    // The guard covers the lookup call itself. When the answer comes in a later frame, the
    // callback runs outside it, and finish guards the completion on its own.
    Guarded(*_log, "Could not look the analytics user id up", [&] {
        Core::Util::AnalyticsUtil::TryGetUserId([this, alive = _alive, finish](const std::string& id) {
            if (!*alive) return;
            // Kept for good: an id stored meanwhile stays.
            if (_userSave->analyticsUserId().empty()) _userSave->setAnalyticsUserId(id);
            finish();
        });
    });
}

void AnalyticsInitializer::EarlyInit() {
    std::optional<std::string> signature;
    // When reading fails or there is no source, signature stays nullopt and event analytics is
    // still started, without one.
    Guarded(*_log, "Could not read the package signature", [&] {
        if (_signatureProvider) signature = _signatureProvider->packageSignature();
    });
    EventSdkAnalytics::Init(userId(), signature);
}

void AnalyticsInitializer::LateInitialize(Online::IAgeGate& ageGate) {
    if (_lateInitializeCalled) {
        // The providers' queues flush once; a second start would fail there.
        _log->Error("LateInitialize was called again in this launch; the providers have been started already.");
        return;
    }
    // Set before the id check, so a second call is refused even while the first gate is still
    // waiting for the id.
    _lateInitializeCalled = true;
    if (userId().empty()) {
        // Only the address is kept, so the gate has to outlive the wait for the id.
        _gateWaitingForUserId = &ageGate;
        return;
    }
    StartLateProviders(ageGate);
}

void AnalyticsInitializer::StartLateProviders(Online::IAgeGate& ageGate) {
    // A copy, because userId() returns a reference into the save while the continuation below may
    // run later and on another thread.
    const std::string id = userId();
    AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
    Guarded(*_log, "Could not wait for the app platform SDK", [&] {
        std::shared_ptr<IAnalyticsSdkInitializer> appSdk = runtime.providers().appSdk;
        if (!appSdk) return;
        // Runs where the start-up finishes, possibly on a worker: it holds
        // its own copies and touches only the app SDK and its crash reporter.
        // The SDK's own start-up task keeps this continuation, so it holds
        // the SDK weakly (a strong hold is a cycle).
        (void)appSdk->InitAsync().ContinueWith([weakSdk = std::weak_ptr<IAnalyticsSdkInitializer>(appSdk), id,
                                                buildType = runtime.buildType()](const Engine::PlatformAction&) {
            const std::shared_ptr<IAnalyticsSdkInitializer> appSdk = weakSdk.lock();
            if (!appSdk) return;
            const std::shared_ptr<Engine::AppPlatformSdk> sdk = appSdk->sdk();
            if (!sdk) return;
            sdk->analytics().SetUserId(id);
            sdk->crashReporter().SetCustomKey(std::string(BuildType), buildType);
        });
    });
    AttributionAnalytics::Init(id, _onlineSettings, ageGate);
    GameMetricsInitializer::Init(id, ageGate);
    Guarded(*_log, "Could not start the ad system", [&] {
        // Both answers must be yes: a player who accepted targeted ads but has tracking refused by
        // the platform gives false. Age and adulthood go along separately.
        const bool targetedAdsAllowed =
            ageGate.targetedAdsAllowed() && ageGate.appTrackingTransparencyAllowTargetedAds();
        if (_adSystem) _adSystem->Init(id, targetedAdsAllowed, ageGate.isUserAdult(), ageGate.userAge());
    });
}

void AnalyticsInitializer::Reflect(Engine::TypeBuilder<AnalyticsInitializer>& t) {
    t.Name("AnalyticsInitializer").Implements<IAnalyticsInitializer>();
}

} // namespace Vellgate::Analytics
