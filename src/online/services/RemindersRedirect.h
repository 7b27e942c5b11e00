#pragma once
// Opens the screen or popup of the reminder the player opened the game
// from: after the age gate when the menu is first entered, and at every
// focus gain. A notification redirects at most once (its id is kept for
// this run of the app), and never while a run or an onboarding is on or
// the age gate is incomplete; a notification refused then is used up.
//
// Kinds: VaultReady, MissionComplete, ResearchComplete and Workshop close
// the popups, move the main screen to its hideout page and show their
// room's screen; DailyGift, the season-pass kinds (only with a current
// season), BonusXpWeekend (only while one runs) and Event close the
// popups, bring the main screen to its main page and open their popup.
// Other kinds open nothing. A room screen not made yet leaves the main
// screen shown at its hideout page.
//
// Fails: an absent dependency throws ArgumentNullError naming it.

#include "engine/base/Subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Events {
class IBonusXpWeekend;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::UI::Core {
class IUISystem;
class View;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class Page;
}

namespace Vellgate::Online {

class IAgeGate;
class IAppRunState;
class IGameNotificationsPlatform;

class RemindersRedirect final {
public:
    // The views a redirect opens, read when it opens them (null: none yet).
    struct Views {
        std::function<UI::Core::View*()> vaultScreen;
        std::function<UI::Core::View*()> missionScreen;
        std::function<UI::Core::View*()> researchScreen;
        std::function<UI::Core::View*()> workshopScreen;
        // Opened at their first tab.
        std::function<UI::Core::View*()> dailiesPopup;
        std::function<UI::Core::View*()> seasonPassPopup;
        std::function<UI::Core::View*()> bonusXpWeekendPopup;
        std::function<UI::Core::View*()> eventHubPopup;
    };

    RemindersRedirect(std::shared_ptr<IGameNotificationsPlatform> notificationsPlatform,
                      std::shared_ptr<UI::Core::IUISystem> uiSystem, std::shared_ptr<IAgeGate> ageGate,
                      std::shared_ptr<IAppRunState> appStateMachine,
                      std::shared_ptr<LiveOps::Events::IBonusXpWeekend> bonusXpWeekend,
                      std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService, Views views = {});
    ~RemindersRedirect();

    // Whether it opened a screen or popup.
    bool RedirectIfNeeded();
    // The main screen at page: moved there when it is the current screen,
    // shown at it otherwise.
    void ShowOrGotoMainScreenPage(const UI::Menu::Page* page);

    static void Reflect(Engine::TypeBuilder<RemindersRedirect>& t);

private:
    void ToHideoutScreen(const std::function<UI::Core::View*()>& screen);
    void ToMainPagePopup(const std::function<UI::Core::View*()>& popup);

    std::shared_ptr<IGameNotificationsPlatform> _notificationsPlatform;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<IAgeGate> _ageGate;
    std::shared_ptr<IAppRunState> _appStateMachine;
    std::shared_ptr<LiveOps::Events::IBonusXpWeekend> _bonusXpWeekend;
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> _seasonPassService;
    Views _views;
    std::optional<std::int32_t> _lastUsedRedirectId;
    Engine::Subscription _focused;
};

} // namespace Vellgate::Online
