#pragma once
// The skins' analytics, untimed, to the event analytics and attribution
// SDKs: "OutfitPerkUnlocked" ("OutfitName" the skin's id, "PerkName" its
// perk's id or "NoPerk", "Character" the character's id, "Source") and
// "OutfitAttached" ("OldOutfit", "NewOutfit" skin ids, "Character").

#include "analytics/AnalyticsLogger.h"
#include "crew/ISkinAnalytics.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SkinAnalytics final : public AnalyticsLogger, public Crew::ISkinAnalytics {
public:
    static constexpr const char* EventIDOutfitPerkUnlocked = "OutfitPerkUnlocked";
    static constexpr const char* EventIDOutfitAttached = "OutfitAttached";
    static constexpr const char* ParamValueNoPerk = "NoPerk";

    SkinAnalytics() : AnalyticsLogger("SkinAnalytics") {}

    void LogNewSkinUnlocked(const Crew::CharacterSkinParameters& unlockedSkin,
                            const Crew::CharacterParameters& character, std::string_view source) override;
    void LogSkinChanged(const Crew::CharacterSkinParameters& oldSkin, const Crew::CharacterSkinParameters& newSkin,
                        const Crew::CharacterParameters& character) override;

    static void Reflect(Engine::TypeBuilder<SkinAnalytics>& t);
};

} // namespace Vellgate::Analytics
