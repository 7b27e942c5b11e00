/*
 * Shows what a busy assignee is doing, how long it will take and where its button leads. Show is
 * the centre: it stores the assignee, derives an AssignmentStatus from the current assignment and
 * the clock, and sets texts, colors and containers from it. The timer's finish runs Show again,
 * which turns a running display into a completed one. A press acts on the type and mission that
 * the last Show stored. Subscriptions are made in Show, so a panel that was never shown reacts to
 * nothing.
 */
#include "ui/presentation/assignees/AssigneeBusyPanel.h"

#include "core/logging/Log.h"
#include "crew/IAssigneeStats.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/missions/MissionAssignment.h"
#include "localization/StringID.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/Countdown.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeAssignmentNavigation.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssignmentStatus.h"

#include <optional>

namespace Vellgate::UI::Presentation {

namespace {

using Localization::StringID;

const std::shared_ptr<::Vellgate::Core::Logging::Log>& BusyLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("AssigneeBusyPanel");
    return log;
}

// One lookup shared by all panels; the service is asked for its clock at each Show, not kept by
// the panel.
Core::ViewService<Online::IDateTimeProvider>& Clock() {
    static Core::ViewService<Online::IDateTimeProvider> clock;
    return clock;
}

} // namespace

// Copies designer data only. The subscriptions, the assignee and the stored assignment are left
// out, because a copied handler would act for the source; the clone subscribes at its own first
// Show. A new designer field must be added here as well as in Reflect, or clones lose it.
AssigneeBusyPanel::AssigneeBusyPanel(const AssigneeBusyPanel& other)
    : Engine::Behaviour(other), _root(other._root), _occupationText(other._occupationText),
      _backInText(other._backInText), _goToText(other._goToText), _timerText(other._timerText), _timer(other._timer),
      _timerLayout(other._timerLayout), _timerContainer(other._timerContainer), _goToContainer(other._goToContainer),
      _busyButton(other._busyButton), _normalButtonColor(other._normalButtonColor),
      _claimButtonColor(other._claimButtonColor) {}

AssigneeBusyPanel::~AssigneeBusyPanel() = default;

// The active() test keeps one subscription over repeated shows. The handler passes the stored
// assignee back to Show, which reads the assignment afresh.
void AssigneeBusyPanel::ListenToTimerFinished() {
    if (_timerFinished.active() || !_timer) return;
    _timerFinished = _timer->onFinished().Subscribe([this] {
        if (_assignee) Show(*_assignee);
    });
}

// With the button or its inner engine button missing, nothing is subscribed and the next Show
// tries again.
void AssigneeBusyPanel::ListenToButton() {
    if (_buttonClicked.active() || !_busyButton || !_busyButton->_button) return;
    _buttonClicked = _busyButton->_button->onClick().Subscribe([this] { OnButtonPressed(); });
}

// Keeps the address of the assignee, not a copy, so the object must live as long as the timer's
// handler can use it.
void AssigneeBusyPanel::Show(Crew::IAssigneeStats& assignee) {
    ListenToTimerFinished();
    ListenToButton();
    _assignee = &assignee;
    // Every show starts over, so an unrecognised assignment never acts on an earlier one.
    _assignmentType = AssignmentType::None;
    _missionAssignment = nullptr;
    AssigneeParts::SetActive(_root, true);
    const Localization::IStrings& strings = Core::View::strings();
    if (_backInText) _backInText->setText(Core::LocalizedText::Of(strings, StringID::AssigneeOnMissionBackIn));
    if (_timer && !_timerUpdated.active())
        _timerUpdated = _timer->onUpdated().Subscribe([this] {
            // Aligns only when the text's length changes: from "10:00" to "9:59" it drops from 5
            // to 4 and the layout is aligned, while from "9:59" to "9:58" nothing is done.
            if (!_timerText || _timerText->text().size() == _timerTextCount) return;
            if (_timerLayout) _timerLayout->Align();
            _timerTextCount = _timerText->text().size();
        });

    // These start as the plain case: normal colors, no end time and no texts. What the status
    // leaves unset below hides its container or clears its text.
    Core::ButtonColors* colors = _normalButtonColor;
    std::optional<Engine::DateTime> end;
    const char* occupationKey = nullptr;
    const char* goToKey = nullptr;
    Hideout::Assignments::IAssignment* assignment = assignee.currentAssignment();
    const AssignmentStatus status = AssignmentStatus::Of(assignment, Clock().get());
    _assignmentType = status.type;
    _missionAssignment = status.mission;
    end = status.end;
    if (status.completed) colors = _claimButtonColor;
    // A running mission sets only the occupation, so the go-to part is hidden; a completed one
    // sets both keys. Research follows the same rule, while hacking offers the vaults in either
    // state.
    switch (status.type) {
    case AssignmentType::Mission:
        occupationKey = status.completed ? StringID::AssigneeMissionCompleted : StringID::AssigneeOnMission;
        if (status.completed) goToKey = StringID::GoToMissions;
        break;
    case AssignmentType::Research:
        occupationKey = status.completed ? StringID::AssigneeResearchCompleted : StringID::AssigneeResearching;
        if (status.completed) goToKey = StringID::GoToResearch;
        break;
    case AssignmentType::Hacking:
        occupationKey = StringID::AssigneeHacking;
        goToKey = StringID::GoToVaults;
        break;
    case AssignmentType::None:
        // Two causes arrive here and the pointer tells them apart: an assignment that is not
        // recognised, or none at all. The panel stays visible, with an empty occupation text.
        BusyLog()->Error(assignment ? "The current assignment of the assignee is not valid for displaying"
                                    : "Assignee is not currently assigned. Can't display time remaining");
        break;
    }

    if (_busyButton && colors) _busyButton->setColors(colors);
    AssigneeParts::SetActive(_timerContainer, end.has_value());
    if (end && _timer) {
        _timer->setEnd(*end);
        // Aligned here as well, since the update handler passes over a text whose length equals
        // the last one it saw.
        if (_timerLayout) _timerLayout->Align();
    }
    AssigneeParts::SetActive(_goToContainer, goToKey != nullptr);
    if (_occupationText)
        _occupationText->setText(occupationKey ? Core::LocalizedText::Of(strings, occupationKey) : std::string());
    // Without a key the old text stays in the label, which does not matter because its container
    // has just been hidden.
    if (_goToText && goToKey) _goToText->setText(Core::LocalizedText::Of(strings, goToKey));
}

void AssigneeBusyPanel::Hide() {
    AssigneeParts::SetActive(_root, false);
    // Replacing the subscription with an empty one ends the layout work for this showing; the next
    // Show finds it inactive and subscribes again.
    _timerUpdated = {};
}

void AssigneeBusyPanel::OnButtonPressed() {
    switch (_assignmentType) {
    case AssignmentType::Mission:
        if (!_missionAssignment) return;
        // The time left is read at the press, not taken from the last Show. A mission with one
        // second left opens its details; at zero or below, the mission screen opens.
        if (_missionAssignment->timeRemaining() <= Engine::TimeSpan::Zero)
            AssigneeAssignmentNavigation::ShowMissionScreen();
        else AssigneeAssignmentNavigation::ShowMissionInProgressDetails(*_missionAssignment);
        // Returns instead of breaking, so the hideout-room status bar set below is not applied for
        // missions.
        return;
    case AssignmentType::Research:
        AssigneeAssignmentNavigation::ShowResearchScreen(true);
        break;
    case AssignmentType::Hacking:
        AssigneeAssignmentNavigation::ShowVaultScreen();
        break;
    case AssignmentType::None:
        break;
    }
    AssigneeAssignmentNavigation::SetHideoutRoomStatusBar();
}

// The two color pointers are not mapped, so a clone goes on using the same color objects as its
// source.
void AssigneeBusyPanel::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _root = map.Map(_root);
    _occupationText = map.Map(_occupationText);
    _backInText = map.Map(_backInText);
    _goToText = map.Map(_goToText);
    _timerText = map.Map(_timerText);
    _timer = map.Map(_timer);
    _timerLayout = map.Map(_timerLayout);
    _timerContainer = map.Map(_timerContainer);
    _goToContainer = map.Map(_goToContainer);
    _busyButton = map.Map(_busyButton);
}

// The strings are the names content uses for these fields, so renaming a member need not change
// them, but changing a string also changes the content's form.
void AssigneeBusyPanel::Reflect(Engine::TypeBuilder<AssigneeBusyPanel>& t) {
    t.Name("AssigneeBusyPanel")
        .Base<Engine::Behaviour>()
        .Field("_root", &AssigneeBusyPanel::_root)
        .Field("_occupationText", &AssigneeBusyPanel::_occupationText)
        .Field("_backInText", &AssigneeBusyPanel::_backInText)
        .Field("_goToText", &AssigneeBusyPanel::_goToText)
        .Field("_timerText", &AssigneeBusyPanel::_timerText)
        .Field("_timer", &AssigneeBusyPanel::_timer)
        .Field("_timerLayout", &AssigneeBusyPanel::_timerLayout)
        .Field("_timerContainer", &AssigneeBusyPanel::_timerContainer)
        .Field("_goToContainer", &AssigneeBusyPanel::_goToContainer)
        .Field("_busyButton", &AssigneeBusyPanel::_busyButton)
        .Field("_normalButtonColor", &AssigneeBusyPanel::_normalButtonColor)
        .Field("_claimButtonColor", &AssigneeBusyPanel::_claimButtonColor);
}

} // namespace Vellgate::UI::Presentation
