#pragma once
// A start-up for the mission tests: the game on a virtual device clock, with
// the hideout's missions unlocked on request and a slot put onto the
// content's one-slot, hour-long entry (from the next start on).

#include "StartupHarness.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/platform/VirtualClock.h"
#include "hideout/MissionRoom.h"
#include "hideout/SerializedMissionData.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"

#include <memory>
#include <string>

namespace Vellgate::Tests {

// The content's one-slot, 60-minute entry.
inline constexpr const char* HourEntry = "5bbd4b1c84f458cd";

struct MissionsFlow {
    explicit MissionsFlow(const char* name) : game(name) { game.settings.deviceClock = clock; }

    bool Menu() { return game.StepUntilMenu(600) > 0; }
    // Time passes on the device and, within a start, on the real-time
    // counter the trusted clock runs on.
    void Pass(Engine::TimeSpan span) {
        clock->Advance(span);
        game.realTime += span.totalSeconds();
    }
    Persistence::Save::ISaveGame& save() { return *App::Root::Service::Get<Persistence::Save::ISaveGame>(); }
    Hideout::Missions::MissionService& missions() {
        return *App::Root::Service::Get<Hideout::Missions::MissionService>();
    }
    Hideout::Missions::MissionAssignment& Slot(std::size_t i) { return *missions().currentMissions()[i]; }
    Crew::CharacterData& Character(const char* name) {
        return App::Root::Service::Get<Crew::ICharacterDataService>()->Get(name);
    }
    UI::Core::IUISystem& ui() { return *App::Root::Service::Get<UI::Core::IUISystem>(); }
    Economy::Wallet& wallet() { return *App::Root::Service::Get<Economy::Wallet>(); }

    void UnlockMissions() {
        auto unlocks = App::Root::Service::Get<Economy::IUnlockService>();
        auto& room = *App::Root::Service::Get<Hideout::MissionRoom>();
        unlocks->Unlock(room);
        unlocks->Unlock(*App::Root::Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
        room.RefreshAvailableMissionSlots();
    }
    // Slot i holds the hour-long entry, drawn with the seed, from the next
    // start on.
    void PutHourMissionIntoSlot(std::size_t i, int seed = 7) {
        Persistence::Save::ChangeableHideoutSaveData& hideout = save().hideout();
        const std::string old = Slot(i).assignmentId();
        Hideout::SerializedMissionData record = *hideout.GetMissionData(old);
        hideout.SetMissionData(old, std::nullopt);
        record.generatorGuid = HourEntry;
        record.version = 2;
        record.seed = seed;
        record.slots.resize(1);
        hideout.SetMissionData(std::string(HourEntry) + std::to_string(record.seed), record);
    }

    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>(
        Engine::DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromSeconds(100));
    StartupHarness game;
};

} // namespace Vellgate::Tests
