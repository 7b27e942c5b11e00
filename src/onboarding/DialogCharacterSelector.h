#pragma once
// Picks the pair of characters a dialog shows by the player's onboarding
// progress: the pair of the first prioritised entry whose key is
// completed, else the default pair. Plain designer records embedded in the
// screen that uses them.

#include "onboarding/IOnboardingSaveKey.h"

#include <vector>

namespace Vellgate::Crew {
class CharacterParameters;
}

namespace Vellgate::Onboarding {

struct DialogCharacterPair {
    Crew::CharacterParameters* left = nullptr;
    Crew::CharacterParameters* right = nullptr;
};

class DialogCharacterSelector {
public:
    struct OnboardingCharacterPair {
        IOnboardingSaveKey* requiredOnboarding = nullptr;
        DialogCharacterPair pair;
    };

    std::vector<OnboardingCharacterPair> _prioritizedPairs;
    DialogCharacterPair defaultPair;

    DialogCharacterPair GetPair() const {
        for (const OnboardingCharacterPair& entry : _prioritizedPairs)
            if (entry.requiredOnboarding && entry.requiredOnboarding->completed()) return entry.pair;
        return defaultPair;
    }
};

} // namespace Vellgate::Onboarding
