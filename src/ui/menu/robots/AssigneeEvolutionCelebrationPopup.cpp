/*
 * Plays a colour's evolution flow inside a popup, with _flowInstance as the link between the
 * stages. Showing makes the flow, or leaves the pointer null; Showed then either starts
 * FlowRoutine and a sound or closes the popup. FlowRoutine closes the popup itself when the flow
 * is over, and Hid clears the pointer and the container for the next showing.
 */
#include "ui/menu/robots/AssigneeEvolutionCelebrationPopup.h"

#include "crew/IAssigneeStats.h"
#include "crew/IRobotData.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/ColorAffinity.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/PresentationObject.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Menu::Robots {

AssigneeEvolutionCelebrationPopup::AssigneeEvolutionCelebrationPopup() = default;

// _flowInstance keeps its null default and both sound members start fresh, so a copy never points
// at the flow of the popup it was made from.
AssigneeEvolutionCelebrationPopup::AssigneeEvolutionCelebrationPopup(const AssigneeEvolutionCelebrationPopup& other)
    : PopupOf(other), _flowContainer(other._flowContainer),
      _characterRankUpAudioDefinition(other._characterRankUpAudioDefinition),
      _robotRankUpAudioDefinition(other._robotRankUpAudioDefinition) {}

AssigneeEvolutionCelebrationPopup::~AssigneeEvolutionCelebrationPopup() = default;

void AssigneeEvolutionCelebrationPopup::Showing() {
    // Cleared before the early return below, so a failed showing cannot leave Showed with the flow
    // of an earlier one.
    _flowInstance = nullptr;
    const Crew::IAssigneeStats* after = payload().assigneeAfter.get();
    // Each link may be null (snapshot, colour, flow), and a gap anywhere ends in a null
    // flowTemplate, which is handled once below.
    const Hideout::ColorAffinity* colour = after ? after->colorAffinity() : nullptr;
    Onboarding::AbstractCelebrationFlowBase* flowTemplate = colour ? colour->evolutionStatsFlow : nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!flowTemplate || !scenes) {
        Engine::Console::LogError("No evolution stats flow for " +
                                      (after ? after->displayName() : std::string("an assignee")) + "'s colour.",
                                  this);
        return;
    }
    Engine::SceneObject* made = scenes->Instantiate(*flowTemplate->sceneObject(), _flowContainer);
    made->SetActive(true);
    // If the copy lacks the component this stays null, Init is skipped and Showed closes the
    // popup.
    _flowInstance = made->GetComponent<Onboarding::AbstractCelebrationFlowBase>();
    if (_flowInstance)
        _flowInstance->Init(std::make_shared<Onboarding::AssigneeEvolutionPresentationObject>(payload().assigneeBefore,
                                                                                              payload().assigneeAfter));
}

void AssigneeEvolutionCelebrationPopup::Showed() {
    if (!_flowInstance) {
        system().CloseCurrentPopup();
        return;
    }
    StartRoutine(FlowRoutine());
    // The after-snapshot alone decides the kind: whatever is not robot data gets the character
    // sound.
    const bool robot = dynamic_cast<const Crew::IRobotData*>(payload().assigneeAfter.get()) != nullptr;
    if (robot) _robotRankUpAudioInstance.Play(_robotRankUpAudioDefinition);
    else _characterRankUpAudioInstance.Play(_characterRankUpAudioDefinition);
}

Engine::Routine AssigneeEvolutionCelebrationPopup::FlowRoutine() {
    // A handle instead of the raw pointer, because the flow may be destroyed while this routine is
    // suspended; it is asked again after the yield before DoEnd.
    const Engine::Handle<Onboarding::AbstractCelebrationFlowBase> flow = _flowInstance;
    const auto* presentation = flow.get() ? flow->payload().get() : nullptr;
    if (flow.get() && presentation && flow->ShouldShow(*presentation)) {
        flow->DoStart();
        Engine::RoutineHandle running = flow->StartRoutine(flow->Flow());
        // The flow's routine is started on the flow itself and this one waits for it. An empty
        // handle is not waited for, and DoEnd follows at once.
        if (running) co_yield running;
        if (flow.get()) flow->DoEnd();
    }
    // Reached also when the flow is gone, has no payload or declines to show, so the popup does
    // not stay open with nothing to play.
    system().CloseCurrentPopup();
}

void AssigneeEvolutionCelebrationPopup::Hid() {
    _flowInstance = nullptr;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_flowContainer || !scenes) return;
    for (int i = _flowContainer->childCount() - 1; i >= 0; --i)
        scenes->Destroy(_flowContainer->GetChild(i)->sceneObject());
}

void AssigneeEvolutionCelebrationPopup::OnCloned(const Engine::CloneMap& map) {
    PopupOf::OnCloned(map);
    // The copy constructor took over the template's pointer; this exchanges it for the copy's own
    // container, under which Showing places flows.
    _flowContainer = map.Map(_flowContainer);
}

void AssigneeEvolutionCelebrationPopup::Reflect(Engine::TypeBuilder<AssigneeEvolutionCelebrationPopup>& t) {
    t.Name("AssigneeEvolutionCelebrationPopup")
        .Base<Core::Popup>()
        .Field("_flowContainer", &AssigneeEvolutionCelebrationPopup::_flowContainer)
        .Field("_characterRankUpAudioDefinition", &AssigneeEvolutionCelebrationPopup::_characterRankUpAudioDefinition)
        .Field("_robotRankUpAudioDefinition", &AssigneeEvolutionCelebrationPopup::_robotRankUpAudioDefinition);
}

} // namespace Vellgate::UI::Menu::Robots
