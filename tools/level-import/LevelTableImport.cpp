/*
 * Builds level tables row by row from the import formulas, counting evolutions and levels from 1
 * while the vectors count from 0. A character gets a single evolution; a robot gets one per row
 * count, with a running first level that makes neighbouring evolutions overlap by one level.
 */
#include "level-import/LevelTableImport.h"

namespace Vellgate::Tools::LevelImport {

Crew::CharacterEvolution LevelTableImport::CharacterLevels(int levels, Economy::CurrencyParameters* currency,
                                                           const EvolutionImportParameters& price,
                                                           const EvolutionImportParameters& missionPower,
                                                           const EvolutionImportParameters& tokens) {
    // levels must not be negative, since the cast would turn it into a huge size; 0 gives an empty
    // table.
    std::vector<Crew::CharacterEvolutionLevel> rows(static_cast<std::size_t>(levels));
    for (int level = 1; level <= levels; ++level) {
        Crew::CharacterEvolutionLevel& row = rows[static_cast<std::size_t>(level - 1)];
        if (level > 1) row._levelUpPrice = {Economy::CurrencyItem(currency, price.Calculate(1, level))};
        row._missionPower = missionPower.Calculate(1, level);
        row._multiplierTokensAwarded = tokens.Calculate(1, level);
    }
    return Crew::CharacterEvolution(std::move(rows));
}

std::vector<Crew::RobotEvolution> LevelTableImport::RobotLevels(const std::vector<int>& rowCounts,
                                                                const EvolutionImportParameters& hackingPower,
                                                                const EvolutionImportParameters& missionPower,
                                                                const std::vector<RobotImportParameter>& price) {
    std::vector<Crew::RobotEvolution> evolutions;
    // Row counts {3, 2} give evolution 1 the levels 1 to 3 and evolution 2 the levels 3 and 4, as
    // 1 + 3 - 1 = 3. Counts should be at least 1: a 0 would move the next first level back by one.
    int firstLevel = 1;
    for (std::size_t index = 0; index < rowCounts.size(); ++index) {
        const int evolution = static_cast<int>(index) + 1;
        std::vector<Crew::RobotEvolutionLevel> rows;
        for (int row = 0; row < rowCounts[index]; ++row) {
            const int level = firstLevel + row;
            std::vector<Economy::CurrencyItem> cost;
            // Adds one item per price parameter, in their order. With counts {3, 2}, level 3
            // occurs twice, and only its row in evolution 2 carries the evolution step.
            for (const RobotImportParameter& currency : price)
                cost.push_back(currency.Calculate(evolution, level, row == 0 && evolution > 1));
            rows.emplace_back(hackingPower.Calculate(evolution, level), missionPower.Calculate(evolution, level),
                              std::move(cost));
        }
        // The next evolution's first row carries this one's last level.
        firstLevel += rowCounts[index] - 1;
        evolutions.emplace_back(std::move(rows));
    }
    return evolutions;
}

} // namespace Vellgate::Tools::LevelImport
