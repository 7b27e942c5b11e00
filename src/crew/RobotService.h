#pragma once
// The robots of the save. Least form: it holds no robots yet, so a robot
// is never found and none levels up; the robots issue adds the store,
// blueprints, the saved robots and their level-ups.
//
// Events: onRobotLeveledUp (never raised yet).
//
// Fails: GetRobot of an id it does not hold throws ArgumentError ("id").

#include "crew/IRobotService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class RobotService final : public IRobotService {
public:
    RobotData& GetRobot(std::string_view id) override;
    Engine::EventView<> onRobotLeveledUp() override { return _leveledUp.view(); }

    static void Reflect(Engine::TypeBuilder<RobotService>& t);

private:
    Engine::Event<> _leveledUp;
};

} // namespace Vellgate::Crew
