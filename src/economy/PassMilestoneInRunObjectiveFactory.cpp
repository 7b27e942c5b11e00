/*
 * Counts milestone events toward a daily goal. The provider given to InitializeType sits in one
 * shared holder, and each goal takes the manager from it once, in its constructor.
 */
#include "economy/PassMilestoneInRunObjectiveFactory.h"

#include "core/injection/LazyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "level/IMilestoneManager.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Level::IMilestoneManager>& Provided() {
    static Core::Injection::LazyService<Level::IMilestoneManager> service;
    return service;
}
} // namespace

// StopWhen::Disposed sets this goal apart from kinds that stop at ClaimableOrCompleted: reaching
// the required count does not end its listening.
PassMilestoneInRunObjectiveFactory::PassMilestoneInRunObjective::PassMilestoneInRunObjective(
    DailyGoalsObjectiveFactory& factory, DailyGoalsProgress& progress)
    : CountingObjective(factory, progress, StopWhen::Disposed) {
    auto& source = Provided().Get("PassMilestoneInRunObjectiveFactory has no service yet.");
    // The event's arguments are ignored: whichever milestone is reached, the goal counts one.
    Listen(source.milestoneReached().Subscribe([this](const Level::MilestoneReachedEventArgs&) { Count(); }));
}

void PassMilestoneInRunObjectiveFactory::InitializeType(Engine::Provider<Level::IMilestoneManager> provider) {
    Provided() = {std::move(provider), nullptr};
}

void PassMilestoneInRunObjectiveFactory::ResetTypeForTests() { Provided() = {}; }

void PassMilestoneInRunObjectiveFactory::Reflect(Engine::TypeBuilder<PassMilestoneInRunObjectiveFactory>& t) {
    t.Name("PassMilestoneInRunObjectiveFactory")
        .Base<DailyGoalsObjectiveFactory>()
        .Method("InitializeType", &PassMilestoneInRunObjectiveFactory::InitializeType);
}

} // namespace Vellgate::Economy
