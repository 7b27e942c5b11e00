/*
 * Defined out of line because reading the parent needs the complete LevelTreeNode, which the
 * header only declares.
 */
#include "level/generation/LevelGenerationParameters.h"

#include "level/generation/LevelTreeNode.h"

namespace Vellgate::Level::Generation {

float LevelGenerationParameters::distanceSinceZoneChange() const {
    return parentNode ? parentNode->distanceSinceZoneChange : 0.0f;
}

} // namespace Vellgate::Level::Generation
