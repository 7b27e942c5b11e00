/*
 * Registers the static obstacle under its name, with Obstacle as its reflected base.
 */
#include "interactables/StaticObstacle.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void StaticObstacle::Reflect(Engine::TypeBuilder<StaticObstacle>& t) { t.Name("StaticObstacle").Base<Obstacle>(); }

} // namespace Vellgate::Interactables
