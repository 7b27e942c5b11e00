#pragma once
// The level as the runner's animation sees it: the lane changes it times
// and whether a guard chases the runner. The run core's ILevel is this
// interface.

#include "engine/base/Event.h"
#include "level/paths/RelativeDirection.h"

#include <cstdint>

namespace Vellgate::Run::Character {
enum class Lane : std::int32_t;
}

namespace Vellgate::Rendering {

class IPresentedTrack {
public:
    virtual ~IPresentedTrack() = default;
    // A lane change began (direction None for a bounce or a return to a
    // path), and the runner arrived in the lane it names.
    virtual Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() = 0;
    virtual Engine::EventView<Run::Character::Lane> onLaneChangeEnded() = 0;
    virtual bool hasChasingGuard() const = 0;
};

} // namespace Vellgate::Rendering
