#pragma once
// Waits for another wait, then calls an action exactly once: the first step
// yields the wrapped wait, the second calls the action and ends, later
// steps do nothing. Started on its own it is the game's delayed call:
//   RoutineUtil::StartRoutine(Wait::For(1).Seconds()->ThenInvoke(fn));
//
// Fails: ArgumentNullError("after") for a missing wait,
// ArgumentNullError("invokeAction") for an empty action.

#include "core/app/WaitBase.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::App {

class InvokeWait final : public WaitBase {
public:
    InvokeWait(std::shared_ptr<Engine::IEnumerator> after, std::function<void()> invokeAction);

    bool MoveNext() override;
    Engine::YieldValue Current() const override;
    int stepCount() const { return _steps; }

private:
    std::shared_ptr<Engine::IEnumerator> _after;
    std::function<void()> _invokeAction;
    int _steps = 0;
};

} // namespace Vellgate::Core::App
