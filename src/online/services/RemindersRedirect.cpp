/*
 * Takes the platform's last notification and turns it into navigation in the menu.
 * RedirectIfNeeded runs on focus gain or when called directly; it filters out notifications that
 * are used or come at the wrong moment, parses the thread id that Reminders filled with the kind's
 * name, and picks a view. ToHideoutScreen and ToMainPagePopup then close the open popups and bring
 * up that view, sharing ShowOrGotoMainScreenPage for the main screen. The state kept between calls
 * is the id of the last notification used.
 */
#include "online/services/RemindersRedirect.h"

#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "liveops/progression/ISeasonPassService.h"
#include "online/IAgeGate.h"
#include "online/IGameNotificationsPlatform.h"
#include "online/ReminderKind.h"
#include "online/services/IAppRunState.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

namespace Vellgate::Online {

RemindersRedirect::RemindersRedirect(std::shared_ptr<IGameNotificationsPlatform> notificationsPlatform,
                                     std::shared_ptr<UI::Core::IUISystem> uiSystem, std::shared_ptr<IAgeGate> ageGate,
                                     std::shared_ptr<IAppRunState> appStateMachine,
                                     std::shared_ptr<LiveOps::Events::IBonusXpWeekend> bonusXpWeekend,
                                     std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
                                     Views views)
    : _notificationsPlatform(std::move(notificationsPlatform)), _uiSystem(std::move(uiSystem)),
      _ageGate(std::move(ageGate)), _appStateMachine(std::move(appStateMachine)),
      _bonusXpWeekend(std::move(bonusXpWeekend)), _seasonPassService(std::move(seasonPassService)),
      _views(std::move(views)) {
    if (!_notificationsPlatform) throw Engine::ArgumentNullError("notificationsPlatform");
    if (!_uiSystem) throw Engine::ArgumentNullError("uiSystem");
    if (!_ageGate) throw Engine::ArgumentNullError("ageGate");
    if (!_appStateMachine) throw Engine::ArgumentNullError("appStateMachine");
    if (!_bonusXpWeekend) throw Engine::ArgumentNullError("bonusXpWeekend");
    if (!_seasonPassService) throw Engine::ArgumentNullError("seasonPassService");
    // Subscribed last, once the dependencies have been checked, so the handler cannot run on a
    // half-checked object. The subscription is also the last member declared and is therefore
    // destroyed first, ahead of the services the handler uses.
    _focused = Core::App::ApplicationState::focused().Subscribe([this] { (void)RedirectIfNeeded(); });
}

RemindersRedirect::~RemindersRedirect() = default;

bool RemindersRedirect::RedirectIfNeeded() {
    const std::optional<GameNotification> last = _notificationsPlatform->GetLastNotification();
    if (!last || !last->threadId || last->threadId->empty()) return false;
    // The id is stored before the conditions below are tested. If notification 7 arrives during
    // onboarding, 7 is recorded and the call returns false; a later focus gain with 7 still the
    // last one stops at the comparison. Notifications without an id are not remembered.
    if (last->id) {
        if (_lastUsedRedirectId == last->id) return false;
        _lastUsedRedirectId = last->id;
    }
    if (_appStateMachine->isRunStateCurrent()) return false;
    if (_uiSystem->isRunningOnboarding() || !_ageGate->ageGateComplete()) return false;
    // A thread id that names no known kind ends here without touching the screen.
    const std::optional<ReminderKind> kind = ParseReminderKind(*last->threadId);
    if (!kind) return false;
    switch (*kind) {
    case ReminderKind::VaultReady:
        ToHideoutScreen(_views.vaultScreen);
        return true;
    case ReminderKind::MissionComplete:
        ToHideoutScreen(_views.missionScreen);
        return true;
    case ReminderKind::ResearchComplete:
        ToHideoutScreen(_views.researchScreen);
        return true;
    case ReminderKind::Workshop:
        ToHideoutScreen(_views.workshopScreen);
        return true;
    case ReminderKind::DailyGift:
        ToMainPagePopup(_views.dailiesPopup);
        return true;
    case ReminderKind::SeasonPassRewardAvailable:
    case ReminderKind::SeasonPassNewSeason:
        // The season may have ended between scheduling and opening. The check comes before
        // ToMainPagePopup, so a refusal leaves open popups alone.
        if (!_seasonPassService->hasCurrentSeason()) return false;
        ToMainPagePopup(_views.seasonPassPopup);
        return true;
    case ReminderKind::BonusXpWeekend:
        if (!_bonusXpWeekend->IsActive()) return false;
        ToMainPagePopup(_views.bonusXpWeekendPopup);
        return true;
    case ReminderKind::Event:
        ToMainPagePopup(_views.eventHubPopup);
        return true;
    // Reached for kinds without a view of their own, among them Energy, DailySurprise and
    // SeasonPassExpiring. A new kind also lands here until it gets a case.
    default:
        return false;
    }
}

// Moves the main screen to the hideout page first and then shows the room's screen. If the UI
// system does not offer the internal interface, closing the popups is all that happens.
void RemindersRedirect::ToHideoutScreen(const std::function<UI::Core::View*()>& screen) {
    _uiSystem->CloseAllPopups();
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(_uiSystem.get());
    if (!internal) return;
    UI::Menu::MainScreen& main = internal->mainScreen();
    UI::Menu::HideoutPage* hideout = main.GetPage<UI::Menu::HideoutPage>();
    main.GoToPage(hideout);
    // Until the room's screen exists the player lands on the hideout page
    // rather than on no screen at all.
    if (UI::Core::View* view = screen ? screen() : nullptr) internal->ShowScreen(view);
    else ShowOrGotoMainScreenPage(hideout);
}

// Unlike ToHideoutScreen, this goes on without the internal interface, since ShowPopup belongs to
// the public one. With no popup available the player is left on the main page.
void RemindersRedirect::ToMainPagePopup(const std::function<UI::Core::View*()>& popup) {
    _uiSystem->CloseAllPopups();
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(_uiSystem.get());
    if (internal) ShowOrGotoMainScreenPage(internal->mainScreen().GetPage<UI::Menu::MainPage>());
    if (UI::Core::View* view = popup ? popup() : nullptr) _uiSystem->ShowPopup(*view);
}

void RemindersRedirect::ShowOrGotoMainScreenPage(const UI::Menu::Page* page) {
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(_uiSystem.get());
    if (!internal) return;
    UI::Menu::MainScreen& main = internal->mainScreen();
    // Shows the main screen only if another one is current, while the page change below happens in
    // both cases.
    if (_uiSystem->currentScreen() != &main) internal->ShowScreen(&main);
    main.GoToPage(page);
}

// Registers the type's name alone, with no methods.
void RemindersRedirect::Reflect(Engine::TypeBuilder<RemindersRedirect>& t) { t.Name("RemindersRedirect"); }

} // namespace Vellgate::Online
