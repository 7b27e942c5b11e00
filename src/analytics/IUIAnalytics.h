#pragma once
// The analytics of the UI's screens and popups: a timed "UIScreen{0}" per
// screen shown (and "UIPage{0}" for its start page), one "Pop-UpShown" per
// popup closed, one "TopBarButton" per tap on a status bar button, a
// timed "UIPage{0}" per main-menu page the player moves to, and the
// main-menu, profile and shop buttons' events. Names lose
// their template-instance suffix.

#include <optional>
#include <string>

namespace Vellgate::Analytics {

class IUIAnalytics {
public:
    virtual ~IUIAnalytics() = default;
    virtual void ScreenShown(const std::string& name, const std::optional<std::string>& startPage) = 0;
    virtual void ScreenClosed(const std::string& name) = 0;
    virtual void PopupClosed(const std::string& name, const std::string& causeOfPopUp, const std::string& result) = 0;
    virtual void StatusBarButtonClicked(const std::string& name) = 0;
    // The main menu's pager moved from the page named from to newPage.
    virtual void MainMenuPageChanged(const std::string& newPage, const std::string& from) = 0;
    // A main-menu feature button's object name.
    virtual void MainMenuButtonClicked(const std::string& name) = 0;
    virtual void PlayersProfileScoreBonusButtonClicked() = 0;
    virtual void PlayersProfileNewUpdateButtonClicked() = 0;
    virtual void PlayersProfileHighscoreButtonClicked() = 0;
    // Each showing of the shop, with whether purchases can be made.
    virtual void ShopShown(bool purchasingInitialized) = 0;
};

} // namespace Vellgate::Analytics
