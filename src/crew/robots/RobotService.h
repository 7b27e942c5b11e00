#pragma once
// The robots of the save: one RobotData per robot of the parameter store,
// in its order (disabled robots included), made at start-up, where each
// repairs its saved state; the unlocked list starts as the unlocked and
// enabled robots and grows by each robot as it is unlocked (a disabled
// robot unlocked by a reward stays listed until the next start). An
// unlocked robot is marked new in the inventory.
//
// Events: onRobotLeveledUp after a robot's level-up is stored.
//
// Fails: a null store or save is an ArgumentNullError ("parameterStore",
// "save"); two robots with one id are an ArgumentError ("parameterStore");
// GetRobot of an id it does not hold throws ArgumentError ("id").

#include "crew/IRobotService.h"
#include "crew/robots/IRobotEventInvoker.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}

namespace Vellgate::Crew::Robots {

class RobotData;
class RobotParameterStore;

class RobotService final : public IRobotService, public IRobotEventInvoker {
public:
    RobotService(const RobotParameterStore* parameterStore, Persistence::Save::ISaveGame* save);
    ~RobotService() override;

    IRobotData& GetRobot(std::string_view id) override;
    // The robot's own type (the robot views and the tests buy levels through it).
    RobotData& GetRobotData(std::string_view id);
    const std::vector<IRobotData*>& GetRobots() const override { return _robotList; }
    const std::vector<IRobotData*>& GetUnlockedRobots() const override { return _unlockedRobots; }
    IRobotData* GetUnlockedRobotWithHighestLevel() const override;
    bool IsAnyRobotWithBlueprintUnlocked(const Economy::RobotBlueprintParameters* blueprintParameters) const override;
    Engine::EventView<const RobotLeveledUpEventArgs&> onRobotLeveledUp() override { return _leveledUp.view(); }

    void OnRobotUnlocked(IRobotData& robot) override;
    void InvokeRobotLeveledUp(const RobotLeveledUpEventArgs& args) override;

    static void Reflect(Engine::TypeBuilder<RobotService>& t);

private:
    Persistence::Save::ISaveGame* _save;
    std::vector<std::unique_ptr<RobotData>> _robots;
    std::vector<IRobotData*> _robotList;
    std::vector<IRobotData*> _unlockedRobots;
    Engine::Event<const RobotLeveledUpEventArgs&> _leveledUp;
};

} // namespace Vellgate::Crew::Robots
