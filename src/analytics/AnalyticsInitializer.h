#pragma once
// Starts the analytics providers in two stages.
//
// Initialize (the loading state, once): makes sure the user save holds the
// analytics user id (InitUserId: on a first launch the advertising-id
// lookup answers on the main thread a frame or more later; the id is
// stored before any provider starts; later launches look nothing up), then
// EarlyInit starts the event analytics SDK with it and the package
// signature.
//
// LateInitialize (the age gate, once per launch when the gate is
// complete): the app analytics user id and the crash key "build_type" once
// the app platform SDK's start-up has finished (on the thread that
// finished it), then at once and in this order the attribution SDK (unless
// the kill switch is on), the game analytics SDK (adults only) and the ad
// system with the consent answers. A gate completed before the user id is
// known waits for it; a second LateInitialize is logged and ignored.
//
// Nothing throws into the caller: each step logs its failure and the next
// one still runs. Main thread only.

#include "analytics/IAnalyticsInitializer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::Analytics {

class IAdSystemStart;
class IAnalyticsUserIdStore;
class IPackageSignatureSource;

class AnalyticsInitializer final : public IAnalyticsInitializer {
public:
    static constexpr std::string_view BuildType = "build_type";

    AnalyticsInitializer(std::shared_ptr<IAnalyticsUserIdStore> userSave, std::shared_ptr<IAdSystemStart> adSystem,
                         std::shared_ptr<IPackageSignatureSource> signatureProvider,
                         std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings);
    ~AnalyticsInitializer() override;

    void Initialize() override;
    void LateInitialize(Online::IAgeGate& ageGate) override;

    // Runs completion once the save holds a user id (at once when it does).
    void InitUserId(std::function<void()> completion);
    void EarlyInit();

    const std::string& userId() const;

    static void Reflect(Engine::TypeBuilder<AnalyticsInitializer>& t);

private:
    void StartLateProviders(Online::IAgeGate& ageGate);

    std::shared_ptr<IAnalyticsUserIdStore> _userSave;
    std::shared_ptr<IAdSystemStart> _adSystem;
    std::shared_ptr<IPackageSignatureSource> _signatureProvider;
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> _onlineSettings;
    std::shared_ptr<Core::Logging::Log> _log;
    // Lets a lookup answering after this object has gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _lateInitializeCalled = false;
    Online::IAgeGate* _gateWaitingForUserId = nullptr;
};

} // namespace Vellgate::Analytics
