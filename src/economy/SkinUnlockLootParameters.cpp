/*
 * Pays a character skin as a reward. canBePayedOut asks the unlock service whether the skin is
 * still locked, while Payout gives the skin through the skin service and then pays the attached
 * character reward. Both services sit in one static shared by all instances. InitializeType must
 * fill it before either method runs on a reward that has its skin.
 */
#include "economy/SkinUnlockLootParameters.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharactersSkinService.h"
#include "economy/Loot.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {

struct Services {
    Core::Injection::LazyService<IUnlockService> unlockService;
    Core::Injection::LazyService<Crew::ICharactersSkinService> skinService;
};

// The static is built on the first call, so it does not depend on the order in which globals of
// other source files are set up.
Services& TypeServices() {
    static Services services;
    return services;
}

IUnlockService& UnlockService() { return TypeServices().unlockService.Get("Skin rewards have no unlock service yet."); }

Crew::ICharactersSkinService& SkinService() {
    return TypeServices().skinService.Get("Skin rewards have no skin service yet.");
}

} // namespace

bool SkinUnlockLootParameters::canBePayedOut() const {
    // The null test comes first, so a reward without a skin answers false and needs no service.
    return _skinParameters && !UnlockService().IsUnlocked(*_skinParameters);
}

// The plural flag is ignored: one name serves every amount, and it is empty when no skin is set.
std::string SkinUnlockLootParameters::GetName(bool) const {
    return _skinParameters ? _skinParameters->displayName() : std::string();
}

std::optional<Loot> SkinUnlockLootParameters::Payout(const Loot& loot, std::string_view source) {
    if (!_skinParameters) {
        ClassLog().Error(ToString() + " has no skin to unlock");
        return std::nullopt;
    }
    // This test stands before the service call, so a skin of this kind is turned down without
    // TryUnlockSkin ever being asked.
    if (_skinParameters->skinUnlockType() == Crew::CharacterSkinUnlockType::SkinToken) {
        ClassLog().Error(name() + " can't be paid out since it unlocks with skin tokens");
        return std::nullopt;
    }
    // A refused skin was not given, so the reward must not read as paid.
    if (!SkinService().TryUnlockSkin(*_skinParameters, source)) return std::nullopt;
    // The result is dropped on purpose: the skin has been given by now, so the reward counts as
    // paid whatever becomes of the character reward, and the caller gets its own loot back.
    if (_characterLootParameters) (void)Loot(_characterLootParameters, 1).Payout(source);
    return loot;
}

void SkinUnlockLootParameters::InitializeType(Engine::Provider<IUnlockService> unlockService,
                                              Engine::Provider<Crew::ICharactersSkinService> skinService) {
    // Both handles are replaced in one assignment, so no provider from an earlier call stays in
    // use beside a new one.
    TypeServices() = Services{{std::move(unlockService), nullptr}, {std::move(skinService), nullptr}};
}

void SkinUnlockLootParameters::ResetTypeForTests() { TypeServices() = Services{}; }

void SkinUnlockLootParameters::Reflect(Engine::TypeBuilder<SkinUnlockLootParameters>& t) {
    t.Name("SkinUnlockLootParameters")
        .Base<LootParameters>()
        .Implements<Onboarding::ICelebrateable>()
        .Field("_skinParameters", &SkinUnlockLootParameters::_skinParameters)
        .Field("_celebrationFlow", &SkinUnlockLootParameters::_celebrationFlow)
        .Field("_characterLootParameters", &SkinUnlockLootParameters::_characterLootParameters)
        .Method("InitializeType", &SkinUnlockLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
