#pragma once
// The one owner of all persistent player state (ISaveGame). The
// constructor loads, synchronously, the device-data file "deviceData" and
// then the user-data file "<account folder>/userData" from the safe file
// system, migrating older versions step by step and falling back to the
// newest backup; then it points every feature wrapper at its record and
// saves both files whenever the application is paused or quits, and on
// request (Save).
//
// The account folder is the account tag when it is one safe file-name
// component (letters, digits, "_" and "-", 1 to 64 characters), else
// "offlineUser"; an unusable tag is logged as an error. With the integer 1
// under "clearSaveGame" in the preference store the records start fresh
// (no file is read; the key is removed).
//
// Loading never gives up a player's progress silently: a missing file whose
// sealed "<file>.temp" is complete (a save killed before its last rename)
// gets that file moved in; a missing file that still has a backup is
// restored from it; a truncated, empty or malformed file, or one whose
// payload is not a whole record with the keys every version of the file has
// written (its dataVersion; for the user data its inventory too, so a
// sealed payload of the current version that holds no records is not a
// new player), is treated as corrupt
// (migrate, then revert). A corrupt file is moved aside as
// "<file>.corrupt-<n>" before its backup takes its place, never deleted;
// each restore logs a warning naming the file. Within a readable user-data
// file, one challenge event's record that cannot be read (a wrong type, a
// broken date) is dropped with an error naming the event id and its map,
// and the rest loads: it costs that event's attempts and best, not the
// player's progress. Only when no backup is left,
// or on a genuine I/O error, does loading fail, with an error naming the
// file. Then the
// error is reported to the exception policy as handled and kept in
// loadError, the wrappers keep default records, the pause and quit
// handlers are not subscribed and Save writes nothing, so the files on disk
// stay for the next start.
//
// Events: see ISaveGame. A failed write logs "Error saving <path>: <error>"
// under the tag "SaveGame" and raises saveFailed; the other file is still
// written. The salts are never logged.
//
// Constructor failures (before any loading): ArgumentNullError "auth",
// "fileSystem" or "serializer". The migration factory may be null while no
// file needs migrating.

#include "persistence/save/IDataMigrations.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/SaveSalts.h"
#include "persistence/serialization/ValueFwd.h"

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {
class IHalvexAuth;
}
namespace Vellgate::Persistence::Serialization {
class ISerializer;
}
namespace Vellgate::Persistence::Storage {
class IFile;
class SafeFileSystem;
} // namespace Vellgate::Persistence::Storage
namespace Engine {
class TypeInfo;
}
namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Persistence::Save {

class CloudSaveData;

class SaveGame final : public ISaveGame {
public:
    static constexpr const char* ClearSaveGameKey = "clearSaveGame";
    static constexpr const char* DefaultUserFolder = "offlineUser";
    static constexpr const char* DeviceDataFile = "deviceData";
    static constexpr const char* UserDataFileName = "/userData";

    // Called with the new save game just before it loads, so that observers
    // of saveLoaded and backupRestored see what the load raises.
    using LoadObserver = std::function<void(ISaveGame&)>;

    SaveGame(std::shared_ptr<Online::IHalvexAuth> auth, std::shared_ptr<Storage::SafeFileSystem> fileSystem,
             std::shared_ptr<Serialization::ISerializer> serializer, DataMigrationsFactory getMigrationsFunc,
             const LoadObserver& beforeLoad = {});
    ~SaveGame() override;
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    static const SaveSalts::Salt& userDataSalt() { return SaveSalts::UserData(6); }
    static const SaveSalts::Salt& deviceDataSalt() { return SaveSalts::DeviceData(); }
    // Whether the text can name the user folder.
    static bool IsSafeFolderName(std::string_view name);

    Engine::EventView<> saveLoaded() override { return _saveLoaded.view(); }
    Engine::EventView<> saveFailed() override { return _saveFailed.view(); }
    Engine::EventView<> backupRestored() override { return _backupRestored.view(); }
    Engine::EventView<> saving() override { return _saving.view(); }

    Inventory& inventory() override { return *_inventory; }
    ChangeableMultiplierSaveData& multiplier() override { return *_multiplier; }
    ChangeableCharacterSaveData& characters() override { return *_characters; }
    ChangeableRobotSaveData& robots() override { return *_robots; }
    ChangeableTimestampData& timestamps() override { return *_timestamps; }
    ChangeableReviewAppData& reviewApp() override { return *_reviewApp; }
    ChangeablePreferencesSaveData& preferences() override { return *_preferences; }
    ChangeableVaultsSaveData& vaults() override { return *_vaults; }
    ChangeableStatsData& stats() override { return *_stats; }
    ChangeableOnboardingData& onboarding() override { return *_onboarding; }
    InAppSave& inApp() override { return *_inApp; }
    PromoCodeSaveData& promoCode() override { return *_promoCode; }
    ChangeableHideoutSaveData& hideout() override { return *_hideout; }
    ChangeableUnlocksData& unlocks() override { return *_unlocks; }
    LiveOps::Progression::PlayersJourneySaveData& playersJourney() override { return *_playersJourney; }
    LiveOps::Progression::SeasonPassSaveData& seasonPass() override { return *_seasonPass; }
    ChangeableAreaData& area() override { return *_area; }
    ChangeableUserData& user() override { return *_user; }
    LiveOps::Progression::ChangeableDailyGiftData& dailyGift() override { return *_dailyGift; }
    ChangeableDroneDeliverySaveData& droneDelivery() override { return *_droneDelivery; }
    ChangeableDailyGoalsSaveData& dailyGoals() override { return *_dailyGoals; }
    ShopOffers& shopOffers() override { return *_shopOffers; }
    ChangeableDailySurpriseData& dailySurprise() override { return *_dailySurprise; }
    ChangeableLeaderboardSaveData& leaderboard() override { return *_leaderboard; }
    ChangeableEnergySaveData& energySaveData() override { return *_energySaveData; }
    ChangeableActiveInfinitePowerupData& infinitePowerups() override { return *_infinitePowerups; }
    ChangeableBonusXpWeekendSaveData& bonusXpWeekend() override { return *_bonusXpWeekend; }
    LiveOps::Events::ChangeableChallengeEventSaveData<float>& timeTrialChallengeEvents() override {
        return *_timeTrialChallengeEvents;
    }
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& hackBallChallengeEvents() override {
        return *_hackBallChallengeEvents;
    }
    LiveOps::Events::ChangeableChallengeEventSaveData<int>& goldRushChallengeEvents() override {
        return *_goldRushChallengeEvents;
    }
    ChangeablePiggyBankSaveData& piggyBankSaveData() override { return *_piggyBankSaveData; }
    LiveOps::Events::ChangeableBonusEventSaveData& earnHammersBonusEvent() override { return *_earnHammersBonusEvent; }
    LiveOps::Events::ChangeableBonusEventSaveData& collectCoinsInRunEvent() override {
        return *_collectCoinsInRunEvent;
    }
    LiveOps::Events::ChangeableBonusEventSaveData& reachMilestoneEvent() override { return *_reachMilestoneEvent; }
    LiveOps::Events::ChangeableBonusEventSaveData& completeMicroMissionBonusEvent() override {
        return *_completeMicroMissionBonusEvent;
    }
    LiveOps::Events::ChangeableBonusEventSaveData& claimHideoutMissionBonusEvent() override {
        return *_claimHideoutMissionBonusEvent;
    }
    LiveOps::Events::ChangeableBonusEventSaveData& runDistanceBonusEvent() override { return *_runDistanceBonusEvent; }
    LiveOps::Events::ChangeableEventHubSaveData& eventHubSave() override { return *_eventHubSave; }
    ChangeableTalentData& talentData() override { return *_talentData; }

    DeviceData& device() override { return *_device; }
    void setDevice(const DeviceData& value);
    std::exception_ptr loadError() const override { return _loadError; }
    bool Save() override;

    const std::string& currentlyLoadedUserId() const { return _currentlyLoadedUserId; }
    // currentlyLoadedUserId followed by "/userData".
    std::string userDataFile() const { return _currentlyLoadedUserId + UserDataFileName; }
    void ClearMigrations() { _migrations.reset(); }

#ifdef VG_DEVELOPMENT_BUILD
    // Tool hook of development builds: writes the user data, under the
    // user-data salt and without backups, to any path. Errors pass on.
    void ExportUserData(const std::string& targetPath) const;
    // Tool hook of development builds, for a tool that plays the game for
    // real (the frame-rate benchmark): from now on until the process ends
    // nothing is written, neither on Save (which answers false, as for a
    // failed write, so a purchase stays pending with the store) nor on
    // pause and quit. The files stay as they were; whatever the tool's run
    // changed in the records is gone with the process. Logs a warning
    // naming the reason once.
    void StopSavingForThisSession(const std::string& reason);
    bool savingStopped() const { return _savingStopped; }
#endif

    static void Reflect(Engine::TypeBuilder<SaveGame>& t);

private:
    // The typed record of a file, refusing a payload that is not a whole
    // record of its type (InvalidDataError through the envelope).
    void ReadRecord(const Storage::IFile& file, const Engine::TypeInfo& type, void* record,
                    std::span<const char* const> keysOfEveryVersion);
    // Removes from the user tree's challenge map each record that does not
    // read as a ChallengeEventSaveData<TScore> (and the map when it is no
    // map), logging each one.
    template <class TScore>
    void DropUnreadableChallengeRecords(Serialization::ValueDictionary& data, std::string_view section);
    // Replaces the device tree's resume-record analytics part by an empty
    // (fresh) collection when it does not read as one, logging it.
    void ReplaceUnreadableRunAnalytics(Serialization::ValueDictionary& data);
    // A missing file whose sealed ".temp" is complete: moves it in.
    bool FinishInterruptedSave(const Storage::IFile& file, const std::string& path, const SaveSalts::Salt& salt);
    // Parks a damaged file as "<path>.corrupt-<n>" and reverts to the newest
    // backup; false when there is none.
    bool RestoreBackup(const Storage::IFile& file, const std::string& path);
    template <class T>
    std::unique_ptr<T> LoadData(const std::string& path, int currentVersion, const SaveSalts::Salt& salt,
                                bool migrated);
    void LoadUserData();
    template <class T>
    bool SaveData(const T& record, const std::string& path, const SaveSalts::Salt& salt);
    IDataMigrations& GetMigrations();
    void OnApplicationPausedOrQuit() { Save(); }

    static const std::shared_ptr<Core::Logging::Log> _log;

    std::shared_ptr<Storage::SafeFileSystem> _fileSystem;
    std::shared_ptr<Serialization::ISerializer> _serializer;
    DataMigrationsFactory _getMigrationsFunc;
    std::string _currentlyLoadedUserId;
    std::unique_ptr<CloudSaveData> _userData;
    std::shared_ptr<IDataMigrations> _migrations;
    std::exception_ptr _loadError;
    Engine::Event<> _saveLoaded;
    Engine::Event<> _saveFailed;
    Engine::Event<> _backupRestored;
    Engine::Event<> _saving;
    std::unique_ptr<Inventory> _inventory;
    std::unique_ptr<ChangeableMultiplierSaveData> _multiplier;
    std::unique_ptr<ChangeableCharacterSaveData> _characters;
    std::unique_ptr<ChangeableRobotSaveData> _robots;
    std::unique_ptr<ChangeableTimestampData> _timestamps;
    std::unique_ptr<ChangeableReviewAppData> _reviewApp;
    std::unique_ptr<ChangeablePreferencesSaveData> _preferences;
    std::unique_ptr<ChangeableVaultsSaveData> _vaults;
    std::unique_ptr<ChangeableStatsData> _stats;
    std::unique_ptr<ChangeableOnboardingData> _onboarding;
    std::unique_ptr<InAppSave> _inApp;
    std::unique_ptr<PromoCodeSaveData> _promoCode;
    std::unique_ptr<ChangeableHideoutSaveData> _hideout;
    std::unique_ptr<ChangeableUnlocksData> _unlocks;
    std::unique_ptr<LiveOps::Progression::PlayersJourneySaveData> _playersJourney;
    std::unique_ptr<LiveOps::Progression::SeasonPassSaveData> _seasonPass;
    std::unique_ptr<ChangeableAreaData> _area;
    std::unique_ptr<ChangeableUserData> _user;
    std::unique_ptr<LiveOps::Progression::ChangeableDailyGiftData> _dailyGift;
    std::unique_ptr<ChangeableDroneDeliverySaveData> _droneDelivery;
    std::unique_ptr<ChangeableDailyGoalsSaveData> _dailyGoals;
    std::unique_ptr<ShopOffers> _shopOffers;
    std::unique_ptr<ChangeableDailySurpriseData> _dailySurprise;
    std::unique_ptr<ChangeableLeaderboardSaveData> _leaderboard;
    std::unique_ptr<ChangeableEnergySaveData> _energySaveData;
    std::unique_ptr<ChangeableActiveInfinitePowerupData> _infinitePowerups;
    std::unique_ptr<ChangeableBonusXpWeekendSaveData> _bonusXpWeekend;
    std::unique_ptr<ChangeablePiggyBankSaveData> _piggyBankSaveData;
    std::unique_ptr<LiveOps::Events::ChangeableChallengeEventSaveData<float>> _timeTrialChallengeEvents;
    std::unique_ptr<LiveOps::Events::ChangeableChallengeEventSaveData<int>> _hackBallChallengeEvents;
    std::unique_ptr<LiveOps::Events::ChangeableChallengeEventSaveData<int>> _goldRushChallengeEvents;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _earnHammersBonusEvent;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _collectCoinsInRunEvent;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _reachMilestoneEvent;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _completeMicroMissionBonusEvent;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _claimHideoutMissionBonusEvent;
    std::unique_ptr<LiveOps::Events::ChangeableBonusEventSaveData> _runDistanceBonusEvent;
    std::unique_ptr<LiveOps::Events::ChangeableEventHubSaveData> _eventHubSave;
    std::unique_ptr<ChangeableTalentData> _talentData;
    std::unique_ptr<DeviceData> _device;
    Engine::Subscription _pausedSubscription;
    Engine::Subscription _quitSubscription;
#ifdef VG_DEVELOPMENT_BUILD
    bool _savingStopped = false;
#endif
};

} // namespace Vellgate::Persistence::Save
