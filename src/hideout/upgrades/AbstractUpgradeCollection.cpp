/*
 * Writes and checks tier ids through one rule, TierId, so that setup and check cannot drift apart.
 * The derived class supplies the field list, whose pointers let setup change the tiers in place.
 */
#include "hideout/upgrades/AbstractUpgradeCollection.h"

#include <cctype>

namespace Vellgate::Hideout::Upgrades {

std::string AbstractUpgradeCollection::TierId(std::string_view suffix, std::size_t index) const {
    std::string id = upgradeIdPrefix();
    // Only the suffix is lowered; the prefix goes in as it is. The cast to unsigned char matters
    // because tolower is undefined for most negative values.
    for (char c : suffix)
        id.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return id + std::to_string(index);
}

void AbstractUpgradeCollection::Editor_SetupIdentifiers() {
    for (auto& [parameters, suffix] : upgradeFields()) {
        std::vector<UpgradeTier>& tiers = parameters->tiers;
        for (std::size_t i = 0; i < tiers.size(); ++i) {
            tiers[i].Editor_SetId(TierId(suffix, i));
            std::vector<std::string> required;
            if (i > 0) required.push_back(TierId(suffix, i - 1));
            tiers[i].Editor_SetRequiredIds(std::move(required));
        }
    }
}

std::vector<std::string> AbstractUpgradeCollection::SetupTiers(const std::vector<UpgradeTier>& tiers,
                                                               std::string_view suffix) const {
    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string expected = TierId(suffix, i);
        if (tiers[i].id() != expected) wrong.push_back(tiers[i].id() + ": " + expected);
        std::vector<std::string> required;
        if (i > 0) required.push_back(TierId(suffix, i - 1));
        // The whole list is compared, so a surplus entry is reported too, and one tier can add two
        // lines. With the suffix "Duration", tier 2 must require exactly the prefix followed by
        // "duration1".
        if (tiers[i].requiredIds() != required)
            wrong.push_back(tiers[i].id() + ": requires " + (required.empty() ? "nothing" : required.front()));
    }
    return wrong;
}

std::vector<std::string> AbstractUpgradeCollection::CheckIdentifiers() {
    std::vector<std::string> wrong;
    for (auto& [parameters, suffix] : upgradeFields()) {
        auto more = SetupTiers(parameters->tiers, suffix);
        wrong.insert(wrong.end(), more.begin(), more.end());
    }
    return wrong;
}

} // namespace Vellgate::Hideout::Upgrades
