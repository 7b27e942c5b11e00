#pragma once
// The hideout's mission service as the modules below the missions see it:
// the start-a-mission daily goal listens to it and the mission-reward perk
// asks it to work the rewards out again. Missions::MissionService is the
// implementation.

#include "engine/base/Event.h"
#include "hideout/MissionStartedEventArgs.h"

namespace Vellgate::Hideout {

class IMissionService {
public:
    virtual ~IMissionService() = default;
    // Raised after a hideout mission was started with its crew, with the
    // service as sender.
    virtual Engine::EventView<IMissionService&, const MissionStartedEventArgs&> onMissionStarted() = 0;
    // The mission-reward bonus changed: the current missions' rewards are
    // worked out again with it.
    virtual void RecalculateMissionRewards() = 0;
};

} // namespace Vellgate::Hideout
