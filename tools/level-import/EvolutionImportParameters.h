#pragma once
// The parameters of one value of a level table (a price, a power, a token
// count) over evolution e and level L. With x = levelFactor × L ×
// baseValue, all in single precision:
//   InternalCalculation(e, L) = constant + x + x × (evolutionFactor × e)
//                               + evolutionConstant × (e − 1)
//   Calculate = round-half-even(InternalCalculation)
//   CalculateWithDiminishingReturn = round-half-even(1 / (1 / cap +
//                               diminishingReturnConstant / InternalCalculation)),
// which approaches the cap as the inner value grows.

namespace Vellgate::Tools::LevelImport {

struct EvolutionImportParameters {
    float baseValue = 0.0f;
    float evolutionFactor = 0.0f;
    float levelFactor = 0.0f;
    float constant = 0.0f;
    float evolutionConstant = 0.0f;
    float diminshingReturnCap = 0.0f;
    float diminishingReturnConstant = 0.0f;

    float InternalCalculation(int evolution, int level) const;
    int Calculate(int evolution, int level) const;
    int CalculateWithDiminishingReturn(int evolution, int level) const;
};

} // namespace Vellgate::Tools::LevelImport
