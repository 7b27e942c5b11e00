#pragma once
// The hideout's research room service. Least form: its unlock, the
// running research as given to SetActiveResearch (none by default) and the
// claim event daily goals listen to (never raised yet); the research issue
// derives them from the room's assignments.

#include "engine/base/TimeSpan.h"
#include "hideout/HideoutRoom.h"
#include "hideout/IResearchRoom.h"

#include <optional>

namespace Vellgate::Hideout {

class ResearchRoom final : public HideoutRoom, public IResearchRoom {
public:
    struct AssignmentInfo {
        Engine::TimeSpan timeLeft;
    };

    std::string className() const override { return "ResearchRoom"; }
    std::optional<AssignmentInfo> GetActiveResearch() const { return _activeResearch; }
    void SetActiveResearch(std::optional<AssignmentInfo> research) { _activeResearch = research; }
    Engine::EventView<const ResearchAssignmentClaimedEventArgs&> onAssignmentClaimed() override {
        return _assignmentClaimed.view();
    }

private:
    Engine::Event<const ResearchAssignmentClaimedEventArgs&> _assignmentClaimed;
    std::optional<AssignmentInfo> _activeResearch;
};

} // namespace Vellgate::Hideout
