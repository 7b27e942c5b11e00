#pragma once
// The skins' analytics in their recording form: each event is kept with
// its parameters, in the order logged, and sent nowhere yet; the analytics
// issue hands them to the providers.
//   LogNewSkinUnlocked  "OutfitPerkUnlocked"  "OutfitName", "PerkName" ("NoPerk"
//                                             without a perk), "Character", "Source"
//   LogSkinChanged      "OutfitAttached"      "OldOutfit", "NewOutfit", "Character"

#include "analytics/CrewAnalytics.h"
#include "crew/ISkinAnalytics.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class SkinAnalytics final : public Crew::ISkinAnalytics {
public:
    using LoggedEvent = CrewAnalytics::LoggedEvent;

    static constexpr const char* EventIDOutfitPerkUnlocked = "OutfitPerkUnlocked";
    static constexpr const char* EventIDOutfitAttached = "OutfitAttached";
    static constexpr const char* ParamValueNoPerk = "NoPerk";

    void LogNewSkinUnlocked(const Crew::CharacterSkinParameters& unlockedSkin, const Crew::CharacterParameters& character,
                            std::string_view source) override;
    void LogSkinChanged(const Crew::CharacterSkinParameters& oldSkin, const Crew::CharacterSkinParameters& newSkin,
                        const Crew::CharacterParameters& character) override;
    const std::vector<LoggedEvent>& loggedEvents() const { return _loggedEvents; }

    static void Reflect(Engine::TypeBuilder<SkinAnalytics>& t);

private:
    std::vector<LoggedEvent> _loggedEvents;
};

} // namespace Vellgate::Analytics
