#pragma once
// The analytics events of the skins. Declared here, beside the skin
// service that raises them; analytics records them
// (Analytics::SkinAnalytics):
//   LogNewSkinUnlocked  "OutfitPerkUnlocked"  "OutfitName" (the skin's id), "PerkName"
//                       (its perk's id, "NoPerk" without one), "Character" (the
//                       character's id), "Source"
//   LogSkinChanged      "OutfitAttached"      "OldOutfit", "NewOutfit" (skin ids),
//                                              "Character" (id)

#include <string_view>

namespace Vellgate::Crew {

class CharacterParameters;
class CharacterSkinParameters;

class ISkinAnalytics {
public:
    virtual ~ISkinAnalytics() = default;
    // A skin was unlocked through the skin service; character is the
    // runner selected at that moment (not necessarily the skin's owner).
    virtual void LogNewSkinUnlocked(const CharacterSkinParameters& unlockedSkin, const CharacterParameters& character,
                                    std::string_view source) = 0;
    virtual void LogSkinChanged(const CharacterSkinParameters& oldSkin, const CharacterSkinParameters& newSkin,
                                const CharacterParameters& character) = 0;
};

} // namespace Vellgate::Crew
