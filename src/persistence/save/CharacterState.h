#pragma once
// The stored state of one crew character. Immutable: built through its
// constructor (also when read from the save); With makes a changed copy.

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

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
    CharacterState With(std::optional<bool> isUnlocked = std::nullopt, std::optional<bool> wasUnlockCelebrated = std::nullopt,
                        std::optional<int> level = std::nullopt) const;

    friend bool operator==(const CharacterState&, const CharacterState&) = default;

    static void Reflect(Engine::TypeBuilder<CharacterState>& t);

private:
    bool _isUnlocked = false;
    bool _wasUnlockCelebrated = false;
    int _level = 0;
};

} // namespace Vellgate::Persistence::Save
