#pragma once
// Base of the wait objects that Wait builds. A wait is used once: it
// cannot be reset, and once ended it stays ended. Waits live in a
// shared_ptr (Wait's factories make them so), which lets ThenInvoke keep
// the wait it follows alive and lets a routine yield it and read it after.
//
// Fails: Reset throws NotSupportedError; ThenInvoke throws
// ArgumentNullError("invokeAction") for an empty action and
// InvalidOperationError for a wait not owned by a shared_ptr.

#include "engine/routines/IEnumerator.h"

#include <functional>
#include <memory>

namespace Vellgate::Core::App {

class InvokeWait;

class WaitBase : public Engine::IEnumerator, public std::enable_shared_from_this<WaitBase> {
public:
    // Waits for this wait, then calls the action once.
    std::shared_ptr<InvokeWait> ThenInvoke(std::function<void()> invokeAction);
    [[noreturn]] void Reset();

protected:
    WaitBase() = default;
};

} // namespace Vellgate::Core::App
