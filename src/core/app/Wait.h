#pragma once
// The wait objects routines yield, built fluently:
//   co_yield Wait::For(0.5f).UnscaledSeconds();
//   auto w = Wait::While(busy)->TimingOutAfter(2).Seconds(); co_yield w;
//   if (w->didTimeout()) ...
//   co_yield Wait::For(OtherRoutine());
// Every wait is a shared_ptr, so a routine can yield it and read it after.
// Including this header gives every wait type.
//
// Fails: While with an empty condition throws
// ArgumentNullError("condition"); For with a null enumerator throws
// ArgumentNullError("routine").

#include "core/app/ForWaitSetup.h"
#include "core/app/InvokeWait.h"
#include "core/app/TimedWait.h"
#include "core/app/WhileWait.h"
#include "core/app/YieldInstructionWait.h"

#include <memory>

namespace Engine {
class IEnumerator;
class Routine;
class RoutineHandle;
} // namespace Engine

namespace Vellgate::Core::App {

class Wait {
public:
    static ForWaitSetup For(float seconds) { return ForWaitSetup{seconds, {}}; }
    static std::shared_ptr<WhileWait> While(TimedWait::Condition condition);
    // Until the nested routine (stepped inline) or started routine has ended.
    static std::shared_ptr<YieldInstructionWait> For(Engine::Routine&& routine);
    static std::shared_ptr<YieldInstructionWait> For(std::shared_ptr<Engine::IEnumerator> routine);
    static std::shared_ptr<YieldInstructionWait> For(Engine::RoutineHandle routine);
};

} // namespace Vellgate::Core::App
