#pragma once
// Where an assignee's assignment leads the player: the mission screen, the
// running mission's details, the research screen (from a busy panel: back
// to the main screen once the research's result is dismissed), the vault screen (back to the
// robot screen), each the UI registries' view. The status bar then takes
// the hideout-room mode.
//
// Least form: the hideout's mission, research, vault and robot screens and
// the running mission's details popup are not built yet; a view that the
// registries do not hold is logged at error level (tag
// "AssigneeAssignmentNavigation") and skipped.

namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}

namespace Vellgate::UI::Presentation {

// A room screen that can be told to show the main screen once the result of
// its finished assignment has been dismissed (the research screen).
class IReturnsToMainScreenOnFinish {
public:
    virtual ~IReturnsToMainScreenOnFinish() = default;
    virtual void SetReturnToMainScreenOnFinish(bool value) = 0;
};

class AssigneeAssignmentNavigation {
public:
    static void ShowMissionScreen();
    static void ShowMissionInProgressDetails(Hideout::Missions::MissionAssignment& assignment);
    // With returnToMainScreenOnFinish the screen shows the main screen once
    // the research's result is dismissed; otherwise it stays.
    static void ShowResearchScreen(bool returnToMainScreenOnFinish = false);
    static void ShowVaultScreen();
    static void SetHideoutRoomStatusBar();
};

} // namespace Vellgate::UI::Presentation
