/*
 * Describes a path point to the type builder: its position, both curve handles and its up
 * direction, each under its member name.
 */
#include "level/paths/PathPoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Paths {

void PathPoint::Reflect(Engine::TypeBuilder<PathPoint>& t) {
    t.Name("PathPoint")
        .Field("localPosition", &PathPoint::localPosition)
        .Field("handleForwardOffset", &PathPoint::handleForwardOffset)
        .Field("handleBackwardOffset", &PathPoint::handleBackwardOffset)
        .Field("_localUp", &PathPoint::_localUp);
}

} // namespace Vellgate::Level::Paths
