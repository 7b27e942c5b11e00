#pragma once
// What every room's data asset holds (each room's own asset derives and adds
// its level records): the text keys of its name, short name and upgrade
// description, its upgrade badge and the badges consumed when the room is
// entered, and the presentation states it starts in and shows while locked.
//
// Least form: the 3D displays of the upgrade popups, the unlocking reward
// kind, the ambience and the onboarding keys join with the room views, so
// every room counts as onboarded.

#include "core/values/BreadcrumbOverride.h"
#include "hideout/RoomEffectsStateKey.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Vellgate::Hideout {

class HideoutRoomData {
public:
    virtual ~HideoutRoomData() = default;

    std::string _displayNameKey;
    std::string _displayNameKeyShort;
    std::string _upgradeDescriptionNameKey;
    Core::Values::BreadcrumbOverride* _upgradeRoomBreadcrumb = nullptr;
    std::vector<Core::Values::BreadcrumbOverride*> _breadcrumbsConsumedWhenEnteringRoom;
    RoomEffectsStateKey* _defaultStateKey = nullptr;
    RoomEffectsStateKey* _lockedStateKey = nullptr;

    const std::string& displayNameKey() const { return _displayNameKey; }
    const std::string& displayNameKeyShort() const { return _displayNameKeyShort; }
    const std::string& upgradeDescriptionNameKey() const { return _upgradeDescriptionNameKey; }
    Core::Values::BreadcrumbOverride* upgradeRoomBreadcrumb() const { return _upgradeRoomBreadcrumb; }
    const std::vector<Core::Values::BreadcrumbOverride*>& breadcrumbsConsumedWhenEnteringRoom() const {
        return _breadcrumbsConsumedWhenEnteringRoom;
    }
    const RoomEffectsStateKey* defaultStateKey() const { return _defaultStateKey; }
    const RoomEffectsStateKey* lockedStateKey() const { return _lockedStateKey; }
    bool isOnboardingCompleted() const { return true; }

    // For the rooms' load checks: a room starts at its first level record,
    // so a list without one is refused (InvalidDataError naming the field).
    static void RequireLevels(std::size_t upgradeCount);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HideoutRoomData")
            .Field("_displayNameKey", &HideoutRoomData::_displayNameKey)
            .Field("_displayNameKeyShort", &HideoutRoomData::_displayNameKeyShort)
            .Field("_upgradeDescriptionNameKey", &HideoutRoomData::_upgradeDescriptionNameKey)
            .Field("_upgradeRoomBreadcrumb", &HideoutRoomData::_upgradeRoomBreadcrumb)
            .Field("_breadcrumbsConsumedWhenEnteringRoom", &HideoutRoomData::_breadcrumbsConsumedWhenEnteringRoom)
            .Field("_defaultStateKey", &HideoutRoomData::_defaultStateKey)
            .Field("_lockedStateKey", &HideoutRoomData::_lockedStateKey);
    }
};

} // namespace Vellgate::Hideout
