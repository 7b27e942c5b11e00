/*
 * Walks a list by index: MoveNext advances _next, and Current returns the element just before it.
 */
#include "core/app/YieldInstructionWait.h"

namespace Vellgate::Core::App {

bool YieldInstructionWait::MoveNext() {
    // _next stops at the list size, so Current still returns the last element after the end.
    if (_next >= _items.size()) return false;
    ++_next;
    return true;
}

Engine::YieldValue YieldInstructionWait::Current() const {
    if (_next == 0 || _next > _items.size()) return {};
    return _items[_next - 1].ToYieldValue();
}

} // namespace Vellgate::Core::App
