/*
 * Describes the entry's two fields to the type builder; as a static member, Reflect can name them
 * although they are private.
 */
#include "level/generation/AllowedDifficultyEntry.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void AllowedDifficultyEntry::Reflect(Engine::TypeBuilder<AllowedDifficultyEntry>& t) {
    t.Name("AllowedDifficultyEntry")
        .Field("_difficulty", &AllowedDifficultyEntry::_difficulty)
        .Field("_weight", &AllowedDifficultyEntry::_weight);
}

} // namespace Vellgate::Level::Generation
