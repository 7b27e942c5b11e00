#pragma once
// The designer data of one crew character. Least form: other subsystems
// only refer to it (a character token names its character); the crew
// issue adds the character's presentation, levels and rewards.

namespace Vellgate::Crew {

class CharacterParameters {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterParameters");
    }
};

} // namespace Vellgate::Crew
