#pragma once
// The hideout's missions. Least form: the current assignments as given
// to SetCurrentMissions (none by default), the started event and a count
// of the reward recalculations asked for (there are no rewards to work out
// yet); the missions issue adds assignments, their crews, claims and the
// recalculation itself.

#include "hideout/IMissionService.h"
#include "hideout/MissionAssignment.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class MissionService final : public IMissionService {
public:
    Engine::EventView<> onMissionStarted() override { return _started.view(); }
    const std::vector<MissionAssignment>& currentMissions() const { return _currentMissions; }
    void SetCurrentMissions(std::vector<MissionAssignment> missions) { _currentMissions = std::move(missions); }
    void RecalculateMissionRewards() override { ++_rewardRecalculations; }
    int rewardRecalculations() const { return _rewardRecalculations; }

    static void Reflect(Engine::TypeBuilder<MissionService>& t);

private:
    std::vector<MissionAssignment> _currentMissions;
    Engine::Event<> _started;
    int _rewardRecalculations = 0;
};

} // namespace Vellgate::Hideout
