#pragma once
// A room over its own data asset TData, whose _upgrades (of TData::Upgrade,
// a HideoutUpgrade) are the room's levels by index: maxLevel is their
// count − 1 and GetUpgrade the record at a level inside the list. A level
// whose values are read live needs nothing to apply; one outside the list
// is logged ("Attempted to apply invalid level '{0}'").

#include "core/logging/Log.h"
#include "engine/base/TextFormat.h"
#include "hideout/HideoutRoom.h"

#include <memory>
#include <string_view>

namespace Vellgate::Hideout {

template <class TData>
class HideoutRoomOf : public HideoutRoom {
public:
    using Data = TData;
    using Upgrade = typename TData::Upgrade;

    const HideoutRoomData& hideoutRoomData() const override { return *_data; }
    const TData& data() const { return *_data; }
    std::string saveDataId() const override { return className(); }
    int maxLevel() const override { return static_cast<int>(_data->_upgrades.size()) - 1; }
    const Upgrade* GetUpgrade(int level) const override {
        return IsLevel(level) ? &_data->_upgrades[static_cast<std::size_t>(level)] : nullptr;
    }
    // The record of the current level (null only for data without records).
    const Upgrade* currentUpgrade() const { return GetUpgrade(currentLevel()); }
    const std::vector<Upgrade>& upgrades() const { return _data->_upgrades; }
    void ApplyLevel(int level) override { CheckLevel(level); }

protected:
    HideoutRoomOf(std::shared_ptr<RoomService> roomService, const TData* data, std::string_view className)
        : HideoutRoom(std::move(roomService), data, className), _data(data) {}

    bool IsLevel(int level) const { return level >= 0 && level <= maxLevel(); }
    // False, logged, for a level the room does not have.
    bool CheckLevel(int level) const {
        if (IsLevel(level)) return true;
        log().Error(Engine::Format("Attempted to apply invalid level '{0}'", level));
        return false;
    }

private:
    const TData* _data;
};

} // namespace Vellgate::Hideout
