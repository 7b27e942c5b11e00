#pragma once
// One of the five hideout rooms, a service for the life of the application.
// What every room shares lives here: its level in the save (the record
// under saveDataId in the hideout's roomData, made on first access), its
// unlock (the room is its own unlockable, key "HIDEOUT-" followed by its
// class name; the room counts as unlocked only while the hideout is too),
// the step-by-step upgrade through each level's requirements, the flags the
// hideout screens show, its presentation state and the analytics of an
// upgrade. Each room (VaultRoom, WorkshopRoom, MissionRoom, RobotRoom,
// ResearchRoom) gives its data asset, its level records, how a level is
// applied and its presentation state, and calls Load at the end of its own
// constructor.
//
// Levels: a saved level above maxLevel loads as maxLevel, one below 0 as 0,
// and both stay so in the save. TryUpgrade pays the next level first and
// writes the level only once the payment went through; the file is written
// at the save game's usual moments, not here.
//
// seenAsUpgradable is held in memory only; its setter keeps the room's
// upgrade badge override opposite to it.
//
// Services: the save and the unlock service come with the room service;
// the currency snapshots and the upgrade analytics, shared by every room,
// come through InitializeType and are resolved at the first upgrade.
//
// Fails: a null room service or data is an ArgumentNullError for
// "roomService" or "data". An upgrade before InitializeType throws
// InvalidOperationError once the price is paid.

#include "economy/records/IUnlock.h"
#include "engine/reflect/Provider.h"
#include "hideout/RoomEffectsStateMachine.h"
#include "hideout/SerializedHideoutRoomData.h"

#include <memory>
#include <string>

namespace Vellgate::App::Audio {
class IAudioInstance;
}
namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Core::Values {
class BreadcrumbOverride;
}
namespace Vellgate::Economy {
class IPlayerCurrencySnapshotAnalytics;
}

namespace Vellgate::Hideout {

class HideoutRoomData;
class IHideoutUpgrade;
class IRoomUpgradeAnalytics;
class IUpgradeRequirement;
class RoomEffectsStateKey;
class RoomService;

class HideoutRoom : public Economy::IUnlock {
public:
    HideoutRoom(const HideoutRoom&) = delete;
    HideoutRoom& operator=(const HideoutRoom&) = delete;
    ~HideoutRoom() override;

    // The room's class name: its unlock key, its wallet source and the item
    // of its upgrade analytics are made of it.
    virtual std::string className() const = 0;
    std::string unlockKey() const override { return "HIDEOUT-" + className(); }
    // Called by the unlock service when it records the room's key for the
    // first time: applies the saved level, marks the room newly unlocked,
    // then OnRoomUnlocked.
    void OnUnlocked() override;

    virtual const HideoutRoomData& hideoutRoomData() const = 0;
    // The key of the room's record in the hideout save.
    virtual std::string saveDataId() const = 0;
    int currentLevel() const { return serializedData().currentLevel; }
    void setCurrentLevel(int level) { serializedData().currentLevel = level; }
    // The number of level records − 1.
    virtual int maxLevel() const = 0;
    virtual const RoomEffectsStateKey* GetCurrentState() const = 0;
    // The upgrade that leads to the level; null outside the room's levels.
    virtual const IHideoutUpgrade* GetUpgrade(int level) const = 0;
    // Puts the level's values in force (the base calls it on load, on unlock
    // and after an upgrade).
    virtual void ApplyLevel(int level) = 0;

    // The room's own unlock (the hideout's is not consulted).
    bool isRoomUnlocked() const;
    // The hideout and the room are unlocked.
    bool isUnlocked() const;
    // The saved record, made (level 0, both flags false) and stored on first access.
    SerializedHideoutRoomData& serializedData() const;
    bool isNewlyUnlocked() const { return serializedData().isNewlyUnlocked; }
    bool hasSeenRoomUpgradeTutorial() const { return serializedData().hasSeenRoomUpgradeTutorial; }
    bool seenAsUpgradable() const { return _seenAsUpgradable; }
    void setSeenAsUpgradable(bool value);
    // The room's own unlock, a next level, and its requirements met.
    bool canRoomBeUpgraded() const;
    void setForcedVisuallyLocked(bool value);
    // The locked key while forced visually locked, else GetCurrentState.
    void UpdateEffectsStateMachine();
    // The upgrade popup shows: while an upgrade is affordable, marks the room
    // seen as upgradable and the tutorial seen.
    void UpgradePopupWasSeen();
    // The room's screen shows: clears the newly-unlocked flag, marks the room
    // seen as upgradable once the tutorial was seen, and consumes the
    // room's badges that are on.
    void RoomWasSeen();

    // Buys the next level. At the maximum: false, both outputs null. A
    // requirement not met or a refused payment: false, the upgrade and its
    // (currency) requirement as outputs, nothing changed. Otherwise, in
    // order: the payment (source the class name, the requirement's purchase
    // name), the new level in the record, ApplyLevel, the upgrade analytics,
    // the currency snapshot (HideoutRoomUpgraded); true with both outputs null.
    bool TryUpgrade(const IHideoutUpgrade*& failedUpgrade, const IUpgradeRequirement*& failedRequirement);

    RoomEffectsStateMachine& effectsStateMachine() { return _effectsStateMachine; }
    const RoomEffectsStateMachine& effectsStateMachine() const { return _effectsStateMachine; }
    // The room's ambience, played while its screen is shown; null while
    // the room has none.
    App::Audio::IAudioInstance* roomAmbience() const { return _roomAmbience; }
    void setRoomAmbience(App::Audio::IAudioInstance* value) { _roomAmbience = value; }
    const std::string& displayNameKey() const;
    const std::string& displayNameKeyShort() const;
    const std::string& upgradeDescriptionNameKey() const;
    Core::Values::BreadcrumbOverride* upgradeRoomBreadcrumb() const;
    bool isOnboardingCompleted() const;

    static void InitializeType(Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots,
                               Engine::Provider<IRoomUpgradeAnalytics> upgradeAnalytics);
    static void ResetTypeForTests();

protected:
    HideoutRoom(std::shared_ptr<RoomService> roomService, const HideoutRoomData* data, std::string_view className);

    // Reads the saved level into the room's range and applies it; each room
    // calls it at the end of its constructor.
    void Load();
    virtual void OnLoadedData(SerializedHideoutRoomData&) {}
    virtual void OnRoomUnlocked() {}
    // The locked key while the room is locked, else the default key.
    const RoomEffectsStateKey* LockedOrDefaultState() const;
    RoomService& roomService() const { return *_roomService; }
    const Core::Logging::Log& log() const { return *_log; }

private:
    std::shared_ptr<RoomService> _roomService;
    const HideoutRoomData* _data;
    std::shared_ptr<Core::Logging::Log> _log;
    RoomEffectsStateMachine _effectsStateMachine;
    App::Audio::IAudioInstance* _roomAmbience = nullptr;
    bool _seenAsUpgradable = false;
    bool _forcedVisuallyLocked = false;
};

} // namespace Vellgate::Hideout
