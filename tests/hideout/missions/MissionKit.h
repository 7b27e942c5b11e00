/*
 * Builds everything a mission test needs and lets the test drive it by hand. The constructor sets
 * up the process-wide state and the generator, Unlock() opens the room, and Build() wires
 * provider, assignment service and mission service together, in that order. Start() then puts crew
 * on a mission through the service, and Frame() moves the clock and the static updater together,
 * which makes the service tick. The small classes before the kit stand in for outside services and
 * mostly turn calls into strings, so tests compare log entries instead of inspecting internals.
 * Records and crew links belong to the kit and not to the services, which is why a second Build()
 * acts as a restart.
 */
#pragma once
// A hideout with missions, in memory, over a virtual clock: a mission room
// (its levels' slots and pools given by the test), the records of the room
// kit, a generator of in-memory entries (coins and keys that pay out into
// a log), the assignment service over stand-in crew of set power, and the
// mission service with its badges, a wallet over a save game in a temp
// folder and an analytics log. Build() makes the provider and the service
// (again after a "restart": the same records, a new generator pass).

#include "../AssignmentStandIns.h"
#include "../RoomStandIns.h"
#include "BonusEffectSizes.h"
#include "TestTempFolder.h"
#include "analytics/IMissionAnalytics.h"
#include "analytics/ISoftCurrencyAnalytics.h"
#include "core/timing/StaticUpdater.h"
#include "crew/IBonusEffectService.h"
#include "crew/MissionRewardBonusEffect.h"
#include "economy/CurrencyParameters.h"
#include "economy/LootParameters.h"
#include "economy/Wallet.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/platform/VirtualClock.h"
#include "engine/prefs/MemoryPrefsStorage.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "hideout/MissionRoom.h"
#include "hideout/MissionRoomData.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/HideoutMissionProvider.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionGenerator.h"
#include "hideout/missions/MissionGeneratorEntry.h"
#include "hideout/missions/MissionGeneratorResources.h"
#include "hideout/missions/MissionService.h"
#include "hideout/missions/MissionSlotData.h"
#include "hideout/missions/StaticMissionRewardGenerator.h"
#include "online/IDateTimeProvider.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/ChangeableTimestampData.h"
#include "persistence/save/SaveGame.h"
#include "persistence/save/SaveTypes.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests::Missions {

using namespace Vellgate::Hideout::Missions;
using Vellgate::Hideout::SerializedMissionData;

// Reads the virtual clock at each call and keeps no time of its own, so an advance of the clock is
// seen at the next question.
class ClockTime final : public Online::IDateTimeProvider {
public:
    explicit ClockTime(const Engine::VirtualClock& clock) : _clock(clock) {}
    Engine::DateTime utcNow() const override { return _clock.utcNow(); }

private:
    const Engine::VirtualClock& _clock;
};

// A reward kind whose payout is logged and handed back.
class PaidKind final : public Economy::LootParameters {
public:
    // An entry holds kind, amount and source, beginning for example with "Coins_10@". Each payout
    // adds one entry, so the size of the list counts payouts.
    std::optional<Economy::Loot> Payout(const Economy::Loot& loot, std::string_view source) override {
        paid.push_back(name() + "_" + std::to_string(loot.amount()) + "@" + std::string(source));
        return loot;
    }
    std::vector<std::string> paid;
};

// Joins both roles in one object, so the same crew member can stand in the kit's assignee list and
// be placed on a mission slot. The power is fixed at construction.
class CrewMember final : public StandInAssignee, public Hideout::IMissionAssignee {
public:
    CrewMember(std::string id, int power) : StandInAssignee(std::move(id)), _power(power) {}
    int missionPowerProvided() const override { return _power; }

private:
    int _power;
};

// Each event becomes one line of text, such as "HideoutMissionDone m 10 crew 2" for mission m
// claimed at power 10 by two crew members.
class MissionLog final : public Analytics::IMissionAnalytics {
public:
    void LogMissionStarted(const Analytics::MissionReport& m, int power) override {
        events.push_back("HideoutMissionStarted " + m.missionId + " " + std::to_string(power));
    }
    void LogClaimedEvent(const Analytics::MissionReport& m, int power) override {
        // The crew size is taken during the call. A claim logged after the crew had been released
        // would therefore show up as "crew 0".
        events.push_back("HideoutMissionDone " + m.missionId + " " + std::to_string(power) + " crew " +
                         std::to_string(m.assignees.size()));
    }
    void LogMissionRefresh(std::span<const Analytics::MissionReport> before,
                           std::span<const Analytics::MissionReport> after) override {
        // Keeps only the number of missions before and after, so a refresh of two slots reads
        // "MissionRefresh 2 2".
        events.push_back("MissionRefresh " + std::to_string(before.size()) + " " + std::to_string(after.size()));
    }
    std::vector<std::string> events;
};

// One entry stands for one call and carries the number of currency items, not their amounts. Two
// prices refunded together give a single entry ending in "x2"; two separate refunds would give two
// entries. Spending is ignored.
class EarnLog final : public Analytics::ISoftCurrencyAnalytics {
public:
    void SoftCurrencyEarned(std::string_view source, std::span<const Economy::CurrencyItem> currency) override {
        earned.push_back(std::string(source) + " x" + std::to_string(currency.size()));
    }
    void SoftCurrencySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem>) override {}
    std::vector<std::string> earned;
};

// A player who is signed out for good: no tag, no token, and Authenticate returns an empty handle
// without ever calling its handler.
class NoAuth final : public Online::IHalvexAuth {
public:
    std::optional<std::string> halvexTag() const override { return std::nullopt; }
    std::optional<std::string> accessToken() const override { return std::nullopt; }
    Online::HalvexAuthState state() override { return Online::HalvexAuthState::None; }
    Engine::RoutineHandle Authenticate(Online::AuthenticateCompleteHandler) override { return {}; }
    void Invalidate() override {}
};

// Each reward pairs a power requirement with a budget: {7, 10} needs power 7 and is rolled with a
// budget of 10. The price is fixed at 5, and without a slot list the mission has a single random
// slot.
inline MissionGeneratorEntry Entry(std::string guid, int pool, int minutes, std::vector<RewardGenerator> rewards,
                                   std::vector<SlotType> slots = {SlotType::Random}) {
    MissionGeneratorEntry entry;
    entry.guid = std::move(guid);
    entry.pool = pool;
    entry.cost = 5;
    entry.durationInMinutes = minutes;
    entry.slotTypes = std::move(slots);
    entry.rewardGenerators = std::move(rewards);
    return entry;
}

struct MissionKit {
    // slots and pools: one per room level.
    // withRuntime false: the test runs an engine of its own.
    explicit MissionKit(std::vector<int> slots = {2}, std::vector<int> pools = {3}, bool withRuntime = true) {
        if (withRuntime) runtime.emplace(std::make_unique<Engine::HeadlessClock>());
        Persistence::Save::SaveTypes::Register(Engine::TypeRegistry::Default());
        // Prefs live in memory and are replaced by each new kit, so no test sees values stored by
        // an earlier one.
        Engine::PlayerPrefs::Install(
            std::make_shared<Engine::PlayerPrefs>(std::make_shared<Engine::MemoryPrefsStorage>()));
        // The updater and the entry type are static and outlive a kit. They are reset here as well
        // as in the destructor, so a kit starts from a known state whatever ran before it.
        Core::Timing::StaticUpdater::ResetForTests();
        MissionGeneratorEntry::ResetTypeForTests();
        // The lambdas look up the kit's members when they are called, not now. They capture this,
        // so they must not outlive the kit; the destructor clears them.
        MissionGeneratorEntry::InitializeType([this] { return bonus.service; },
                                              [this] { return std::shared_ptr<Engine::IClock>(clockOwner); });
        saveGame = std::make_shared<Persistence::Save::SaveGame>(
            std::make_shared<NoAuth>(), std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string()),
            std::make_shared<Persistence::Serialization::Serializer>(), nullptr);
        wallet = std::make_shared<Economy::Wallet>(saveGame, earnLog);
        coins.setName("Coins");
        keys.setName("Keys");
        // The two lists are read side by side, so pools needs at least as many values as slots.
        for (std::size_t level = 0; level < slots.size(); ++level) {
            roomData._upgrades.emplace_back();
            roomData._upgrades.back()._missionSlots = slots[level];
            roomData._upgrades.back()._maxMissionPool = pools[level];
        }
        red.bonusAffinityColor = &redColor;
        red.type = SlotType::Red;
        blue.bonusAffinityColor = &blueColor;
        blue.type = SlotType::Blue;
        rewards._missionRewards = {Economy::Loot(&coins, 10), Economy::Loot(&keys, 2)};
        resources._baseCostType = &price;
        resources._rewardGenerator = &rewards;
        // Only Red and Blue have slot data. A Purple slot finds no match, which the tests on
        // missing slot kinds rely on.
        resources._missionSlotDatas = {&red, &blue};
        // One coin, unlike the ten of the regular reward, so a test can recognise the fallback by
        // its amount.
        resources._fallbackReward = Economy::Loot(&coins, 1);
        generator->_resources = &resources;
        generator->Init(rooms.save, time, nullptr);
        room = rooms.Make<Hideout::MissionRoom>(roomData);
        // Stores pointers into the crew vector, so crew must not grow or shrink after this.
        for (auto& member : crew)
            assignees.push_back(&member);
    }
    // The service is let go while the updater and the kit's other members still exist; the entry
    // type is then reset so that its lambdas do not keep a pointer to a dead kit.
    ~MissionKit() {
        service.reset();
        Core::Timing::StaticUpdater::ResetForTests();
        MissionGeneratorEntry::ResetTypeForTests();
    }
    // Call this before Build(): a provider made over a locked room drops every saved mission
    // record.
    void Unlock() {
        rooms.UnlockHideout();
        rooms.unlocks->Unlock(*room);
    }
    // The provider, the assignment service with the missions registered and validated, and the service.
    void Build() {
        // The kit lets go of the old service and assignments before the new provider reads the
        // records, as at a real restart.
        service.reset();
        assignments.reset();
        provider = std::make_shared<HideoutMissionProvider>(room, rooms.save, generator);
        assignments = std::make_shared<Hideout::Assignments::AssignmentService>(links, assignees);
        // A slot may be without a mission, so null entries are skipped. Validation waits until the
        // loop is done, so that it sees every current mission.
        for (const auto& mission : provider->currentMissions())
            if (mission) assignments->Register<Hideout::IMissionAssignee>(mission.get());
        assignments->ValidateAssignees();
        service = std::make_shared<MissionService>(room, provider, generator, assignments, &canStart, &canClaim,
                                                   analytics, wallet, saveGame, time, bonus.service);
    }
    // Needs a prior Build() and a filled slot, since neither the index nor the pointer is checked.
    MissionAssignment& Slot(std::size_t i) { return *service->currentMissions()[i]; }
    // Places crew members from the front on every slot of the mission and starts it.
    bool Start(MissionAssignment& mission, std::size_t firstMember = 0) {
        // firstMember plus the number of slots must stay within the six crew members. From the
        // front, a mission with two slots gets a (4) and b (6), power 10.
        for (std::size_t i = 0; i < mission.mission().slots().size(); ++i)
            mission.pendingAssignees()[static_cast<int>(i)] = &crew[firstMember + i];
        return service->TryStartMission(mission);
    }
    // The clock moves first, so whatever the updater calls already sees the new time. The engine
    // runtime is not run here.
    void Frame(float seconds) {
        clock.Advance(Engine::TimeSpan::FromSeconds(seconds));
        Core::Timing::StaticUpdater::instance().UpdateAll(seconds);
    }

    std::optional<Engine::Runtime> runtime;
    ::TestSupport::TestTempFolder folder{"vg-missions"};
    // Starts at noon, twelve hours before the next UTC midnight, and 1000 seconds after boot. The
    // boot time matters because mission seeds come from it.
    std::shared_ptr<Engine::VirtualClock> clockOwner = std::make_shared<Engine::VirtualClock>(
        Engine::DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromSeconds(1000));
    Engine::VirtualClock& clock = *clockOwner;
    std::shared_ptr<ClockTime> time = std::make_shared<ClockTime>(clock);
    TestSupport::BonusEffectSizes bonus;
    std::shared_ptr<Persistence::Save::SaveGame> saveGame;
    std::shared_ptr<EarnLog> earnLog = std::make_shared<EarnLog>();
    std::shared_ptr<Economy::Wallet> wallet;
    std::shared_ptr<MissionLog> analytics = std::make_shared<MissionLog>();
    RoomKit rooms;
    // The room works from this object, so a test can change the slot count here and then call
    // RefreshAvailableMissionSlots() to make it count.
    Hideout::MissionRoomData roomData;
    std::shared_ptr<Hideout::MissionRoom> room;
    PaidKind coins, keys;
    Economy::CurrencyParameters price;
    Hideout::ColorAffinity redColor, blueColor;
    MissionSlotData red, blue;
    StaticMissionRewardGenerator rewards;
    MissionGeneratorResources resources;
    std::shared_ptr<MissionGenerator> generator = std::make_shared<MissionGenerator>();
    // Outlives each Build(), so crew links survive a restart just as the mission records do.
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    std::vector<CrewMember> crew{{"a", 4}, {"b", 6}, {"c", 5}, {"d", 5}, {"e", 5}, {"f", 5}};
    std::vector<Hideout::IAssignee*> assignees;
    Core::Values::BreadcrumbOverride canStart, canClaim;
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments;
    std::shared_ptr<HideoutMissionProvider> provider;
    std::shared_ptr<MissionService> service;
};

} // namespace Vellgate::Tests::Missions
