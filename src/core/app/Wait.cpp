/*
 * Builds the wait objects that routines yield. Each For overload here wraps its argument in a
 * WaitTarget and makes a one-element YieldInstructionWait.
 */
#include "core/app/Wait.h"

#include "core/app/WhileWait.h"
#include "core/app/YieldInstructionWait.h"
#include "engine/base/Errors.h"

namespace Vellgate::Core::App {

std::shared_ptr<WhileWait> Wait::While(TimedWait::Condition condition) {
    return std::make_shared<WhileWait>(std::move(condition));
}

std::shared_ptr<YieldInstructionWait> Wait::For(Engine::Routine&& routine) {
    return std::make_shared<YieldInstructionWait>(std::vector<WaitTarget>{WaitTarget(std::move(routine))});
}

std::shared_ptr<YieldInstructionWait> Wait::For(std::shared_ptr<Engine::IEnumerator> routine) {
    // Checked here because a null WaitTarget is valid and would turn the mistake into a wait of
    // one frame.
    if (!routine) throw Engine::ArgumentNullError("routine");
    return std::make_shared<YieldInstructionWait>(std::vector<WaitTarget>{WaitTarget(std::move(routine))});
}

std::shared_ptr<YieldInstructionWait> Wait::For(Engine::RoutineHandle routine) {
    // An empty handle is accepted and yields the next frame.
    return std::make_shared<YieldInstructionWait>(std::vector<WaitTarget>{WaitTarget(routine)});
}

} // namespace Vellgate::Core::App
