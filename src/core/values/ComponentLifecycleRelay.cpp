#include "core/values/ComponentLifecycleRelay.h"

namespace Vellgate::Core::Values {

void ComponentLifecycleRelay::Call(Callbacks& callbacks) {
    // By index, on a copy of the one callback: a callback that adds to the
    // list may move the storage under itself, and one that clears the list
    // would otherwise destroy the function that is running.
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        const std::function<void()> callback = callbacks[i];
        if (callback) {
            callback();
        }
    }
}

} // namespace Vellgate::Core::Values
