#pragma once
// The designer rules of the season pass data, which the tier arithmetic
// relies on: each season's tracks in ascending order of required XP, and a
// bank reward whose required XP lies above the highest entry of both
// tracks and whose amount is at least 1.
//
// Run checks every SeasonPassParameters asset of the content for the
// content check: one problem per refused asset, naming the file and each
// broken rule with its season's city, e.g. ".../SeasonPassParameters.json:
// season pass data is refused: Tokyo _freeTrack: the entries must be in
// ascending order of required XP".

#include "engine/assets/ContentCheck.h"

#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassParameters;

class SeasonPassParametersCheck {
public:
    SeasonPassParametersCheck() = delete;

    static constexpr const char* AscendingMessage = "the entries must be in ascending order of required XP";
    static constexpr const char* MissingBankMessage = "a season needs a bank reward";
    static constexpr const char* BankAboveTopMessage =
        "the bank reward's required XP must be above the highest entry of both tracks";
    static constexpr const char* BankAmountMessage = "the bank reward's amount must be at least 1";

    // Every broken rule, each as "<city> <field>: <rule>"; empty when fine.
    static std::vector<std::string> Problems(const SeasonPassParameters& data);
    static std::vector<Engine::ContentProblem> Run(Engine::AssetDatabase& database);
};

} // namespace Vellgate::LiveOps::Progression
