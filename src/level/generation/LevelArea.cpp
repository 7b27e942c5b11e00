/*
 * Binds the text names "world" and "zones" to the two members for the reflection system.
 */
#include "level/generation/LevelArea.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void LevelArea::Reflect(Engine::TypeBuilder<LevelArea>& t) {
    t.Name("LevelArea").Field("world", &LevelArea::world).Field("zones", &LevelArea::zones);
}

} // namespace Vellgate::Level::Generation
