/*
 * Pays a robot by unlocking it through a robot service that all rewards of this type share.
 * InitializeType must supply the service's provider before allowedToPayout or Payout runs, as both
 * look the robot up through it. Create builds such a reward at runtime.
 */
#include "economy/RobotLootParameters.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {
// A function-local static is built on first call, so it does not depend on the initialization
// order of other files.
Core::Injection::LazyService<Crew::IRobotService>& Robots() {
    static Core::Injection::LazyService<Crew::IRobotService> robots;
    return robots;
}
// Both payout methods look up the robot here, so a reward without a type throws
// InvalidOperationError before the service is asked for.
Crew::IRobotData& Robot(const Crew::RobotParameters* type) {
    if (!type) throw Engine::InvalidOperationError("RobotLootParameters has no robot type.");
    return Robots().Get("RobotLootParameters has no robot service yet.").GetRobot(type->id());
}
} // namespace

// No level or level 0 allows the payout, level 1 refuses it; this is the exact opposite of the
// test in Payout.
bool RobotLootParameters::allowedToPayout() const {
    const auto level = Robot(_robotType).robotLevel();
    return !level || *level < 1;
}

// Checks the level itself, so a caller that skipped allowedToPayout still cannot unlock a levelled
// robot again.
std::optional<Loot> RobotLootParameters::Payout(const Loot& loot, std::string_view) {
    Crew::IRobotData& robot = Robot(_robotType);
    if (const auto level = robot.robotLevel(); level && *level > 0) {
        // Paying would change nothing: answer none so nothing is presented as paid.
        ClassLog().Error("Robot was paid out twice!?");
        return std::nullopt;
    }
    robot.Unlock();
    return loot;
}

std::shared_ptr<RobotLootParameters>
RobotLootParameters::Create(Onboarding::AbstractCelebrationFlowBase* celebrationFlow,
                            Crew::RobotParameters* robotType) {
    auto kind = std::make_shared<RobotLootParameters>();
    kind->_celebrationFlow = celebrationFlow;
    kind->_robotType = robotType;
    // Without a robot type the name stays as constructed, and the payout methods will throw.
    if (robotType) kind->setName(robotType->id());
    return kind;
}

// Replaces the whole shared entry, for existing rewards as well as new ones.
void RobotLootParameters::InitializeType(Engine::Provider<Crew::IRobotService> robotService) {
    Robots() = {std::move(robotService), nullptr};
}

void RobotLootParameters::ResetTypeForTests() { Robots() = {}; }

void RobotLootParameters::Reflect(Engine::TypeBuilder<RobotLootParameters>& t) {
    t.Name("RobotLootParameters")
        .Base<LootParameters>()
        .Field("_celebrationFlow", &RobotLootParameters::_celebrationFlow)
        .Field("_robotType", &RobotLootParameters::_robotType)
        .Method("InitializeType", &RobotLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
