#pragma once
// The crew's skins. Least form: what the skin rewards and the skin badge's
// condition call; the crew issue adds the service.

#include <string_view>

namespace Vellgate::Crew {

class CharacterSkinParameters;

class ICharactersSkinService {
public:
    virtual ~ICharactersSkinService() = default;
    // Unlocks the skin (a skin-token skin is paid from the wallet first);
    // false when it could not be paid.
    virtual bool TryUnlockSkin(CharacterSkinParameters& skin, std::string_view source) = 0;
    // Whether the character with that id has a skin the player can buy now.
    virtual bool HasPurchasableSkin(std::string_view characterId) const = 0;
};

} // namespace Vellgate::Crew
