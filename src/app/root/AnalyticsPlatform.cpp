/*
 * Builds the analytics SDK objects over a shared journal and script and installs them in the
 * process-wide analytics, SDK initializer and advertising-id helper. The constructor installs the
 * app SDK first, because the providers take their view of it from the initializer. After that
 * DoUpdate polls the advertising-id lookups. The destructor undoes the global installs before the
 * members they refer to are released.
 */
#include "app/root/AnalyticsPlatform.h"

#include "analytics/AnalyticsProviders.h"
#include "analytics/AnalyticsRuntime.h"
#include "app/build/AnalyticsSdkInitializer.h"
#include "app/build/BuildInformation.h"
#include "app/root/StartupSettings.h"
#include "core/timing/StaticUpdater.h"
#include "core/util/AdvertisingInfo.h"
#include "core/util/AdvertisingInfoHelper.h"
#include "core/util/IAdvertisingIdClient.h"
#include "engine/loop/Time.h"
#include "engine/platform/AlternateStoreKit.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/EventAnalyticsSdk.h"
#include "engine/platform/GameAnalyticsSdk.h"
#include "engine/platform/MachineClock.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/TaskPool.h"

namespace Vellgate::App::Root {

namespace {

// The device's advertising identifier as the script gives it; read on the
// lookup's worker, recorded nowhere (the platform's own query, not an SDK).
class ScriptedAdvertisingIdClient final : public Core::Util::IAdvertisingIdClient {
public:
    explicit ScriptedAdvertisingIdClient(std::shared_ptr<Engine::PlatformScript> script) : _script(std::move(script)) {}
    int AttachCurrentThread() override { return 0; }
    Core::Util::AdvertisingInfo ReadAdvertisingInfo() override {
        Core::Util::AdvertisingInfo info;
        // Anything but a non-empty value answer leaves the identifier as a new AdvertisingInfo has
        // it.
        const auto answer = _script->Take(AnalyticsPlatform::AdvertisingIdCall);
        if (answer && answer->kind == Engine::PlatformAnswer::Kind::Value && !answer->text.empty())
            info.advertisingId = answer->text;
        return info;
    }
    void DetachCurrentThread() override {}

private:
    std::shared_ptr<Engine::PlatformScript> _script;
};

// Stand-ins record into the journal they refer to, so each keeps it alive.
template <class Sdk, class... Args>
std::shared_ptr<Sdk> Over(const std::shared_ptr<Engine::PlatformJournal>& journal, Args&&... args) {
    // The deleter holds the journal, so it outlives the SDK's destructor. Only the journal is held
    // this way: the script, worker and clock are plain references and must be kept alive by the
    // platform's members.
    return std::shared_ptr<Sdk>(new Sdk(*journal, std::forward<Args>(args)...), [journal](Sdk* sdk) { delete sdk; });
}

} // namespace

// Each part missing from the settings is replaced by a new one, so the three pointers are set from
// here on.
AnalyticsPlatform::AnalyticsPlatform(const StartupSettings& settings)
    : _journal(settings.analyticsJournal ? settings.analyticsJournal : std::make_shared<Engine::PlatformJournal>()),
      _script(settings.analyticsScript ? settings.analyticsScript : std::make_shared<Engine::PlatformScript>()),
      _clock(settings.deviceClock ? settings.deviceClock : std::make_shared<Engine::MachineClock>()) {
    _journal->SetFrameSource([] { return static_cast<std::int64_t>(Engine::Time::frameCount()); });
    if (!settings.analyticsJournalFile.empty()) _journal->StreamTo(settings.analyticsJournalFile);
    // An SDK that is already installed is kept; _sdkWorker and _ownSdk then stay null, which the
    // destructor checks for.
    if (!Build::AnalyticsSdkInitializer::sdk()) {
        _sdkWorker = std::make_shared<Engine::TaskPool>(1);
        _ownSdk = Over<Engine::AppPlatformSdk>(_journal, *_script, *_sdkWorker, *_clock);
        Build::AnalyticsSdkInitializer::SetSdk(_ownSdk);
    }
    Analytics::AnalyticsProviders providers;
    providers.eventSdk = Over<Engine::EventAnalyticsSdk>(_journal, *_script);
    providers.attribution = Over<Engine::AttributionSdk>(_journal);
    providers.gameAnalytics = Over<Engine::GameAnalyticsSdk>(_journal);
    providers.alternateStore = Over<Engine::AlternateStoreKit>(_journal);
    // Asked for after the block above, so an SDK made there is already in place.
    providers.appSdk = Build::AnalyticsSdkInitializer::analyticsView();
    providers.buildType = [] { return Build::BuildInformation::buildType(); };
    Analytics::AnalyticsRuntime::instance().Install(std::move(providers));
    Core::Util::AdvertisingInfoHelper::Configure(std::make_shared<ScriptedAdvertisingIdClient>(_script), nullptr);
    Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
}

AnalyticsPlatform::~AnalyticsPlatform() {
    // The providers go first, as the event SDK among them refers to the script this object holds.
    Analytics::AnalyticsRuntime::ResetForTests();
    // Pending lookups and their worker go before the script they read.
    Core::Util::AdvertisingInfoHelper::ResetForTests();
    // Compares identity, so an SDK that someone else has installed since is left in place.
    if (_ownSdk && Build::AnalyticsSdkInitializer::sdk() == _ownSdk) Build::AnalyticsSdkInitializer::ResetForTests();
    // The worker finishes the SDK's jobs before the SDK goes.
    if (_sdkWorker) _sdkWorker->Shutdown();
}

void AnalyticsPlatform::DoUpdate(float deltaTime) {
    (void)deltaTime;
    // The lookups run on a worker, so their results wait for this poll; the time step plays no
    // part.
    Core::Util::AdvertisingInfoHelper::Poll();
}

} // namespace Vellgate::App::Root
