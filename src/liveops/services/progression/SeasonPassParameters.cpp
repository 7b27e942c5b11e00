/*
 * Answers the lookups on the season pass data that need more than a plain getter, and lets tools
 * renumber track entries. The unlock and onboarding queries go through optional asset pointers and
 * have a defined answer when these are null. FindSeason and UpdateTiers both work on the same list
 * of seasons, the first picking one city and the second touching every season.
 */
#include "liveops/services/progression/SeasonPassParameters.h"

#include "economy/UnlockAsset.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/OnboardingSaveKey.h"

#include <algorithm>

namespace Vellgate::LiveOps::Progression {

std::shared_ptr<Economy::Conditions::ICondition> SeasonPassParameters::unlockCondition() const {
    return _unlockCondition ? _unlockCondition->condition() : nullptr;
}

bool SeasonPassParameters::onboardingCompleted() const {
    return _seasonOnboardingSaveKey && _seasonOnboardingSaveKey->completed();
}

const SeasonParameters* SeasonPassParameters::FindSeason(Level::City city) const {
    const auto it = std::find_if(_seasons.begin(), _seasons.end(),
                                 [city](const SeasonParameters& season) { return season.city() == city; });
    // The pointer leads into _seasons, so it is valid only until that vector is changed in a way
    // that moves or removes its elements.
    return it == _seasons.end() ? nullptr : &*it;
}

// With requirements 100, 200, 300 an entry at 200 gets tier 1 and one at 150 gets -1. Positions
// count from 0, and a value listed twice yields its first position.
void SeasonPassParameters::UpdateTiers(TrackType track, const std::vector<int>& tierXpRequirements) {
    for (auto& season : _seasons) {
        SeasonPassTrack& entries = track == TrackType::Premium ? season._premiumTrack : season._freeTrack;
        for (auto& entry : entries._rewards) {
            const auto it = std::find(tierXpRequirements.begin(), tierXpRequirements.end(), entry.requiredXp());
            entry.UpdateTier(it == tierXpRequirements.end() ? -1 : static_cast<int>(it - tierXpRequirements.begin()));
        }
    }
}

void SeasonPassParameters::Reflect(Engine::TypeBuilder<SeasonPassParameters>& t) {
    t.Name("SeasonPassParameters")
        .Field("_currencyPriceForPremium", &SeasonPassParameters::_currencyPriceForPremium)
        .Field("_priceToProgressToNextReward", &SeasonPassParameters::_priceToProgressToNextReward)
        .Field("_seasons", &SeasonPassParameters::_seasons)
        .Field("_unlock", &SeasonPassParameters::_unlock)
        .Field("_seasonOnboardingSaveKey", &SeasonPassParameters::_seasonOnboardingSaveKey)
        .Field("_xpDistanceFraction", &SeasonPassParameters::_xpDistanceFraction)
        .Field("_unlockCondition", &SeasonPassParameters::_unlockCondition);
}

} // namespace Vellgate::LiveOps::Progression
