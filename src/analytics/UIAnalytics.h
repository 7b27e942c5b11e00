#pragma once
// The UI analytics: a timed "UIScreen{0}" per screen shown (and
// "UIPage{0}" for its start page), ended when the screen closes; a timed
// "UIPage{0}" per page moved to, which ends the page shown before when the
// move starts from it; and one
// "Pop-UpShown" per popup closed ("PopupID", then "CauseOfPopUp" and
// "Action" when not empty); "MainScreenButton" (every "(Clone)" taken
// out of the name), "TopBarButton" and "StatsPaneButtons" with "ButtonId",
// "ShopShown" with "PurchasingInitialized". Screen, page and popup names are stripped of their template-instance
// suffix. Timed events carry no parameters and end in the event analytics
// SDK only.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IUIAnalytics.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class UIAnalytics final : public AnalyticsLogger, public IUIAnalytics {
public:
    static constexpr const char* EventIDUIScreenFormat = "UIScreen{0}";
    static constexpr const char* EventIDUIPageFormat = "UIPage{0}";
    static constexpr const char* EventIDPopupShown = "Pop-UpShown";
    static constexpr const char* EventIDTopBarButton = "TopBarButton";
    static constexpr const char* EventIDMainScreenButton = "MainScreenButton";
    static constexpr const char* EventIDStatsPaneButtons = "StatsPaneButtons";
    static constexpr const char* EventIDShopShown = "ShopShown";

    UIAnalytics() : AnalyticsLogger("UIAnalytics") {}

    void ScreenShown(const std::string& name, const std::optional<std::string>& startPage) override;
    void ScreenClosed(const std::string& name) override;
    void PopupClosed(const std::string& name, const std::string& causeOfPopUp, const std::string& result) override;
    void StatusBarButtonClicked(const std::string& name) override;
    void MainMenuPageChanged(const std::string& newPage, const std::string& from) override;
    void MainMenuButtonClicked(const std::string& name) override;
    void PlayersProfileScoreBonusButtonClicked() override;
    void PlayersProfileNewUpdateButtonClicked() override;
    void PlayersProfileHighscoreButtonClicked() override;
    void ShopShown(bool purchasingInitialized) override;

    static void Reflect(Engine::TypeBuilder<UIAnalytics>& t);

private:
    std::string _currentPageShowing;
};

} // namespace Vellgate::Analytics
