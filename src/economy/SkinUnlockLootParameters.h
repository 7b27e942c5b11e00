#pragma once
// A reward that unlocks a character skin through the skin service and then
// pays the skin's character reward (which unlocks the character when still
// locked). Skins bought with skin tokens are never given as rewards. The
// services come through InitializeType.
//
// Fails: a skin that unlocks with skin tokens logs an error and pays
// nothing; so does a kind without its skin. A skin the service refused
// pays nothing.

#include "economy/LootParameters.h"
#include "onboarding/ICelebrateable.h"

namespace Vellgate::Crew {
class CharacterSkinParameters;
class ICharactersSkinService;
} // namespace Vellgate::Crew

namespace Vellgate::Economy {

class IUnlockService;
class UnlockCharacterLootParameters;

class SkinUnlockLootParameters final : public LootParameters, public Onboarding::ICelebrateable {
public:
    Crew::CharacterSkinParameters* _skinParameters = nullptr;
    Onboarding::AbstractCelebrationFlowBase* _celebrationFlow = nullptr;
    UnlockCharacterLootParameters* _characterLootParameters = nullptr;

    Crew::CharacterSkinParameters* skinParameters() const { return _skinParameters; }
    Onboarding::AbstractCelebrationFlowBase* flow() const override { return _celebrationFlow; }

    bool canBePayedOut() const override;
    std::string GetName(bool plural) const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<IUnlockService> unlockService,
                               Engine::Provider<Crew::ICharactersSkinService> skinService);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<SkinUnlockLootParameters>& t);
};

} // namespace Vellgate::Economy
