/*
 * Prices one currency for one robot level by summing the terms as floats and rounding only the
 * total.
 */
#include "level-import/RobotImportParameter.h"

#include "engine/base/MathUtil.h"

namespace Vellgate::Tools::LevelImport {

Economy::CurrencyItem RobotImportParameter::Calculate(int evolution, int level, bool isEvolutionStep) const {
    const float next = static_cast<float>(evolution + 1);
    // The step scales with evolution itself, not evolution + 1 as the terms below do: evolution 2
    // with an evolveStepConstant of 50 adds 100.
    const float step = isEvolutionStep ? evolveStepConstant * static_cast<float>(evolution) : 0.0f;
    const float count = constant + evolutionBaseValue * evolutionFactor * next + evolutionConstant * next +
                        levelBaseValue * levelFactor * static_cast<float>(level) + step;
    return Economy::CurrencyItem(currencyParameters, Engine::RoundToInt(count));
}

} // namespace Vellgate::Tools::LevelImport
