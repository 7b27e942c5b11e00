/*
 * Pays out a crew character as loot and reports the unlock to analytics. The character data
 * service, reached through one set of services shared by all instances of the type, turns the
 * configured character into its live data, and both the payable check and the payout read their
 * unlocked state from there. InitializeType has to run before the first lookup or payout that
 * needs a service.
 */
#include "economy/UnlockCharacterLootParameters.h"

#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "core/util/StringExtensions.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICrewAnalytics.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"
#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Economy {

namespace {

// InitializeType fills this aggregate by position, so the order of the fields has to match the
// order of its braces.
struct Services {
    Core::Injection::LazyService<Crew::ICharacterDataService> characters;
    Core::Injection::LazyService<Crew::ICrewAnalytics> crewAnalytics;
    Core::Injection::LazyService<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics;
};

// A function-local static is built on first call, so it is ready whenever another static
// initializer might reach for it.
Services& TypeServices() {
    static Services services;
    return services;
}

} // namespace

// The cache is mutable so that const queries such as canBePayedOut can fill it. The pointer refers
// to an object the service hands out by reference, and is not owned here. Without a character the
// service is not asked and the result stays null.
Crew::CharacterData* UnlockCharacterLootParameters::characterData() const {
    if (!_characterData && _character)
        _characterData = &TypeServices()
                              .characters.Get("Character rewards have no character data service yet.")
                              .Get(_character->id());
    return _characterData;
}

// A missing character counts as not payable, so callers that ask first do not reach the error
// branch of Payout.
bool UnlockCharacterLootParameters::canBePayedOut() const {
    const Crew::CharacterData* data = characterData();
    return data && !data->isUnlocked();
}

// The plural flag is ignored, since a character's name has one form; without a character the name
// is empty.
std::string UnlockCharacterLootParameters::GetName(bool) const {
    return _character ? _character->displayName() : std::string();
}

// Puts the character's name into a localized format text. The amount plays no part, and the result
// holds a value even when the name is empty.
std::optional<std::string> UnlockCharacterLootParameters::GetDescriptionForUnlock(int) const {
    const std::string format = GetTextOf(Localization::StringIDKey(Localization::StringID::LootUnlockCharacterFormat));
    return Core::Util::StringExtensions::Format(format, GetName(false));
}

std::optional<Loot> UnlockCharacterLootParameters::Payout(const Loot& loot, std::string_view) {
    Crew::CharacterData* data = characterData();
    if (!data) {
        ClassLog().Error(ToString() + " has no character to unlock");
        return std::nullopt;
    }
    // An already unlocked character hands the loot back unchanged, so a repeated payout sends no
    // second event.
    if (data->isUnlocked()) return loot;
    data->Unlock();
    TypeServices()
        .crewAnalytics.Get("Character rewards have no crew analytics yet.")
        .LogCharacterUnlocked(_character->displayName());
    // The crew report above goes out for each new unlock, while this event depends on the kind's
    // flag and carries _analyticsName rather than the character's name.
    if (_sendFeatureUnlockEvent)
        TypeServices()
            .featureUnlockAnalytics.Get("Character rewards have no analytics yet.")
            .LogFeatureUnlock(_analyticsName);
    return loot;
}

void UnlockCharacterLootParameters::InitializeType(
    Engine::Provider<Crew::ICharacterDataService> characterDataService,
    Engine::Provider<Crew::ICrewAnalytics> crewAnalytics,
    Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics) {
    // Replaces the whole set at once, so nothing resolved from earlier providers stays in it.
    TypeServices() = Services{{std::move(characterDataService), nullptr},
                              {std::move(crewAnalytics), nullptr},
                              {std::move(featureUnlockAnalytics), nullptr}};
}

// Leaves the services without providers, so a test has to call InitializeType again before using
// them.
void UnlockCharacterLootParameters::ResetTypeForTests() { TypeServices() = Services{}; }

void UnlockCharacterLootParameters::Reflect(Engine::TypeBuilder<UnlockCharacterLootParameters>& t) {
    t.Name("UnlockCharacterLootParameters")
        .Base<LootParameters>()
        .Implements<Onboarding::ICelebrateable>()
        .Field("_character", &UnlockCharacterLootParameters::_character)
        .Field("_celebrationFlow", &UnlockCharacterLootParameters::_celebrationFlow)
        .Field("_sendFeatureUnlockEvent", &UnlockCharacterLootParameters::_sendFeatureUnlockEvent)
        .Field("_analyticsName", &UnlockCharacterLootParameters::_analyticsName)
        .Method("InitializeType", &UnlockCharacterLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
