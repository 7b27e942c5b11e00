#pragma once
// One thing a routine can be told to wait for: a started routine (by
// handle), an enumerator (a wait object or a routine, stepped inline), or
// nothing. Lets a list mix them: RoutineUtil::WaitForAll({nullptr, a, b}).

#include "engine/routines/IEnumerator.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <concepts>
#include <cstddef>
#include <memory>

namespace Vellgate::Core::App {

struct WaitTarget {
    Engine::RoutineHandle handle;
    std::shared_ptr<Engine::IEnumerator> enumerator;

    WaitTarget() = default;
    WaitTarget(std::nullptr_t) {}
    WaitTarget(Engine::RoutineHandle h) : handle(h) {}
    template <class T>
    requires std::derived_from<T, Engine::IEnumerator> WaitTarget(std::shared_ptr<T> e) : enumerator(std::move(e)) {}
    WaitTarget(Engine::Routine&& routine) : enumerator(std::make_shared<Engine::Routine>(std::move(routine))) {}

    // An empty handle names nothing, so it counts as null too.
    bool isNull() const { return !handle && !enumerator; }
    // Null yields "the next frame", as yielding nothing does.
    Engine::YieldValue ToYieldValue() const {
        if (enumerator) return Engine::YieldValue(enumerator.get());
        if (handle) return Engine::YieldValue(handle);
        return Engine::YieldValue();
    }
};

} // namespace Vellgate::Core::App
