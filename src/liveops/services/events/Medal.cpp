/*
 * Lists the medal's fields for the reflection builder in the order of the content form, each
 * string being the content key of its member.
 */
#include "liveops/services/events/Medal.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Events {

void Medal::Reflect(Engine::TypeBuilder<Medal>& t) {
    t.Name("Medal")
        .Implements<IMedal>()
        .Field("_id", &Medal::_id)
        .Field("_displayName", &Medal::_displayName)
        .Field("_tier", &Medal::_tier)
        .Field("_sprite", &Medal::_sprite)
        .Field("_celebrationLoot", &Medal::_celebrationLoot);
}

} // namespace Vellgate::LiveOps::Events
