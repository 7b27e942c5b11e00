/*
 * Counts its steps to tell the two phases apart: MoveNext raises the counter, and Current hands
 * out the wrapped wait only while the count is 1.
 */
#include "core/app/InvokeWait.h"

#include "engine/base/Errors.h"

namespace Vellgate::Core::App {

InvokeWait::InvokeWait(std::shared_ptr<Engine::IEnumerator> after, std::function<void()> invokeAction)
    : _after(std::move(after)), _invokeAction(std::move(invokeAction)) {
    if (!_after) throw Engine::ArgumentNullError("after");
    if (!_invokeAction) throw Engine::ArgumentNullError("invokeAction");
}

bool InvokeWait::MoveNext() {
    ++_steps;
    if (_steps == 1) return true;
    // The count is already 2 here, so an action that throws is not called again by a later step.
    if (_steps == 2) _invokeAction();
    return false;
}

Engine::YieldValue InvokeWait::Current() const {
    return _steps == 1 ? Engine::YieldValue(_after.get()) : Engine::YieldValue();
}

} // namespace Vellgate::Core::App
