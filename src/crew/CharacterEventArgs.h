#pragma once
// The records the character service's events carry: the character the
// event is about.

namespace Vellgate::Crew {

class CharacterData;

struct SelectedCharacterChangedEventArgs {
    CharacterData* characterData = nullptr;
};

struct CharacterLeveledUpEventArgs {
    CharacterData* characterData = nullptr;
};

struct CharacterUnlockedEventArgs {
    CharacterData* characterData = nullptr;
};

} // namespace Vellgate::Crew
