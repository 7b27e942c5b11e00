/*
 * Tests the stored predicate, since the moved-from parameter no longer tells; keepWaiting then
 * calls it unchecked.
 */
#include "engine/routines/WaitWhile.h"

#include "engine/base/Errors.h"

namespace Engine {

WaitWhile::WaitWhile(std::function<bool()> predicate) : _predicate(std::move(predicate)) {
    if (!_predicate) throw ArgumentNullError("predicate");
}

} // namespace Engine
