/*
 * Makes a daily goal advance with robot level-ups by subscribing each new objective to the robot
 * service's event. The service is reached through one function-local holder shared by all
 * objectives, so InitializeType has to fill it before the first objective is constructed.
 */
#include "economy/LevelUpRobotObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "crew/IRobotService.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Crew::IRobotService>& Provided() {
    static Core::Injection::LazyService<Crew::IRobotService> service;
    return service;
}
} // namespace

LevelUpRobotObjectiveFactory::LevelUpRobotObjective::LevelUpRobotObjective(DailyGoalsObjectiveFactory& factory,
                                                                           DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::ClaimableOrCompleted) {
    auto& source = Provided().Get("LevelUpRobotObjectiveFactory has no service yet.");
    // The event's content is ignored, so a robot reaching level 2 and one reaching level 20 each
    // call Count once. The handler captures this, so the subscription must not outlive the
    // objective.
    Listen(source.onRobotLeveledUp().Subscribe([this](const Crew::RobotLeveledUpEventArgs&) { Count(); }));
}

void LevelUpRobotObjectiveFactory::InitializeType(Engine::Provider<Crew::IRobotService> provider) {
    // The whole holder is replaced, so a service obtained through an earlier provider is not
    // carried over.
    Provided() = {std::move(provider), nullptr};
}

void LevelUpRobotObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void LevelUpRobotObjectiveFactory::Reflect(Engine::TypeBuilder<LevelUpRobotObjectiveFactory>& t) {
    t.Name("LevelUpRobotObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &LevelUpRobotObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
