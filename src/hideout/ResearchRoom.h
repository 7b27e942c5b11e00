#pragma once
// The hideout's research room service. Least form: its unlock and the
// running research as given to SetActiveResearch (none by default); the
// research issue derives it from the room's assignments.

#include "engine/base/TimeSpan.h"
#include "hideout/HideoutRoom.h"

#include <optional>

namespace Vellgate::Hideout {

class ResearchRoom final : public HideoutRoom {
public:
    struct AssignmentInfo {
        Engine::TimeSpan timeLeft;
    };

    std::string className() const override { return "ResearchRoom"; }
    std::optional<AssignmentInfo> GetActiveResearch() const { return _activeResearch; }
    void SetActiveResearch(std::optional<AssignmentInfo> research) { _activeResearch = research; }

private:
    std::optional<AssignmentInfo> _activeResearch;
};

} // namespace Vellgate::Hideout
