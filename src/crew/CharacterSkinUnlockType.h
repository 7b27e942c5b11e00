#pragma once
// How a character skin is unlocked: bought with skin tokens, or given
// some other way (a reward).

namespace Vellgate::Crew {

enum class CharacterSkinUnlockType { SkinToken = 0, Loot = 1 };

template <class Builder>
void ReflectCharacterSkinUnlockType(Builder& t) {
    t.Name("CharacterSkinUnlockType")
        .Value("SkinToken", CharacterSkinUnlockType::SkinToken)
        .Value("Loot", CharacterSkinUnlockType::Loot);
}

} // namespace Vellgate::Crew
