#pragma once
// The data asset of a room whose levels give nothing yet beyond their price
// (the workshop and research rooms in their least form): one level record
// per room level, entry 0 the starting level. Name is the asset type's
// name, so each room keeps its own.
//
// Fails: a list without a record is refused at load (InvalidDataError).

#include "hideout/HideoutRoomData.h"
#include "hideout/HideoutUpgrade.h"

#include <vector>

namespace Vellgate::Hideout {

template <class TSelf>
class PlainRoomData : public HideoutRoomData {
public:
    using Upgrade = HideoutUpgrade;
    std::vector<HideoutUpgrade> _upgrades;

    static void CheckLoaded(const TSelf& data) { RequireLevels(data._upgrades.size()); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(TSelf::TypeName)
            .template Base<HideoutRoomData>()
            .Field("_upgrades", &TSelf::_upgrades)
            .LoadCheck(&PlainRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
