/*
 * Looks the scheduler up on each call, so handles store no pointer.
 */
#include "engine/routines/RoutineHandle.h"

#include "engine/routines/RoutineScheduler.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    auto* s = RoutineScheduler::active();
    return s && s->IsRunning(*this);
}

} // namespace Engine
