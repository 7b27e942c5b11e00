#include "analytics/AnalyticsInitializer.h"
#include "analytics/ApplicationAnalytics.h"
#include "app/build/ISignatureProvider.h"
#include "app/device/PerformanceHelper.h"
#include "app/device/RunSignals.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/root/BindingHelpers.h"
#include "app/root/StartupSettings.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/StateMachineBehaviour.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/IDeviceUtility.h"
#include "core/injection/Resolver.h"
#include "core/timing/MainThreadDispatcher.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "level/LoadedCityProvider.h"
#include "level/art/UpdateSpecificData.h"
#include "level/art/UpdateSpecificDataContainer.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/IAdSystem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"

namespace Vellgate::App::Root {

using Core::Injection::Resolver;
using namespace Bindings;

// Application frame and data holders.
void BindingCatalogue::BindApplicationFrame(Resolver& r, const BindingContext& context) {
    // 1. factory -> IStateMachine<AppState>: the application state machine of the state-machine host ...
    r.ResultOf([] {
         auto* host = Engine::SceneObject::FindObjectOfType<States::StateMachineBehaviour>(true);
         if (!host) throw Engine::InvalidOperationError("Tried to use IStateMachine before it has been loaded");
         return Unowned<Core::States::IStateMachine<States::AppState>>(&host->stateMachine(), host);
     }).ResolvesOwnType();
    // 2. factory -> AppLoadingStatePayload (own type): the main data container's loadingPayload, the ...
    r.ResultOf([] {
         return Unowned(MainData("Tried to use AppLoadingStatePayload before it has been loaded").loadingPayload);
     }).ResolvesOwnType();
    // 3. factory -> AppGameOverStatePayload (own type): the main data container's gameOverPayload; no ...
    r.ResultOf([] {
         return Unowned(MainData("Tried to use AppGameOverStatePayload before it has been loaded").gameOverPayload);
     }).ResolvesOwnType();
    // 4. factory -> UpdateSpecificData (own type): the per-release data container's updateSpecificData; ...
    r.ResultOf([] {
         auto* holder = Engine::SceneObject::FindObjectOfType<Level::Art::UpdateSpecificDataContainer>(true);
         if (!holder) throw Engine::InvalidOperationError("Tried to use UpdateSpecificData before it has been loaded");
         return Unowned(holder->updateSpecificData());
     }).ResolvesOwnType();
    // 5. constant -> LoadedCityProvider (own type): the function GetLoadedCity.
    r.Constant<Level::LoadedCityProvider>(Level::LoadedCityProvider(context.loadedCity)).ResolvesOwnType();
    // 6. MainThreadDispatcher -> IDispatcher.
    r.ResultOf([] {
         return std::make_shared<Core::Timing::MainThreadDispatcher>();
     }).Resolves<Core::Timing::IDispatcher>();
    // 7. AnalyticsInitializer -> IAnalyticsInitializer; ChangeableUserData argument: save game user.
    r.ResultOf([](std::shared_ptr<Persistence::Save::ISaveGame> save, std::shared_ptr<Shop::IAdSystem> adSystem,
                  std::shared_ptr<Build::ISignatureProvider> signatures,
                  std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings) {
         // The user record lives as long as the save game that holds it.
         std::shared_ptr<Analytics::IAnalyticsUserIdStore> user(save, &save->user());
         return std::make_shared<Analytics::AnalyticsInitializer>(std::move(user), std::move(adSystem),
                                                                  std::move(signatures), std::move(onlineSettings));
     }).Resolves<Analytics::IAnalyticsInitializer>();
    // 8. ApplicationAnalytics -> own type; the view on top comes from the UI system once it is bound.
    //   Real time is the start-up settings' clock when they bring one (tests and the headless run).
    std::function<double()> realtime = context.settings ? context.settings->realtimeSinceStartup : nullptr;
    if (!realtime) realtime = [] { return Engine::Time::realtimeSinceStartupAsDouble(); };
    r.ResultOf([&r, realtime] {
         return std::make_shared<Analytics::ApplicationAnalytics>(
             [&r]() -> std::string {
                 if (!r.HasBinding<UI::Core::IUISystem>()) return {};
                 const auto ui = r.Get<UI::Core::IUISystem>();
                 if (const auto* popup = ui->currentPopup()) return popup->sceneObject()->name();
                 if (const auto* screen = ui->currentScreen()) return screen->sceneObject()->name();
                 return {};
             },
             realtime);
     }).ResolvesOwnType();
    // 9. factory -> IDeviceLocaleProvider (own type): the bound IDeviceUtility itself; every device ...
    r.ResultOf([](std::shared_ptr<Core::App::IDeviceUtility> device) {
         return std::dynamic_pointer_cast<Core::App::IDeviceLocaleProvider>(device);
     }).ResolvesOwnType();
    // The run and state events the device services follow.
    r.ResultOf([](std::shared_ptr<Core::States::IStateMachine<States::AppState>> machine) {
         return std::make_shared<Device::RunSignals>(std::move(machine));
     }).Resolves<Device::IRunSignals>();
    // 10. PerformanceHelper -> IPerformanceHelper.
    r.ResultOf([](std::shared_ptr<Device::IRunSignals> runs) {
         auto* created = new Device::PerformanceHelper(*runs);
         return std::shared_ptr<Device::IPerformanceHelper>(created,
                                                            [runs](Device::IPerformanceHelper* p) { delete p; });
     }).Resolves<Device::IPerformanceHelper>();
}

} // namespace Vellgate::App::Root
