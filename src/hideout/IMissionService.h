#pragma once
// The hideout's mission service as the modules below the missions listen to
// it (the start-a-mission daily goal). Missions::MissionService is the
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
};

} // namespace Vellgate::Hideout
