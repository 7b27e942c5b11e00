/*
 * Registers the obstacle leeway settings with the reflection system under their own field names.
 */
#include "run/character/LeewayData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Character {

void LeewayData::Reflect(Engine::TypeBuilder<LeewayData>& t) {
    using L = LeewayData;
    // A setting that nothing writes keeps the default of its member initializer, for example 0.2
    // for the stumble grace period. The strings don't follow a renamed member by themselves.
    t.Name("LeewayData")
        .Field("_stumbleGracePeriod", &L::_stumbleGracePeriod)
        .Field("_laneChangeColliderEndLeeway", &L::_laneChangeColliderEndLeeway)
        .Field("_sameLaneColliderRaycastDistance", &L::_sameLaneColliderRaycastDistance)
        .Field("_stumbleCollisionInputBlockerGracePeriod", &L::_stumbleCollisionInputBlockerGracePeriod)
        .Field("_minVerticalLeeway", &L::_minVerticalLeeway)
        .Field("_maxVerticalLeeway", &L::_maxVerticalLeeway)
        .Field("_verticalSpeedForMaximumLeeway", &L::_verticalSpeedForMaximumLeeway)
        .Field("_downwardsStumbleFreeLeeway", &L::_downwardsStumbleFreeLeeway)
        .Field("_upwardsStumbleFreeLeeway", &L::_upwardsStumbleFreeLeeway);
}

} // namespace Vellgate::Run::Character
