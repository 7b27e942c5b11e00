/*
 * Wires the menu's views to the services by passing callbacks to the views' static InitializeType
 * functions. Install looks up no service itself. The lookups sit inside the callbacks and run
 * again on each call, so the order in which Install and the service bindings run does not matter
 * to the callbacks. No callback keeps a service pointer between calls; what the closures do keep
 * is the application version and the offline flag. Each one has an answer for a missing service:
 * null, a neutral value, or doing nothing.
 */
#include "app/root/StatusBarSources.h"

#include "analytics/IUIAnalytics.h"
#include "app/device/QualityService.h"
#include "app/device/SafeAreaHelper.h"
#include "app/root/Service.h"
#include "crew/ITalentService.h"
#include "economy/IDailyGoalsService.h"
#include "economy/IEnergyService.h"
#include "economy/Wallet.h"
#include "economy/records/ICurrencyKinds.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IMultiplierService.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/EnergyToolTipText.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/PiggyBankSideSlideIn.h"
#include "ui/menu/SimpleBriefHelper.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/menu/StatusLabelEnergy.h"
#include "ui/menu/StatusLabelScoreMultiplier.h"
#include "ui/menu/StatusLabelScoreTokens.h"
#include "ui/menu/StatusLabelTalentPoints.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/menu/TapToPlayHand.h"

#include <exception>
#include <memory>
#include <string>

namespace Vellgate::App::Root {

namespace {
// The bound service, or null while there is none.
template <class T>
std::shared_ptr<T> Find() {
    // Whatever std::exception Get raises ends here as null, so a caller cannot tell an unbound
    // service from one whose lookup failed for another reason. Exceptions of other types pass
    // through.
    try {
        return Service::Get<T>();
    } catch (const std::exception&) {
        return nullptr;
    }
}
// Any change of the wallet reaches handler (nothing without a wallet).
Engine::Subscription WalletChanged(std::function<void()> handler) {
    std::shared_ptr<Economy::Wallet> wallet = Find<Economy::Wallet>();
    // The empty subscription is final: a wallet bound after this call is not picked up until the
    // caller subscribes again.
    if (!wallet) return {};
    // The event's string argument is dropped, so handler has to read the current amounts again
    // rather than learn from the call what changed.
    return wallet->onChanged().Subscribe([handler = std::move(handler)](const std::string&) { handler(); });
}
} // namespace

// The version is taken by value because it is moved into a closure that outlives this call. The
// offline flag is copied too, so a later change of mode has no effect until Install runs again.
void StatusBarSources::Install(std::string applicationVersion, bool offline) {
    UI::Menu::StatusBar::InitializeType(
        WalletChanged,
        [] {
            std::shared_ptr<Device::SafeAreaHelper> helper = Find<Device::SafeAreaHelper>();
            if (!helper) return UI::Core::SafeAreaUtility::Insets{};
            // The braces fill Insets by position, top before bottom.
            return UI::Core::SafeAreaUtility::Insets{helper->safeAreaInsets().top(), helper->safeAreaInsets().bottom()};
        },
        [] { return Find<Analytics::IUIAnalytics>(); });
    // The lookup asks for the concrete Wallet, as WalletChanged does, and then converts the
    // pointer to the interface. A null pointer stays null through the conversion.
    UI::Menu::StatusLabelCurrency::InitializeType(
        [] { return std::shared_ptr<Economy::IWallet>(Find<Economy::Wallet>()); },
        [] { return Find<Economy::ICurrencyKinds>(); });
    // The service is found as IEnergyService but handed over as IEnergyAmounts, which is as much
    // of it as the label gets to see.
    UI::Menu::StatusLabelEnergy::InitializeType(
        [] { return std::shared_ptr<Economy::IEnergyAmounts>(Find<Economy::IEnergyService>()); });
    UI::Menu::EnergyToolTipText::InitializeType(
        [] { return std::shared_ptr<Economy::IEnergyAmounts>(Find<Economy::IEnergyService>()); },
        [] {
            std::shared_ptr<Economy::IEnergyService> energy = Find<Economy::IEnergyService>();
            // Without the energy service the tooltip gets a default TimeSpan.
            return energy ? energy->regenerationTimeRemaining() : Engine::TimeSpan();
        });
    UI::Menu::EnergyPlayButtonController::InitializeType(
        [] { return std::shared_ptr<Economy::IEnergyAmounts>(Find<Economy::IEnergyService>()); }, WalletChanged);
    UI::Menu::TapToPlayHand::InitializeType([] {
        std::shared_ptr<Persistence::Save::ISaveGame> save = Find<Persistence::Save::ISaveGame>();
        // A missing save counts as 0 runs, which the hint cannot tell from a player who has not
        // run yet.
        return save ? save->stats().totalRuns() : 0;
    });
    UI::Menu::SimpleBriefHelper::InitializeType([] { return Find<UI::Menu::IBriefPoster>(); },
                                                [] { return Find<Localization::IStrings>(); });
    UI::Menu::StatusLabelTalentPoints::InitializeType([] { return Find<Crew::ITalentService>(); });
    UI::Menu::TalentPointSlideIn::InitializeType([] { return Find<Crew::ITalentService>(); });
    UI::Menu::PiggyBankSideSlideIn::InitializeType([] { return Find<LiveOps::Progression::IPiggyBankService>(); });
    UI::Menu::StatusLabelScoreMultiplier::InitializeType([] {
        std::shared_ptr<Run::IMultiplierService> multiplier = Find<Run::IMultiplierService>();
        // 1 is the neutral factor: a score of 500 shown with it stays 500.
        return multiplier ? multiplier->scoreMultiplier() : 1.0f;
    });
    UI::Menu::StatusLabelScoreTokens::InitializeType(
        [] {
            std::shared_ptr<Run::IMultiplierService> multiplier = Find<Run::IMultiplierService>();
            // This count and the one for the next level come from separate lookups. Without the
            // service both are 0.
            return multiplier ? multiplier->scoreMultiplierTokens() : 0;
        },
        [] {
            std::shared_ptr<Run::IMultiplierService> multiplier = Find<Run::IMultiplierService>();
            return multiplier ? multiplier->scoreMultiplierTokensForNextLevel() : 0;
        });
    UI::Menu::ScrollSnapBase::InitializeType(
        [] {
            std::shared_ptr<Device::QualityService> quality = Find<Device::QualityService>();
            // With no quality service the strip is told that high quality is on.
            return quality ? quality->highQualityGraphics() : true;
        },
        [] { return Find<Analytics::IUIAnalytics>(); });
    // The first callback spells out its return type because it returns nullptr on one path and a
    // shared pointer on the other, from which the compiler could not deduce a single type.
    UI::Menu::MainScreen::InitializeType(
        [offline]() -> std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> {
            if (offline) return nullptr; // an offline session downloads nothing
            return Find<Online::IOnlineSettings<Online::SettingsData>>();
        },
        [version = std::move(applicationVersion)] {
            std::shared_ptr<Persistence::Save::ISaveGame> save = Find<Persistence::Save::ISaveGame>();
            std::shared_ptr<Online::IDateTimeProvider> clock = Find<Online::IDateTimeProvider>();
            // Both the save and the clock are needed; with either missing the device record is
            // left as it was. The version is passed from the closure's own copy, so the callback
            // can run more than once.
            if (save && clock) save->device().UpdateAppUpdateData(version, clock->now());
        },
        [](bool consumeEnergy) {
            std::shared_ptr<Run::IGameController> controller = Find<Run::IGameController>();
            // False means either that there is no controller or that the controller refused the
            // run.
            return controller && controller->TryStartNewRun(Run::RunIntro::Normal, consumeEnergy);
        },
        [] {
            // The two refreshes are independent: a missing daily goals service does not keep the
            // daily surprise from being refreshed.
            if (std::shared_ptr<Economy::IDailyGoalsService> goals = Find<Economy::IDailyGoalsService>())
                goals->RefreshUnlockStatus();
            if (auto surprise = Find<LiveOps::Progression::IDailySurpriseService>()) surprise->RefreshUnlockStatus();
        },
        [] { return Find<LiveOps::Progression::IPlayersJourneyService>(); });
}

} // namespace Vellgate::App::Root
