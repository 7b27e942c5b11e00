#pragma once
// The hideout's missions. Least form: the current assignments as given
// to SetCurrentMissions (none by default) and the started event; the
// missions issue adds assignments, their crews and claims.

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

    static void Reflect(Engine::TypeBuilder<MissionService>& t);

private:
    std::vector<MissionAssignment> _currentMissions;
    Engine::Event<> _started;
};

} // namespace Vellgate::Hideout
