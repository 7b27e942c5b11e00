/*
 * Turns skin unlocks and skin changes into one analytics event each, built from ids read off the
 * passed parameters and handed to the base logger. No state is kept between calls.
 */
#include "analytics/SkinAnalytics.h"

#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/Perk.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void SkinAnalytics::LogNewSkinUnlocked(const Crew::CharacterSkinParameters& unlockedSkin,
                                       const Crew::CharacterParameters& character, std::string_view source) {
    // A skin may have no perk; the null test below then sends the NoPerk text, so the PerkName key
    // is present in each unlock event.
    const Crew::Perk* perk = unlockedSkin.playerPerk();
    LogEvent(EventIDOutfitPerkUnlocked,
             AnalyticsParameters{{"OutfitName", unlockedSkin.id()},
                                 {"PerkName", perk ? perk->id() : std::string(ParamValueNoPerk)},
                                 {"Character", character.id()},
                                 {"Source", std::string(source)}});
}

void SkinAnalytics::LogSkinChanged(const Crew::CharacterSkinParameters& oldSkin,
                                   const Crew::CharacterSkinParameters& newSkin,
                                   const Crew::CharacterParameters& character) {
    // Old and new ids are sent as given, without comparing them, so passing the same skin twice
    // still logs an event.
    LogEvent(
        EventIDOutfitAttached,
        AnalyticsParameters{{"OldOutfit", oldSkin.id()}, {"NewOutfit", newSkin.id()}, {"Character", character.id()}});
}

void SkinAnalytics::Reflect(Engine::TypeBuilder<SkinAnalytics>& t) {
    t.Name("SkinAnalytics").Implements<Crew::ISkinAnalytics>();
}

} // namespace Vellgate::Analytics
