/*
 * Describes two plain value types to the reflection system: a set of palette colours with two
 * opacities, and the lookup row that pairs a rarity with such a set. The row holds its set by
 * value while the colours are pointers, so rows have separate sets but may share colour assets.
 */
#include "onboarding/celebrations/CelebrationRarityColorSet.h"

#include "crew/SkinRarityData.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::Onboarding {

void CelebrationRarityColorSet::Reflect(Engine::TypeBuilder<CelebrationRarityColorSet>& t) {
    t.Name("CelebrationRarityColorSet")
        .Field("labelColor", &CelebrationRarityColorSet::labelColor)
        .Field("backgroundTopColor", &CelebrationRarityColorSet::backgroundTopColor)
        .Field("backgroundBottomColor", &CelebrationRarityColorSet::backgroundBottomColor)
        .Field("backgroundRayColor", &CelebrationRarityColorSet::backgroundRayColor)
        .Field("backgroundRayOpacity", &CelebrationRarityColorSet::backgroundRayOpacity)
        .Field("rewardBackgroundColor", &CelebrationRarityColorSet::rewardBackgroundColor)
        .Field("rewardBackgroundOpacity", &CelebrationRarityColorSet::rewardBackgroundOpacity);
}

// Neither type names a Base; colorSet is a nested value whose own fields come from the Reflect
// above.
void SkinRarityCelebrationSettings::Reflect(Engine::TypeBuilder<SkinRarityCelebrationSettings>& t) {
    t.Name("SkinRarityCelebrationSettings")
        .Field("rarity", &SkinRarityCelebrationSettings::rarity)
        .Field("colorSet", &SkinRarityCelebrationSettings::colorSet);
}

} // namespace Vellgate::Onboarding
