#pragma once
// How a character skin is unlocked: bought for its price in skin tokens in
// the skin selection, sold in the shop, granted as a reward, granted by the
// season pass of its city, or granted for character level. Stored by name.

#include <string>

namespace Vellgate::Crew {

enum class CharacterSkinUnlockType { SkinToken = 0, IAP = 1, Loot = 2, GoldPass = 3, Level = 4 };

// The stored name; the number for a value outside the five.
inline std::string CharacterSkinUnlockTypeName(CharacterSkinUnlockType type) {
    switch (type) {
    case CharacterSkinUnlockType::SkinToken:
        return "SkinToken";
    case CharacterSkinUnlockType::IAP:
        return "IAP";
    case CharacterSkinUnlockType::Loot:
        return "Loot";
    case CharacterSkinUnlockType::GoldPass:
        return "GoldPass";
    case CharacterSkinUnlockType::Level:
        return "Level";
    }
    return std::to_string(static_cast<int>(type));
}

template <class Builder>
void ReflectCharacterSkinUnlockType(Builder& t) {
    t.Name("CharacterSkinUnlockType");
    for (CharacterSkinUnlockType type :
         {CharacterSkinUnlockType::SkinToken, CharacterSkinUnlockType::IAP, CharacterSkinUnlockType::Loot,
          CharacterSkinUnlockType::GoldPass, CharacterSkinUnlockType::Level})
        t.Value(CharacterSkinUnlockTypeName(type), type);
}

} // namespace Vellgate::Crew
