/*
 * Chains an action onto a wait and refuses to restart one.
 */
#include "core/app/WaitBase.h"

#include "core/app/InvokeWait.h"
#include "engine/base/Errors.h"

namespace Vellgate::Core::App {

std::shared_ptr<InvokeWait> WaitBase::ThenInvoke(std::function<void()> invokeAction) {
    if (!invokeAction) throw Engine::ArgumentNullError("invokeAction");
    // Locking the weak pointer gives null for a wait without a shared owner, where
    // shared_from_this would throw bad_weak_ptr instead of the error below.
    auto self = weak_from_this().lock();
    if (!self) throw Engine::InvalidOperationError("ThenInvoke needs a wait made by Wait (owned by a shared_ptr).");
    return std::make_shared<InvokeWait>(std::move(self), std::move(invokeAction));
}

void WaitBase::Reset() { throw Engine::NotSupportedError(); }

} // namespace Vellgate::Core::App
