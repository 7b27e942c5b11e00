#pragma once
// The celebration of an assignee's evolution (a new star). Showing places a
// copy of the evolution stats flow of the after-snapshot's colour under
// _flowContainer and initialises it with both snapshots; once shown it runs
// the flow (ShouldShow, DoStart, Flow to its end, DoEnd) on the popup and
// plays the rank-up sound of the assignee's kind (robot or character),
// then closes the current popup when the flow has ended. Hiding destroys
// every child of the container, so only the latest flow stays.
//
// Fails: a colour without a flow (or a payload without an after-snapshot)
// is logged at error level and the popup closes at once once shown.

#include "engine/routines/Routine.h"
#include "ui/core/PopupOf.h"
#include "ui/menu/SlideInSound.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class IAssigneeStats;
}

namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
}

namespace Vellgate::UI::Menu::Robots {

struct AssigneeEvolutionCelebrationPayload {
    std::shared_ptr<const Crew::IAssigneeStats> assigneeBefore;
    std::shared_ptr<const Crew::IAssigneeStats> assigneeAfter;
};

class AssigneeEvolutionCelebrationPopup : public Core::PopupOf<AssigneeEvolutionCelebrationPayload> {
public:
    using Payload = AssigneeEvolutionCelebrationPayload;

    Engine::Transform* _flowContainer = nullptr;
    std::string _characterRankUpAudioDefinition;
    std::string _robotRankUpAudioDefinition;

    AssigneeEvolutionCelebrationPopup();
    // A copy (an instantiated template) takes the designer data only.
    AssigneeEvolutionCelebrationPopup(const AssigneeEvolutionCelebrationPopup& other);
    ~AssigneeEvolutionCelebrationPopup() override;

    // The flow of the current showing; null when none was placed.
    Onboarding::AbstractCelebrationFlowBase* flowInstance() const { return _flowInstance; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeEvolutionCelebrationPopup>& t);

protected:
    void Showing() override;
    void Showed() override;
    void Hid() override;

private:
    Engine::Routine FlowRoutine();

    Onboarding::AbstractCelebrationFlowBase* _flowInstance = nullptr;
    // Made on their first play and kept.
    SlideInSound _characterRankUpAudioInstance;
    SlideInSound _robotRankUpAudioInstance;
};

} // namespace Vellgate::UI::Menu::Robots
