#pragma once
// The hideout's mission service as daily goals listen to it and the
// mission-reward perk asks it. Least form: the missions issue adds
// assignments, their crews and claims.

#include "engine/base/Event.h"

namespace Vellgate::Hideout {

class IMissionService {
public:
    virtual ~IMissionService() = default;
    // Raised when a hideout mission is started with its assignees.
    virtual Engine::EventView<> onMissionStarted() = 0;
    // The mission-reward bonus changed: the current missions' rewards are
    // worked out again with it.
    virtual void RecalculateMissionRewards() = 0;
};

} // namespace Vellgate::Hideout
