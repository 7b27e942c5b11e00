#pragma once
// Where a locked crew character is won: through the story, or as a daily
// surprise (the crew page explains it on the locked character).

namespace Vellgate::Crew {

enum class CharacterUnlockOrigin { Story = 0, DailySurprise = 1 };

template <class Builder>
void ReflectCharacterUnlockOrigin(Builder& t) {
    t.Name("CharacterUnlockOrigin")
        .Value("Story", CharacterUnlockOrigin::Story)
        .Value("DailySurprise", CharacterUnlockOrigin::DailySurprise);
}

} // namespace Vellgate::Crew
