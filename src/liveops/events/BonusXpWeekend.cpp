/*
 * Describes the class to the reflection system by name and as an implementation of
 * IBonusXpWeekend.
 */
#include "liveops/events/BonusXpWeekend.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void BonusXpWeekend::Reflect(Engine::TypeBuilder<BonusXpWeekend>& t) {
    t.Name("BonusXpWeekend").Implements<IBonusXpWeekend>();
}

} // namespace Vellgate::LiveOps::Events
