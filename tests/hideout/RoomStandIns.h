/*
 * Lets a test build hideout rooms and steer them by changing plain fields. RoomKit ties the parts
 * together: a single save object stands behind the room, mission and research interfaces, and the
 * room service is built over it with the unlock service, the hideout's key and its badge. Data
 * creates a level table, and Make hands its address to a new room together with the shared
 * service. The test then changes the save, the unlocks, the table or the clock and looks at what
 * the room does. Rooms are given addresses inside the kit, so the kit must outlive them.
 */
#pragma once
// What a hideout room needs around it, in memory: the hideout record (rooms,
// the hideout-wide flag, bought mission slots), an unlock service of keys
// (or the test's own), the hideout's unlock key and badge, and the room
// service over them. Make builds a room over data the kit keeps, one level
// record per price list (entry 0 the starting level); the data stays
// reachable and is read live by the room. A research room gets the kit's
// research records and its clock (now, UTC).

#include "core/values/BreadcrumbOverride.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "hideout/IHideoutMissionSaveData.h"
#include "hideout/IHideoutResearchSaveData.h"
#include "hideout/IHideoutRoomSaveData.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RoomService.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace Vellgate::Tests {

// The maps and values are public so that a test can prepare or inspect a record without going
// through the interfaces. Lookups return pointers into the maps, which are good only until that
// record is removed.
class MemoryRoomSave final : public Hideout::IHideoutRoomSaveData,
                             public Hideout::IHideoutMissionSaveData,
                             public Hideout::IHideoutResearchSaveData {
public:
    Hideout::SerializedHideoutRoomData* GetRoomData(std::string_view id) override {
        // Uses find so that asking for an unknown id gives null and does not add an empty record.
        const auto found = rooms.find(std::string(id));
        return found == rooms.end() ? nullptr : &found->second;
    }
    void SetRoomData(std::string_view id, const Hideout::SerializedHideoutRoomData& record) override {
        rooms[std::string(id)] = record;
    }
    void RemoveRoomData(std::string_view id) override { rooms.erase(std::string(id)); }
    bool newlyUnlocked() const override { return newly; }
    void setNewlyUnlocked(bool value) override { newly = value; }

    int purchasedMissionSlots() const override { return purchased; }
    void setPurchasedMissionSlots(int value) override { purchased = value; }
    const Engine::OrderedMap<std::string, Hideout::SerializedMissionData>& GetMissionData() const override {
        return missions;
    }
    Hideout::SerializedMissionData* GetMissionData(const std::string& id) override {
        const auto found = missions.find(id);
        return found == missions.end() ? nullptr : &found->second;
    }
    void SetMissionData(std::string_view id, std::optional<Hideout::SerializedMissionData> data) override {
        // An empty value removes the mission, and a filled one replaces whatever was stored.
        if (data) missions.insert_or_assign(std::string(id), std::move(*data));
        else missions.erase(std::string(id));
    }

    const Hideout::Upgrades::ResearchAssignmentState* GetResearchAssignmentState(std::string_view id) const override {
        const auto found = research.find(std::string(id));
        return found == research.end() ? nullptr : &found->second;
    }
    void SetResearchAssignmentState(std::string_view id,
                                    std::optional<Hideout::Upgrades::ResearchAssignmentState> state) override {
        // The same rule as for missions: no state means that the research is gone. Clearing an id
        // that was never saved does nothing.
        if (state) research.insert_or_assign(std::string(id), *state);
        else research.erase(std::string(id));
    }

    std::map<std::string, Hideout::SerializedHideoutRoomData> rooms;
    std::map<std::string, Hideout::Upgrades::ResearchAssignmentState> research;
    bool newly = false;
    int purchased = 0;
    Engine::OrderedMap<std::string, Hideout::SerializedMissionData> missions;
};

// Unlocks by key; a new key's unlockable hears OnUnlocked, then onUnlocked.
class MemoryUnlockService final : public Economy::IUnlockService {
public:
    Engine::EventView<Economy::IUnlock&> onUnlocked() override { return _unlocked.view(); }
    Engine::EventView<Level::LevelWorld> onLevelWorldsUnlocked() override { return _worlds.view(); }
    Engine::EventView<Level::LevelWorld, Level::LevelZone> onLevelZonesUnlocked() override { return _zones.view(); }
    // Only the key's text counts, so two objects with the same key are unlocked together.
    bool IsUnlocked(const Economy::IUnlock& unlock) const override { return keys.contains(unlock.unlockKey()); }
    bool Unlock(Economy::IUnlock& unlock) override {
        // A key that is already known returns false and notifies no one, so a repeated unlock
        // cannot raise the events twice. The key is stored before the calls below, so a listener
        // that asks IsUnlocked already gets true.
        if (!keys.insert(unlock.unlockKey()).second) return false;
        unlock.OnUnlocked();
        _unlocked.Publish(unlock);
        return true;
    }
    // Worlds and zones cannot be unlocked here. The calls and queries for them answer false, and
    // their two events are never published.
    bool Unlock(Level::LevelWorld) override { return false; }
    bool Unlock(Level::LevelWorld, Level::LevelZone) override { return false; }
    bool IsUnlocked(Level::LevelWorld) const override { return false; }
    bool AreAnyUnlocked(Level::LevelWorld) const override { return false; }
    bool IsUnlocked(Level::LevelWorld, Level::LevelZone) const override { return false; }
    bool AreAnyUnlocked(Level::LevelWorld, Level::LevelZone) const override { return false; }

    // A key put in here directly counts as unlocked, but without OnUnlocked or the event.
    std::set<std::string> keys;

private:
    Engine::Event<Economy::IUnlock&> _unlocked;
    Engine::Event<Level::LevelWorld> _worlds;
    Engine::Event<Level::LevelWorld, Level::LevelZone> _zones;
};

class NamedUnlock final : public Economy::IUnlock {
public:
    explicit NamedUnlock(std::string key) : _key(std::move(key)) {}
    std::string unlockKey() const override { return _key; }
    void OnUnlocked() override {}

private:
    std::string _key;
};

// Members are built in the order they are declared, whatever the initialiser list says. `service`
// is made from `save`, `unlocks`, the key and the badge, so it has to stay below all four.
struct RoomKit {
    explicit RoomKit(std::shared_ptr<Economy::IUnlockService> unlockService = std::make_shared<MemoryUnlockService>())
        : unlocks(std::move(unlockService)),
          service(std::make_shared<Hideout::RoomService>(save, unlocks, &hideoutKey, &hideoutBadge)) {}

    // Data of one level per price list, kept by the kit.
    template <class TData>
    TData& Data(const std::vector<std::vector<Economy::CurrencyItem>>& prices = {{}}) {
        // Lives on the heap, so the returned reference stays good when later calls make the kit's
        // list grow.
        auto data = std::make_shared<TData>();
        for (const auto& price : prices) {
            data->_upgrades.emplace_back();
            data->_upgrades.back()._currencyUpgradeRequirement._price = price;
        }
        // A shared_ptr<void> still remembers how to delete the real type, so one list can hold the
        // data of different rooms.
        _data.push_back(data);
        return *data;
    }
    template <class TRoom>
    std::shared_ptr<TRoom> Make(const typename TRoom::Data& data) {
        // The constructors take different arguments, and `if constexpr` compiles only the branch
        // that fits TRoom. With a plain `if`, a room without the third argument would not build.
        if constexpr (std::is_same_v<TRoom, Hideout::MissionRoom>) return std::make_shared<TRoom>(service, &data, save);
        else if constexpr (std::is_same_v<TRoom, Hideout::ResearchRoom>)
            return std::make_shared<TRoom>(service, &data, ResearchServices());
        else return std::make_shared<TRoom>(service, &data);
    }
    template <class TRoom>
    std::shared_ptr<TRoom> Make(const std::vector<std::vector<Economy::CurrencyItem>>& prices = {{}}) {
        // Makes fresh data for each call, so rooms built this way do not share a table.
        return Make<TRoom>(Data<typename TRoom::Data>(prices));
    }
    void UnlockHideout() { unlocks->Unlock(hideoutKey); }
    // The kit's save and clock; the test adds the wallet, the crew and the assignments.
    Hideout::ResearchRoom::Services ResearchServices() {
        Hideout::ResearchRoom::Services services;
        services.save = save;
        // Reads `now` at each call, so a test moves time by setting the field. The function holds
        // the kit's address, so the kit must stay where it is while a room uses it.
        services.utcNow = [this] { return now; };
        return services;
    }

    std::shared_ptr<MemoryRoomSave> save = std::make_shared<MemoryRoomSave>();
    std::shared_ptr<Economy::IUnlockService> unlocks;
    NamedUnlock hideoutKey{"HideoutUnlock"};
    Core::Values::BreadcrumbOverride hideoutBadge;
    std::shared_ptr<Hideout::RoomService> service;
    // A fixed moment instead of the system time, so expected starts and ends can be compared
    // exactly.
    Engine::DateTime now = Engine::DateTime(2026, 3, 2, 12, 0, 0, Engine::DateTimeKind::Utc);

private:
    std::vector<std::shared_ptr<void>> _data;
};

} // namespace Vellgate::Tests
