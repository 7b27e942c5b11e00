/*
 * Finds screens and popups by property name in the UI registries and shows them. Each lookup is
 * followed by a dynamic_cast, so a missing view and one of the wrong type end alike, with a logged
 * error and nothing shown. The methods return nothing, so a caller does not learn whether a view
 * opened.
 */
#include "ui/presentation/assignees/AssigneeAssignmentNavigation.h"

#include "core/logging/Log.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/Screen.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/View.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"

namespace Vellgate::UI::Presentation {

namespace {

// Created at first use, so it does not depend on the order in which static objects are
// initialized.
const std::shared_ptr<::Vellgate::Core::Logging::Log>& NavigationLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("AssigneeAssignmentNavigation");
    return log;
}

// A null result has already been logged here, so callers just return.
Core::Screen* BoundScreen(const char* property) {
    auto* screen = dynamic_cast<Core::Screen*>(Core::View::system().screens().TryGetBound(property));
    if (!screen) NavigationLog()->Error(std::string("No screen for ") + property);
    return screen;
}

void ShowScreen(const char* property) {
    if (Core::Screen* screen = BoundScreen(property)) screen->Show();
}

} // namespace

void AssigneeAssignmentNavigation::ShowMissionScreen() { ShowScreen("mission"); }

void AssigneeAssignmentNavigation::ShowMissionInProgressDetails(Hideout::Missions::MissionAssignment&) {
    auto* popup =
        dynamic_cast<Core::Popup*>(Core::View::system().popups().TryGetBound("missionInProgressDetailsPopup"));
    if (!popup) {
        NavigationLog()->Error("No popup for missionInProgressDetailsPopup");
        return;
    }
    popup->Show();
}

void AssigneeAssignmentNavigation::ShowResearchScreen(bool returnToMainScreenOnFinish) {
    Core::Screen* screen = BoundScreen("research");
    if (!screen) return;
    // The request is made before Show, so the screen already knows it when it opens. A screen that
    // does not implement the interface is shown all the same.
    if (returnToMainScreenOnFinish)
        if (auto* returning = dynamic_cast<IReturnsToMainScreenOnFinish*>(screen))
            returning->SetReturnToMainScreenOnFinish(true);
    screen->Show();
}

void AssigneeAssignmentNavigation::ShowVaultScreen() { ShowScreen("vault"); }

void AssigneeAssignmentNavigation::SetHideoutRoomStatusBar() {
    Core::View::statusBarManager().SetStatusBarMode(Menu::StatusBarMode::HideoutRoom, false, true);
}

} // namespace Vellgate::UI::Presentation
