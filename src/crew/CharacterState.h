#pragma once
// The stored state of one crew character, kept in the save's character
// record under the character's id. Immutable: built through its
// constructor (also when read from the save); With makes a changed copy,
// and a change is always a new record stored under the id.
//
// Header-only with a template Reflect (registered by the save's types), so
// the save tree holds it without linking the crew.

#include <optional>

namespace Vellgate::Crew {

class CharacterState {
public:
    CharacterState() = default;
    CharacterState(bool isUnlocked, bool wasUnlockCelebrated, int level)
        : _isUnlocked(isUnlocked), _wasUnlockCelebrated(wasUnlockCelebrated), _level(level) {}

    bool isUnlocked() const { return _isUnlocked; }
    // The unlock celebration was shown.
    bool wasUnlockCelebrated() const { return _wasUnlockCelebrated; }
    int level() const { return _level; }

    // Every given value replaces the current one; absent values stay.
    CharacterState With(std::optional<bool> isUnlocked = std::nullopt,
                        std::optional<bool> wasUnlockCelebrated = std::nullopt,
                        std::optional<int> level = std::nullopt) const {
        return CharacterState(isUnlocked.value_or(_isUnlocked), wasUnlockCelebrated.value_or(_wasUnlockCelebrated),
                              level.value_or(_level));
    }

    friend bool operator==(const CharacterState&, const CharacterState&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CharacterState")
            .template Constructor<bool, bool, int>({"isUnlocked", "wasUnlockCelebrated", "level"})
            .Property("isUnlocked", &CharacterState::isUnlocked)
            .Property("wasUnlockCelebrated", &CharacterState::wasUnlockCelebrated)
            .Property("level", &CharacterState::level);
    }

private:
    bool _isUnlocked = false;
    bool _wasUnlockCelebrated = false;
    int _level = 0;
};

} // namespace Vellgate::Crew
