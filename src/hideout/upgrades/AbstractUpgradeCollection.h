#pragma once
// One powerup's upgrades in the catalogue data: one UpgradeParameters per
// upgrade field, each with its suffix. A tier's id is the collection's
// prefix, the field's suffix (lower case) and the tier's index
// ("coinmagnetduration0"); every tier after the first requires the one
// before it.
//
// Editor_SetupIdentifiers is the authoring step that writes those ids and
// required ids into every tier of the collection; nothing calls it at run
// time. SetupTiers walks one field's tiers without changing them and
// answers the ids that do not follow the rule (the content check reports
// them), so ids, prices and required ids stay plain designer data.

#include "hideout/upgrades/UpgradeParameters.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Vellgate::Hideout::Upgrades {

class AbstractUpgradeCollection {
public:
    virtual ~AbstractUpgradeCollection() = default;

    // The powerup's pickup; carried for the designers, read by nothing.
    Engine::SceneObject* associatedPickupObject = nullptr;

    virtual std::string upgradeIdPrefix() const = 0;
    // Every upgrade field with its suffix, in field order.
    virtual std::vector<std::pair<UpgradeParameters*, std::string_view>> upgradeFields() = 0;

    void Editor_SetupIdentifiers();
    // The tiers' ids (and required ids) that differ from the rule, as
    // "id: expected"; empty when all follow it.
    std::vector<std::string> SetupTiers(const std::vector<UpgradeTier>& tiers, std::string_view suffix) const;
    // SetupTiers over every field.
    std::vector<std::string> CheckIdentifiers();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbstractUpgradeCollection")
            .Field("associatedPickupObject", &AbstractUpgradeCollection::associatedPickupObject);
    }

protected:
    AbstractUpgradeCollection() = default;
    AbstractUpgradeCollection(const AbstractUpgradeCollection&) = default;
    AbstractUpgradeCollection& operator=(const AbstractUpgradeCollection&) = default;

    std::string TierId(std::string_view suffix, std::size_t index) const;
};

} // namespace Vellgate::Hideout::Upgrades
