/*
 * Creates the robots once, in the constructor, and answers queries from three lists: _robots owns
 * the objects, while _robotList and _unlockedRobots point into it. Each robot is handed the
 * service itself, which takes in unlocks through OnRobotUnlocked and level-ups through
 * InvokeRobotLeveledUp.
 */
#include "crew/robots/RobotService.h"

#include "crew/RobotParameters.h"
#include "crew/robots/RobotData.h"
#include "crew/robots/RobotParameterStore.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"

#include <algorithm>
#include <string>

namespace Vellgate::Crew::Robots {

RobotService::RobotService(const RobotParameterStore* parameterStore, Persistence::Save::ISaveGame* save)
    : _save(save) {
    if (!parameterStore) throw Engine::ArgumentNullError("parameterStore");
    if (!_save) throw Engine::ArgumentNullError("save");
    for (const RobotParameters* parameters : parameterStore->GetRobotParameters()) {
        if (!parameters) continue;
        // Checked against the robots made so far, so the error is thrown before a second RobotData
        // is created for the same id in the save.
        const bool twin = std::any_of(_robots.begin(), _robots.end(),
                                      [&](const auto& robot) { return robot->id() == parameters->id(); });
        if (twin) throw Engine::ArgumentError("Two robots are named " + parameters->id(), "parameterStore");
        _robots.push_back(std::make_unique<RobotData>(parameters, _save, this));
        // The unique_ptr keeps each robot at a fixed address, so these plain pointers stay valid
        // while _robots grows.
        _robotList.push_back(_robots.back().get());
    }
    for (const auto& robot : _robots)
        if (robot->isUnlocked() && robot->parameters().enabled()) _unlockedRobots.push_back(robot.get());
}

RobotService::~RobotService() = default;

RobotData& RobotService::GetRobotData(std::string_view id) {
    for (const auto& robot : _robots)
        if (robot->id() == id) return *robot;
    throw Engine::ArgumentError("No robot with the id " + std::string(id), "id");
}

IRobotData& RobotService::GetRobot(std::string_view id) { return GetRobotData(id); }

IRobotData* RobotService::GetUnlockedRobotWithHighestLevel() const {
    IRobotData* highest = nullptr;
    // The strict comparison keeps the earlier robot on a tie: levels 5, 8, 8 return the second
    // robot. With nothing unlocked the result is null.
    for (IRobotData* robot : _unlockedRobots)
        if (!highest || robot->level() > highest->level()) highest = robot;
    return highest;
}

bool RobotService::IsAnyRobotWithBlueprintUnlocked(const Economy::RobotBlueprintParameters* blueprintParameters) const {
    // Blueprint kinds are compared by address, not by content.
    return std::any_of(_unlockedRobots.begin(), _unlockedRobots.end(), [&](const IRobotData* robot) {
        return robot->parameters().blueprintType() == blueprintParameters;
    });
}

void RobotService::OnRobotUnlocked(IRobotData& robot) {
    // A repeated call doesn't list the robot twice, but it does mark it as new again.
    if (std::find(_unlockedRobots.begin(), _unlockedRobots.end(), &robot) == _unlockedRobots.end())
        _unlockedRobots.push_back(&robot);
    _save->inventory().SetIsNew(robot.id(), true);
}

void RobotService::InvokeRobotLeveledUp(const RobotLeveledUpEventArgs& args) { _leveledUp.Publish(args); }

void RobotService::Reflect(Engine::TypeBuilder<RobotService>& t) { t.Name("RobotService").Implements<IRobotService>(); }

} // namespace Vellgate::Crew::Robots
