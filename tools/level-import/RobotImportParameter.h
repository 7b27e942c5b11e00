#pragma once
// One currency of a robot's level price over evolution e and level L:
// round-half-even(constant + evolutionBaseValue × evolutionFactor × (e + 1)
// + evolutionConstant × (e + 1) + levelBaseValue × levelFactor × L + s), s
// being evolveStepConstant × e on the first level of an evolution (an
// evolution step) and 0 otherwise; in single precision.

#include "economy/records/CurrencyItem.h"

namespace Vellgate::Tools::LevelImport {

struct RobotImportParameter {
    Economy::CurrencyParameters* currencyParameters = nullptr;
    float constant = 0.0f;
    float evolutionBaseValue = 0.0f;
    float evolutionFactor = 0.0f;
    float levelBaseValue = 0.0f;
    float levelFactor = 0.0f;
    float evolutionConstant = 0.0f;
    float evolveStepConstant = 0.0f;

    Economy::CurrencyItem Calculate(int evolution, int level, bool isEvolutionStep) const;
};

} // namespace Vellgate::Tools::LevelImport
