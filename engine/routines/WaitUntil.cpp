/*
 * Rejects an empty predicate at construction, so keepWaiting can call it without a check.
 */
#include "engine/routines/WaitUntil.h"

#include "engine/base/Errors.h"

namespace Engine {

WaitUntil::WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {
    if (!_predicate) throw ArgumentNullError("predicate");
}

} // namespace Engine
