/*
 * Makes changed copies of a character's state and describes the type to the reflection system.
 */
#include "persistence/save/CharacterState.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

// Only an absent argument keeps the current value; an explicit false or 0 replaces it. From (true,
// false, 3), With(std::nullopt, true) gives (true, true, 3).
CharacterState CharacterState::With(std::optional<bool> isUnlocked, std::optional<bool> wasUnlockCelebrated,
                                    std::optional<int> level) const {
    return CharacterState(isUnlocked.value_or(_isUnlocked), wasUnlockCelebrated.value_or(_wasUnlockCelebrated),
                          level.value_or(_level));
}

void CharacterState::Reflect(Engine::TypeBuilder<CharacterState>& t) {
    // The properties have no setters, so a stored state is rebuilt through the constructor. The
    // names must follow its parameter order: swapping the two bool names would still compile.
    t.Name("CharacterState")
        .Constructor<bool, bool, int>({"isUnlocked", "wasUnlockCelebrated", "level"})
        .Property("isUnlocked", &CharacterState::isUnlocked)
        .Property("wasUnlockCelebrated", &CharacterState::wasUnlockCelebrated)
        .Property("level", &CharacterState::level);
}

} // namespace Vellgate::Persistence::Save
