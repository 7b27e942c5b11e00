#pragma once
// How a character skin is unlocked: bought for its price in skin tokens in
// the skin selection, sold in the shop, granted as a reward, granted by the
// season pass of its city, or granted for character level. Stored by name.

namespace Vellgate::Crew {

enum class CharacterSkinUnlockType { SkinToken = 0, IAP = 1, Loot = 2, GoldPass = 3, Level = 4 };

template <class Builder>
void ReflectCharacterSkinUnlockType(Builder& t) {
    t.Name("CharacterSkinUnlockType")
        .Value("SkinToken", CharacterSkinUnlockType::SkinToken)
        .Value("IAP", CharacterSkinUnlockType::IAP)
        .Value("Loot", CharacterSkinUnlockType::Loot)
        .Value("GoldPass", CharacterSkinUnlockType::GoldPass)
        .Value("Level", CharacterSkinUnlockType::Level);
}

} // namespace Vellgate::Crew
