#pragma once
// The research room's data asset: its presentation states while a research
// runs, once it is finished and while the research screen has a slot
// selected; the finish-now price (per day of time left, its minimum and
// currency); the badge enabled when a running research finishes; one level
// record per room level (entry 0 the starting level); and its research
// slots, in order.
//
// Fails: refused at load (InvalidDataError naming the field) without a
// level record, or with a time multiplier of 0 or less.

#include "core/values/BreadcrumbOverride.h"
#include "hideout/HideoutRoomData.h"
#include "hideout/ResearchAssignmentData.h"
#include "hideout/ResearchRoomUpgrade.h"

#include <vector>

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Hideout {

class ResearchRoomData final : public HideoutRoomData {
public:
    using Upgrade = ResearchRoomUpgrade;
    static constexpr const char* TypeName = "ResearchRoomData";

    RoomEffectsStateKey* _workingKey = nullptr;
    RoomEffectsStateKey* _finishedKey = nullptr;
    RoomEffectsStateKey* _selectedKey = nullptr;
    float _costToFinishResearchPerDay = 100.0f;
    int _costToFinishResearchMinimum = 10;
    Economy::CurrencyParameters* _finishResearchCurrency = nullptr;
    Core::Values::BreadcrumbOverride* _claimResearchBreadcrumb = nullptr;
    std::vector<ResearchRoomUpgrade> _upgrades;
    std::vector<ResearchAssignmentData*> _assignments;

    const RoomEffectsStateKey* workingKey() const { return _workingKey; }
    const RoomEffectsStateKey* finishedKey() const { return _finishedKey; }
    const RoomEffectsStateKey* selectedKey() const { return _selectedKey; }
    float costToFinishResearchPerDay() const { return _costToFinishResearchPerDay; }
    int costToFinishResearchMinimum() const { return _costToFinishResearchMinimum; }
    Economy::CurrencyParameters* finishResearchCurrency() const { return _finishResearchCurrency; }
    Core::Values::BreadcrumbOverride* claimResearchBreadcrumb() const { return _claimResearchBreadcrumb; }
    const std::vector<ResearchAssignmentData*>& assignments() const { return _assignments; }

    static void CheckLoaded(const ResearchRoomData& data);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(TypeName)
            .template Base<HideoutRoomData>()
            .Field("_workingKey", &ResearchRoomData::_workingKey)
            .Field("_finishedKey", &ResearchRoomData::_finishedKey)
            .Field("_selectedKey", &ResearchRoomData::_selectedKey)
            .Field("_costToFinishResearchPerDay", &ResearchRoomData::_costToFinishResearchPerDay)
            .Field("_costToFinishResearchMinimum", &ResearchRoomData::_costToFinishResearchMinimum)
            .Field("_finishResearchCurrency", &ResearchRoomData::_finishResearchCurrency)
            .Field("_claimResearchBreadcrumb", &ResearchRoomData::_claimResearchBreadcrumb)
            .Field("_upgrades", &ResearchRoomData::_upgrades)
            .Field("_assignments", &ResearchRoomData::_assignments)
            .LoadCheck(&ResearchRoomData::CheckLoaded);
    }
};

} // namespace Vellgate::Hideout
