#pragma once
// The hideout's research room. Least form: what every room has (unlock,
// levels and their prices, flags) with the locked or default presentation
// state, the running research as given to SetActiveResearch (none by
// default) and the claim event daily goals listen to (never raised yet);
// the research issue adds the research slots (none register with the
// assignments yet) and derives the rest from them.

#include "engine/base/TimeSpan.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IResearchRoom.h"
#include "hideout/ResearchRoomData.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class ResearchRoom final : public HideoutRoomOf<ResearchRoomData>, public IResearchRoom {
public:
    struct AssignmentInfo {
        Engine::TimeSpan timeLeft;
    };

    ResearchRoom(std::shared_ptr<RoomService> roomService, const ResearchRoomData* data);

    std::string className() const override { return "ResearchRoom"; }
    const RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }
    std::optional<AssignmentInfo> GetActiveResearch() const { return _activeResearch; }
    void SetActiveResearch(std::optional<AssignmentInfo> research) { _activeResearch = research; }
    Engine::EventView<const ResearchAssignmentClaimedEventArgs&> onAssignmentClaimed() override {
        return _assignmentClaimed.view();
    }

    static void Reflect(Engine::TypeBuilder<ResearchRoom>& t);

private:
    Engine::Event<const ResearchAssignmentClaimedEventArgs&> _assignmentClaimed;
    std::optional<AssignmentInfo> _activeResearch;
};

} // namespace Vellgate::Hideout
