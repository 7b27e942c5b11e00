#pragma once
// Tells why an assignee is unavailable: on a mission (with its countdown,
// or completed with the claim colours and a go-to-missions button),
// researching (countdown to the research's end on the trusted clock, or
// completed with go-to-research) or hacking a vault (go-to-vaults). A
// countdown that finishes shows the panel again, so a finished mission or
// research changes to its completed look. The research button shows the
// research screen told to return to the main screen after the claim.
//
// Every Show starts over: the stored kind and mission are reset first, so
// the button of an assignee without a recognised assignment only puts the
// status bar into the hideout-room mode (never an earlier show's screen).
// Such an assignee logs "The current assignment of the assignee is not
// valid for displaying", one without an assignment "Assignee is not
// currently assigned. Can't display time remaining" (tag
// "AssigneeBusyPanel"); the panel then shows no timer, no go-to button and
// an empty occupation text.
//
// Services (the texts, the UI system, the trusted clock and the status
// bar) come through the view services, found on first use.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/presentation/assignees/AssignmentStatus.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IAssigneeStats;
}
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class Countdown;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class AssigneeBusyPanel : public Engine::Behaviour {
public:
    AssigneeBusyPanel() = default;
    // A copy (an instantiated template) takes the designer data only.
    AssigneeBusyPanel(const AssigneeBusyPanel& other);
    ~AssigneeBusyPanel() override;

    // Designer data.
    Engine::SceneObject* _root = nullptr;
    Engine::Label* _occupationText = nullptr;
    Engine::Label* _backInText = nullptr;
    Engine::Label* _goToText = nullptr;
    Engine::Label* _timerText = nullptr;
    Core::Countdown* _timer = nullptr;
    Core::BaseLayout* _timerLayout = nullptr;
    Engine::SceneObject* _timerContainer = nullptr;
    Engine::SceneObject* _goToContainer = nullptr;
    Core::ButtonEffect* _busyButton = nullptr;
    Core::ButtonColors* _normalButtonColor = nullptr;
    Core::ButtonColors* _claimButtonColor = nullptr;

    void Show(Crew::IAssigneeStats& assignee);
    void Hide();
    // Bound to the busy button from the first Show on.
    void OnButtonPressed();

    AssignmentType assignmentType() const { return _assignmentType; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeBusyPanel>& t);

private:
    void ListenToTimerFinished();
    void ListenToButton();

    Crew::IAssigneeStats* _assignee = nullptr;
    AssignmentType _assignmentType = AssignmentType::None;
    Hideout::Missions::MissionAssignment* _missionAssignment = nullptr;
    std::size_t _timerTextCount = 0;
    Engine::Subscription _timerUpdated;
    Engine::Subscription _timerFinished;
    Engine::Subscription _buttonClicked;
};

} // namespace Vellgate::UI::Presentation
