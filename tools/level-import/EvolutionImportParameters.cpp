/*
 * Evaluates the level table formula; both integer results go through the same float calculation
 * and round once, at the end.
 */
#include "level-import/EvolutionImportParameters.h"

#include "engine/base/MathUtil.h"

namespace Vellgate::Tools::LevelImport {

// With baseValue 10, levelFactor 1, level 3 and evolutionFactor 0.5, evolution 1 gives x = 30 and
// a result of constant + 45; evolutionConstant adds nothing until evolution 2.
float EvolutionImportParameters::InternalCalculation(int evolution, int level) const {
    const float e = static_cast<float>(evolution);
    const float x = levelFactor * static_cast<float>(level) * baseValue;
    return constant + x + x * (evolutionFactor * e) + evolutionConstant * (e - 1.0f);
}

int EvolutionImportParameters::Calculate(int evolution, int level) const {
    return Engine::RoundToInt(InternalCalculation(evolution, level));
}

int EvolutionImportParameters::CalculateWithDiminishingReturn(int evolution, int level) const {
    const float inner = InternalCalculation(evolution, level);
    // With a cap of 4 and a constant of 1, an inner value of 4 gives 1 / (0.25 + 0.25) = 2.
    return Engine::RoundToInt(1.0f / (1.0f / diminshingReturnCap + diminishingReturnConstant / inner));
}

} // namespace Vellgate::Tools::LevelImport
