#pragma once
// The season pass's designer data, one for the game: the premium and
// progress prices, the seasons per city (only the first season of a city
// is used), the feature's unlock key and condition, the onboarding key and
// the run distance per point of season XP.

#include "economy/records/CurrencyItem.h"
#include "liveops/services/progression/SeasonParameters.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class UnlockAsset;
}
namespace Vellgate::Economy::Conditions {
class ConditionDataAsset;
class ICondition;
} // namespace Vellgate::Economy::Conditions
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassParameters {
public:
    Economy::CurrencyItem _currencyPriceForPremium;
    Economy::CurrencyItem _priceToProgressToNextReward;
    std::vector<SeasonParameters> _seasons;
    Economy::UnlockAsset* _unlock = nullptr;
    Onboarding::OnboardingSaveKey* _seasonOnboardingSaveKey = nullptr;
    float _xpDistanceFraction = 1.0f;
    Economy::Conditions::ConditionDataAsset* _unlockCondition = nullptr;

    const Economy::CurrencyItem& currencyPriceForPremium() const { return _currencyPriceForPremium; }
    const Economy::CurrencyItem& priceToProgressToNextReward() const { return _priceToProgressToNextReward; }
    const std::vector<SeasonParameters>& seasons() const { return _seasons; }
    Economy::UnlockAsset* unlock() const { return _unlock; }
    // The condition inside the condition asset; null without one.
    std::shared_ptr<Economy::Conditions::ICondition> unlockCondition() const;
    // False without an onboarding key.
    bool onboardingCompleted() const;
    float xpDistanceFraction() const { return _xpDistanceFraction; }
    // The first season of the city; null when there is none.
    const SeasonParameters* FindSeason(Level::City city) const;

    // Designer tools only.
    void ImportPriceOfPremium(const Economy::CurrencyItem& price) { _currencyPriceForPremium = price; }
    // Sets each entry's tier of the track (Free or Premium) to the position
    // of its required XP in tierXpRequirements, -1 when absent.
    void UpdateTiers(TrackType track, const std::vector<int>& tierXpRequirements);

    static void Reflect(Engine::TypeBuilder<SeasonPassParameters>& t);
};

} // namespace Vellgate::LiveOps::Progression
