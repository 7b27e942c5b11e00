#pragma once
// A reward that unlocks a crew character. Paying a locked character
// unlocks it, reports the character to the crew analytics and, when the
// kind asks for it, logs a feature-unlock event; an unlocked character
// pays nothing and reports nothing. The character's data is fetched once
// by its id and kept. The services come through InitializeType.
//
// Fails: a kind without its character logs an error and pays nothing.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}

namespace Vellgate::Crew {
class CharacterData;
class ICrewAnalytics;
class CharacterParameters;
class ICharacterDataService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {

class UnlockCharacterLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Crew::CharacterParameters* _character = nullptr;
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;
    bool _sendFeatureUnlockEvent = false;
    std::string _analyticsName;

    Crew::CharacterParameters* character() const { return _character; }
    // Null when the kind names no character.
    Crew::CharacterData* characterData() const;
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }

    bool canBePayedOut() const override;
    bool HasDescriptions() const override { return true; }
    std::optional<std::string> GetDescriptionForUnlock(int amount) const override;
    std::string GetName(bool plural) const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<Crew::ICharacterDataService> characterDataService,
                               Engine::Provider<Crew::ICrewAnalytics> crewAnalytics,
                               Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<UnlockCharacterLootParameters>& t);

private:
    mutable Crew::CharacterData* _characterData = nullptr;
};

} // namespace Vellgate::Economy
