#pragma once
// The analytics SDKs of this build: the stand-ins of the event analytics,
// attribution, game analytics and alternative-store SDKs over one journal
// and one script, the app platform SDK (its start-up on a worker of its own)
// unless one is installed already, and the device's advertising id read
// from the script ("AdvertisingId.read": the identifier; nothing queued:
// the device has none). The composition root makes one at start-up and
// installs it into the analytics; the advertising-id lookups are delivered
// once a frame through the central updater.
//
// The journal stamps its calls with the frame count; with a journal file in
// the start-up settings every call is written there too. Nothing leaves the
// machine. Destroying it uninstalls what it installed.
//
// Fails: IOError when the journal file cannot be opened.

#include "core/timing/IUpdate.h"

#include <memory>

namespace Engine {
class AppPlatformSdk;
class IClock;
class PlatformJournal;
class PlatformScript;
class TaskPool;
} // namespace Engine

namespace Vellgate::App::Root {

struct StartupSettings;

class AnalyticsPlatform final : public Core::Timing::IUpdate {
public:
    static constexpr const char* AdvertisingIdCall = "AdvertisingId.read";

    explicit AnalyticsPlatform(const StartupSettings& settings);
    ~AnalyticsPlatform() override;
    AnalyticsPlatform(const AnalyticsPlatform&) = delete;
    AnalyticsPlatform& operator=(const AnalyticsPlatform&) = delete;

    // Whether this is the app platform SDK it made (rather than one a test
    // installed).
    bool madeSdk(const Engine::AppPlatformSdk& sdk) const { return _ownSdk.get() == &sdk; }

    void DoUpdate(float deltaTime) override;

private:
    std::shared_ptr<Engine::PlatformJournal> _journal;
    std::shared_ptr<Engine::PlatformScript> _script;
    std::shared_ptr<Engine::IClock> _clock;
    std::shared_ptr<Engine::TaskPool> _sdkWorker;
    std::shared_ptr<Engine::AppPlatformSdk> _ownSdk;
};

} // namespace Vellgate::App::Root
