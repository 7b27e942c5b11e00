/*
 * Builds event names from stripped UI names, starts and ends timed events with them, and sends
 * one-off events for popups and buttons. A timed event is ended by its name, so the start and the
 * end must format the same stripped text. The page being shown is the only state: ScreenShown sets
 * it, MainMenuPageChanged moves it on, and ScreenClosed ends and clears it.
 */
#include "analytics/UIAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void UIAnalytics::ScreenShown(const std::string& name, const std::optional<std::string>& startPage) {
    LogEvent(Engine::Format(EventIDUIScreenFormat, StripTemplateInstanceName(name)), nullptr, true);
    // A screen with no start page, or an empty one, leaves the remembered page as it was.
    if (startPage && !startPage->empty()) {
        // Kept already stripped, because later calls compare it with stripped names and format it
        // again to end the event.
        _currentPageShowing = StripTemplateInstanceName(*startPage);
        LogEvent(Engine::Format(EventIDUIPageFormat, _currentPageShowing), nullptr, true);
    }
}

void UIAnalytics::ScreenClosed(const std::string& name) {
    EndTimedEventSdkEvent(Engine::Format(EventIDUIScreenFormat, StripTemplateInstanceName(name)));
    // Clearing the name after ending its event keeps a second close from ending the same page
    // twice.
    if (!_currentPageShowing.empty()) {
        EndTimedEventSdkEvent(Engine::Format(EventIDUIPageFormat, _currentPageShowing));
        _currentPageShowing.clear();
    }
}

void UIAnalytics::MainMenuPageChanged(const std::string& newPage, const std::string& from) {
    const std::string to = StripTemplateInstanceName(newPage);
    const std::string previous = StripTemplateInstanceName(from);
    LogEvent(Engine::Format(EventIDUIPageFormat, to), nullptr, true);
    // With "Shop" showing, a move from "Shop" to "Home" starts "UIPageHome", ends "UIPageShop" and
    // remembers "Home". A move whose origin is not the remembered page ends nothing and leaves
    // that page remembered.
    if (previous == _currentPageShowing) {
        EndTimedEventSdkEvent(Engine::Format(EventIDUIPageFormat, previous));
        _currentPageShowing = to;
    }
}

void UIAnalytics::PopupClosed(const std::string& name, const std::string& causeOfPopUp, const std::string& result) {
    AnalyticsParameters parameters{{"PopupID", StripTemplateInstanceName(name)}};
    if (!causeOfPopUp.empty()) parameters.insert_or_assign("CauseOfPopUp", causeOfPopUp);
    if (!result.empty()) parameters.insert_or_assign("Action", result);
    LogEvent(EventIDPopupShown, parameters);
}

void UIAnalytics::StatusBarButtonClicked(const std::string& name) {
    LogEvent(EventIDTopBarButton, AnalyticsParameters{{"ButtonId", name}});
}

void UIAnalytics::MainMenuButtonClicked(const std::string& name) {
    LogEvent(EventIDMainScreenButton, AnalyticsParameters{{"ButtonId", RemoveTemplateInstanceMarks(name)}});
}

void UIAnalytics::PlayersProfileScoreBonusButtonClicked() {
    LogEvent(EventIDStatsPaneButtons, AnalyticsParameters{{"ButtonId", "ScoreBonus"}});
}

void UIAnalytics::PlayersProfileNewUpdateButtonClicked() {
    LogEvent(EventIDStatsPaneButtons, AnalyticsParameters{{"ButtonId", "NewUpdate"}});
}

void UIAnalytics::PlayersProfileHighscoreButtonClicked() {
    LogEvent(EventIDStatsPaneButtons, AnalyticsParameters{{"ButtonId", "Highscore"}});
}

void UIAnalytics::ShopShown(bool purchasingInitialized) {
    LogEvent(EventIDShopShown,
             AnalyticsParameters{{"PurchasingInitialized", purchasingInitialized ? "True" : "False"}});
}

void UIAnalytics::Reflect(Engine::TypeBuilder<UIAnalytics>& t) { t.Name("UIAnalytics").Implements<IUIAnalytics>(); }

} // namespace Vellgate::Analytics
