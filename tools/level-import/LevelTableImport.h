#pragma once
// Level tables made from the formulas, for a designer's import to store in
// the characters' and robots' level table assets (ImportEvolutions).
//
// A character's table is one evolution of `levels` rows: level L costs
// price.Calculate(1, L) of the currency (the first level, where every
// character starts, costs nothing), provides missionPower.Calculate(1, L)
// and grants tokens.Calculate(1, L) multiplier tokens.
//
// A robot's table has one evolution per row count; the row of level L of
// evolution e has hackingPower and missionPower Calculate(e, L) and costs
// every price parameter's Calculate(e, L, the row is the first of an
// evolution after the first).

#include "crew/CharacterEvolution.h"
#include "crew/RobotEvolutions.h"
#include "level-import/EvolutionImportParameters.h"
#include "level-import/RobotImportParameter.h"

#include <vector>

namespace Vellgate::Tools::LevelImport {

class LevelTableImport {
public:
    LevelTableImport() = delete;

    static Crew::CharacterEvolution CharacterLevels(int levels, Economy::CurrencyParameters* currency,
                                                    const EvolutionImportParameters& price,
                                                    const EvolutionImportParameters& missionPower,
                                                    const EvolutionImportParameters& tokens);
    static std::vector<Crew::RobotEvolution> RobotLevels(const std::vector<int>& rowCounts,
                                                         const EvolutionImportParameters& hackingPower,
                                                         const EvolutionImportParameters& missionPower,
                                                         const std::vector<RobotImportParameter>& price);
};

} // namespace Vellgate::Tools::LevelImport
