/*
 * Loads the device record and the user record, hands the parts of the user record to their
 * wrappers, and writes both files back. The constructor drives loading: LoadData opens a file,
 * ReadRecord checks and converts its tree, and a failure goes through migration and then the
 * backups, with another LoadData call after each successful step. LoadUserData then connects the
 * wrappers, and only after that are the pause and quit handlers subscribed. _loadError ties
 * loading to saving: once it is set, Save returns before writing, so default records do not
 * replace the files on disk.
 */
#include "persistence/save/SaveGame.h"

#include "core/app/ApplicationState.h"
#include "core/logging/HandledExceptionLog.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/base/Stream.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/events/ChangeableBonusEventSaveData.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/events/ChangeableEventHubSaveData.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "liveops/progression/PlayersJourneySaveData.h"
#include "liveops/progression/SeasonPassSaveData.h"
#include "online/IHalvexAuth.h"
#include "persistence/save/ChangeableActiveInfinitePowerupData.h"
#include "persistence/save/ChangeableAreaData.h"
#include "persistence/save/ChangeableBonusXpWeekendSaveData.h"
#include "persistence/save/ChangeableCharacterSaveData.h"
#include "persistence/save/ChangeableDailyGoalsSaveData.h"
#include "persistence/save/ChangeableDailySurpriseData.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ChangeableEnergySaveData.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ChangeableMultiplierSaveData.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ChangeablePreferencesSaveData.h"
#include "persistence/save/ChangeableReviewAppData.h"
#include "persistence/save/ChangeableRobotSaveData.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ChangeableTalentData.h"
#include "persistence/save/ChangeableTimestampData.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ChangeableVaultsSaveData.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/InAppSave.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/PromoCodeSaveData.h"
#include "persistence/save/ShopOffers.h"
#include "persistence/serialization/ISerializer.h"
#include "persistence/serialization/Value.h"
#include "persistence/serialization/ValueDictionary.h"
#include "persistence/storage/FileSystemExtensions.h"
#include "persistence/storage/IFile.h"
#include "persistence/storage/SafeFileSystem.h"

#include <utility>
#include <vector>

namespace Vellgate::Persistence::Save {

const std::shared_ptr<Core::Logging::Log> SaveGame::_log = Core::Logging::Log::Create("SaveGame");

namespace {

// Copies the salt into the optional byte vector that the file system takes; the result always
// holds a value.
std::optional<std::vector<std::uint8_t>> SaltBytes(const SaveSalts::Salt& salt) {
    return std::vector<std::uint8_t>(salt.begin(), salt.end());
}

} // namespace

// Compares against explicit ASCII ranges, so the answer does not depend on the locale. "player_7"
// passes, "a/b" fails at the slash, ".." fails at its first dot, and a text of 65 characters fails
// before the loop.
bool SaveGame::IsSafeFolderName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The initializers give the wrappers and both records a default object before anything can fail,
// because the accessors dereference their pointers without a check and must work after a failed
// load too. Null arguments throw to the caller, while errors inside the try block end up in
// _loadError and still leave a constructed object.
SaveGame::SaveGame(std::shared_ptr<Online::IHalvexAuth> auth, std::shared_ptr<Storage::SafeFileSystem> fileSystem,
                   std::shared_ptr<Serialization::ISerializer> serializer, DataMigrationsFactory getMigrationsFunc,
                   const LoadObserver& beforeLoad)
    : _userData(std::make_unique<CloudSaveData>()), _inventory(std::make_unique<Inventory>()),
      _multiplier(std::make_unique<ChangeableMultiplierSaveData>()),
      _characters(std::make_unique<ChangeableCharacterSaveData>()),
      _robots(std::make_unique<ChangeableRobotSaveData>()), _timestamps(std::make_unique<ChangeableTimestampData>()),
      _reviewApp(std::make_unique<ChangeableReviewAppData>()),
      _preferences(std::make_unique<ChangeablePreferencesSaveData>()),
      _vaults(std::make_unique<ChangeableVaultsSaveData>()), _stats(std::make_unique<ChangeableStatsData>()),
      _onboarding(std::make_unique<ChangeableOnboardingData>()), _inApp(std::make_unique<InAppSave>()),
      _promoCode(std::make_unique<PromoCodeSaveData>()), _hideout(std::make_unique<ChangeableHideoutSaveData>()),
      _unlocks(std::make_unique<ChangeableUnlocksData>()),
      _playersJourney(std::make_unique<LiveOps::Progression::PlayersJourneySaveData>()),
      _seasonPass(std::make_unique<LiveOps::Progression::SeasonPassSaveData>()),
      _area(std::make_unique<ChangeableAreaData>()), _user(std::make_unique<ChangeableUserData>()),
      _dailyGift(std::make_unique<LiveOps::Progression::ChangeableDailyGiftData>()),
      _droneDelivery(std::make_unique<ChangeableDroneDeliverySaveData>()),
      _dailyGoals(std::make_unique<ChangeableDailyGoalsSaveData>()), _shopOffers(std::make_unique<ShopOffers>()),
      _dailySurprise(std::make_unique<ChangeableDailySurpriseData>()),
      _leaderboard(std::make_unique<ChangeableLeaderboardSaveData>()),
      _energySaveData(std::make_unique<ChangeableEnergySaveData>()),
      _infinitePowerups(std::make_unique<ChangeableActiveInfinitePowerupData>()),
      _bonusXpWeekend(std::make_unique<ChangeableBonusXpWeekendSaveData>()),
      _piggyBankSaveData(std::make_unique<ChangeablePiggyBankSaveData>()),
      _timeTrialChallengeEvents(std::make_unique<LiveOps::Events::ChangeableChallengeEventSaveData<float>>()),
      _hackBallChallengeEvents(std::make_unique<LiveOps::Events::ChangeableChallengeEventSaveData<int>>()),
      _goldRushChallengeEvents(std::make_unique<LiveOps::Events::ChangeableChallengeEventSaveData<int>>()),
      _earnHammersBonusEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _collectCoinsInRunEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _reachMilestoneEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _completeMicroMissionBonusEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _claimHideoutMissionBonusEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _runDistanceBonusEvent(std::make_unique<LiveOps::Events::ChangeableBonusEventSaveData>()),
      _eventHubSave(std::make_unique<LiveOps::Events::ChangeableEventHubSaveData>()),
      _talentData(std::make_unique<ChangeableTalentData>()), _device(std::make_unique<DeviceData>()) {
    if (!auth) throw Engine::ArgumentNullError("auth");
    if (!fileSystem) throw Engine::ArgumentNullError("fileSystem");
    if (!serializer) throw Engine::ArgumentNullError("serializer");
    _fileSystem = std::move(fileSystem);
    _serializer = std::move(serializer);
    _getMigrationsFunc = std::move(getMigrationsFunc);

    // The tag becomes a folder name, so anything but one plain component
    // (a separator, "..", an empty or overlong text) must not reach the path.
    const std::optional<std::string> tag = auth->halvexTag();
    // Having no tag is an ordinary case and falls back without a message; only a tag that is
    // present but unusable is logged.
    if (!tag) {
        _currentlyLoadedUserId = DefaultUserFolder;
    } else if (IsSafeFolderName(*tag)) {
        _currentlyLoadedUserId = *tag;
    } else {
        _log->Error("The account tag cannot name a save folder; using " + std::string(DefaultUserFolder));
        _currentlyLoadedUserId = DefaultUserFolder;
    }

    // Runs before the try block, so an exception from the observer leaves the constructor instead
    // of becoming a load error.
    if (beforeLoad) beforeLoad(*this);
    try {
        Engine::PlayerPrefs& prefs = Engine::PlayerPrefs::current();
        if (prefs.GetInt(ClearSaveGameKey, 0) == 1) {
            _device = std::make_unique<DeviceData>();
            _userData = std::make_unique<CloudSaveData>();
            // Deleting the key and saving the preferences makes the reset happen once; a key left
            // in place would discard the progress again on the next start. The existing files are
            // not touched here.
            prefs.DeleteKey(ClearSaveGameKey);
            prefs.Save();
        } else {
            // Each pointer is replaced only after its LoadData returns. If the user file fails
            // after the device file was read, _device holds the loaded record while _userData is
            // still the default one.
            _device = LoadData<DeviceData>(DeviceDataFile, DeviceData::currentDataVersion, deviceDataSalt(), false);
            _userData =
                LoadData<CloudSaveData>(userDataFile(), CloudSaveData::currentDataVersion, userDataSalt(), false);
        }
        // Migrations are needed only while files are being read; GetMigrations builds them again
        // if it is called later.
        _migrations.reset();
        LoadUserData();
        _pausedSubscription = Core::App::ApplicationState::paused().Subscribe([this] { OnApplicationPausedOrQuit(); });
        _quitSubscription = Core::App::ApplicationState::quit().Subscribe([this] { OnApplicationPausedOrQuit(); });
    } catch (...) {
        _migrations.reset();
        _loadError = std::current_exception();
        // Empties both subscriptions, which matters when the first Subscribe succeeded and the
        // second one threw: a handler must not stay active on a save game that failed to load.
        _pausedSubscription = Engine::Subscription();
        _quitSubscription = Engine::Subscription();
        Core::Logging::HandledExceptionLog::Log(_loadError);
    }
}

// Defined here because the header only forward-declares CloudSaveData, and unique_ptr needs the
// complete type to destroy it.
SaveGame::~SaveGame() = default;

// Assigns into the existing object instead of replacing the pointer, so references handed out by
// device() stay valid.
void SaveGame::setDevice(const DeviceData& value) { *_device = value; }

// Builds the migrations on first use and keeps them until _migrations is reset. An empty factory
// and a factory that returns null both throw InvalidOperationError, which is not one of the two
// types LoadData catches around a migration.
IDataMigrations& SaveGame::GetMigrations() {
    if (!_migrations) {
        if (!_getMigrationsFunc) throw Engine::InvalidOperationError("No save data migrations are available");
        _migrations = _getMigrationsFunc();
        if (!_migrations) throw Engine::InvalidOperationError("No save data migrations are available");
    }
    return *_migrations;
}

namespace {

// What a chain of wrapped errors says, outermost first: the envelope's
// "Error reading data." alone would not tell anyone what is wrong.
std::string DescribeChain(std::exception_ptr error) {
    // A null pointer gives an empty text. For an error A that wraps B, the loop appends A, then a
    // space and B, giving "A B".
    std::string text;
    while (error) {
        if (!text.empty()) text += " ";
        text += Engine::DescribeException(error);
        try {
            // An exception_ptr cannot be inspected directly, so each link is rethrown to reach its
            // inner error. A null inner error, or an exception outside Engine::Exception, ends the
            // loop after its own text has been added.
            std::rethrow_exception(error);
        } catch (const Engine::Exception& e) {
            error = e.inner();
        } catch (...) {
            error = nullptr;
        }
    }
    return text;
}

} // namespace

// Converts each entry separately as a trial, so that a bad one can be taken out before ReadRecord
// converts the whole tree, where it would fail the entire record. A section that is absent or null
// is left as it is.
template <class TScore>
void SaveGame::DropUnreadableChallengeRecords(Serialization::ValueDictionary& data, std::string_view section) {
    Serialization::Value* records = data.Find(section);
    if (records == nullptr || records->isNull()) return;
    if (!records->isDictionary()) {
        _log->Error("Dropped " + std::string(section) + ", which is not a map of challenge records");
        // records points into data, so it must not be used after this removal.
        data.Remove(section);
        return;
    }
    const Engine::TypeInfo& type =
        Engine::TypeRegistry::Default().Get<LiveOps::Events::ChallengeEventSaveData<TScore>>();
    // Keys are collected first and removed after the loop, since removing entries while iterating
    // would disturb the iteration. With entries a, b and c of which only b fails, the list holds
    // b, and a and c remain.
    std::vector<std::string> unreadable;
    for (const auto& entry : records->asDictionary()) {
        // A new probe for each entry keeps values read from one record out of the next trial; its
        // contents are thrown away.
        LiveOps::Events::ChallengeEventSaveData<TScore> probe;
        try {
            _serializer->ConvertValue(type, &probe, entry.value);
        } catch (const Engine::InvalidDataError&) {
            _log->Error("Dropped the challenge record \"" + entry.key + "\" of " + std::string(section) +
                        ", which cannot be read: " + DescribeChain(std::current_exception()));
            unreadable.push_back(entry.key);
        }
    }
    for (const std::string& key : unreadable)
        records->asDictionary().Remove(key);
}

// Changes the tree only when resumeRunData is a dictionary whose savedRunAnalyticsData is present,
// not null and fails a trial conversion. A resumeRunData of another kind is left for the final
// conversion in ReadRecord to judge.
void SaveGame::ReplaceUnreadableRunAnalytics(Serialization::ValueDictionary& data) {
    Serialization::Value* resume = data.Find("resumeRunData");
    if (resume == nullptr || !resume->isDictionary()) return;
    Serialization::Value* analytics = resume->asDictionary().Find("savedRunAnalyticsData");
    if (analytics == nullptr || analytics->isNull()) return;
    Analytics::SingleRunAnalyticsData probe;
    try {
        _serializer->ConvertValue(Engine::TypeRegistry::Default().Get<Analytics::SingleRunAnalyticsData>(), &probe,
                                  *analytics);
    } catch (const Engine::InvalidDataError&) {
        // The empty dictionary that replaces the part takes over the ignoreCase setting of its
        // parent, so key lookups keep following the same rule.
        _log->Error("The suspended run's analytics cannot be read; the run resumes with a fresh collection: " +
                    DescribeChain(std::current_exception()));
        *analytics = Serialization::Value::MakeDictionary(resume->asDictionary().ignoreCase());
    }
}

// Parses the payload into a tree, checks it, repairs the parts that may be lost, and only then
// fills the record. The void pointer carries no type, so record must point to an object of exactly
// the type that the type argument describes.
void SaveGame::ReadRecord(const Storage::IFile& file, const Engine::TypeInfo& type, void* record,
                          std::span<const char* const> keysOfEveryVersion) {
    file.Load([&](Engine::Stream& payload) {
        Serialization::Value tree = _serializer->ReadDocument(payload);
        // A payload without a key every version has written is damage that
        // would otherwise read as a new player, and the next saves would
        // rotate the good backups away.
        if (!tree.isDictionary()) throw Engine::InvalidDataError("The payload is not a " + type.name() + " record.");
        // Only the presence of a key is tested here; whether its value fits is decided by the
        // conversion at the end.
        for (const char* key : keysOfEveryVersion)
            if (tree.asDictionary().Find(key) == nullptr)
                throw Engine::InvalidDataError("The payload is not a " + type.name() + " record: it has no " + key +
                                               ".");
        // One challenge event's record that cannot be read costs that
        // event's attempts and best, not the player's whole progress (nor a
        // revert to an older backup).
        if (&type == &Engine::TypeRegistry::Default().Get<CloudSaveData>()) {
            // The score type given here must match the one the event's wrapper uses, float for the
            // time trial and int for the other two; with a wrong type the trial would judge the
            // records by the wrong rules.
            DropUnreadableChallengeRecords<float>(tree.asDictionary(), "timeTrialChallengeEvents");
            DropUnreadableChallengeRecords<int>(tree.asDictionary(), "hackBallChallengeEvents");
            DropUnreadableChallengeRecords<int>(tree.asDictionary(), "goldRushChallengeEvents");
        }
        // The analytics of a suspended run are worth less than the run: a
        // part that cannot be read starts afresh instead of losing the run's
        // coins and score with the whole device record.
        if (&type == &Engine::TypeRegistry::Default().Get<DeviceData>()) {
            ReplaceUnreadableRunAnalytics(tree.asDictionary());
            // Nor is the feedback question's record: one that cannot be
            // read is the empty record (questions allowed, none asked).
            if (Serialization::Value* feedback = tree.asDictionary().Find("userFeedbackData");
                feedback != nullptr && !feedback->isNull()) {
                // A trial conversion decides here as well, and the tree is changed only when it
                // fails.
                Online::UserFeedbackSaveData probe;
                try {
                    _serializer->ConvertValue(Engine::TypeRegistry::Default().Get<Online::UserFeedbackSaveData>(),
                                              &probe, *feedback);
                } catch (const Engine::InvalidDataError&) {
                    _log->Error("The feedback record cannot be read; it starts empty: " +
                                DescribeChain(std::current_exception()));
                    *feedback = Serialization::Value::MakeDictionary(tree.asDictionary().ignoreCase());
                }
            }
        }
        // Comes after the repairs, so whatever still fails here counts against the whole record
        // and reaches LoadData as an error.
        _serializer->ConvertValue(type, record, tree);
    });
}

// LoadData calls this only when the file itself is missing. An absent or incomplete temporary file
// answers false, which sends LoadData on to the backup; other errors pass to the caller.
bool SaveGame::FinishInterruptedSave(const Storage::IFile& file, const std::string& path, const SaveSalts::Salt& salt) {
    // Opened with the salt of the real file, because it is read through below as a test. The bytes
    // read are discarded, and LoadData reads the file again once it has been moved.
    const auto temp =
        _fileSystem->WithSalt(SaltBytes(salt))->File(path + std::string(Storage::SafeFileSystem::TempSuffix));
    if (!temp->exists()) return false;
    try {
        (void)Storage::FileSystemExtensions::LoadRawData(*temp);
    } catch (const Engine::InvalidDataError&) {
        return false; // cut off before its digest: not a save
    } catch (const Engine::EndOfStreamError&) {
        return false;
    }
    // Killed between moving the previous save away and moving this one in:
    // the sealed temporary file is the newest complete save.
    temp->MoveTo(file);
    _log->Warning("Finished the interrupted save of " + Storage::SafeFileSystem::GetAbsolutePath(file));
    return true;
}

bool SaveGame::RestoreBackup(const Storage::IFile& file, const std::string& path) {
    const std::string where = Storage::SafeFileSystem::GetAbsolutePath(file);
    // Checked before anything is moved, so without a backup the damaged file stays in its place.
    if (!_fileSystem->File(path + std::string(Storage::SafeFileSystem::BakSuffix))->exists()) return false;
    if (file.exists()) {
        // A damaged generation may still be repairable by hand: park it
        // under the first free name instead of letting the revert drop it.
        for (int n = 1;; ++n) {
            // For "deviceData" this tries "deviceData.corrupt-1", then "deviceData.corrupt-2" if
            // the first name is taken, and so on, so files parked earlier are not overwritten.
            const std::string aside = path + ".corrupt-" + std::to_string(n);
            const auto target = _fileSystem->File(aside);
            if (target->exists()) continue;
            file.MoveTo(*target);
            _log->Warning("Moved the damaged " + where + " aside to " +
                          Storage::SafeFileSystem::GetAbsolutePath(*target));
            break;
        }
    }
    // The file's own name is free at this point, either because it was missing from the start or
    // because it was just parked.
    if (!file.Revert()) return false;
    _log->Warning("Restored " + where + " from its backup");
    // Can be raised more than once in a single load, when a restored backup turns out to be
    // unreadable and the next one is tried.
    _backupRestored.Publish();
    return true;
}

// Calls itself after every step that may have changed the file, so each attempt starts from what
// is on disk now. A missing file is completed from its temporary file, restored from a backup, or
// replaced by defaults; an unreadable or outdated one is migrated, then replaced by a backup. This
// goes on until a record loads or RestoreBackup answers false.
template <class T>
std::unique_ptr<T> SaveGame::LoadData(const std::string& path, int currentVersion, const SaveSalts::Salt& salt,
                                      bool migrated) {
    const auto file = _fileSystem->WithSalt(SaltBytes(salt))->File(path);
    if (!file->exists()) {
        // Must come before the backup is tried: a backup restored first would bring back an older
        // state while the newest save is still waiting.
        if (FinishInterruptedSave(*file, path, salt)) return LoadData<T>(path, currentVersion, salt, migrated);
        // A save killed between its rotation and its rename leaves the
        // progress only in the backup; defaults here would later rotate
        // over it.
        if (RestoreBackup(*file, path)) return LoadData<T>(path, currentVersion, salt, false);
        // With no file, no complete temporary file and no backup there is nothing to recover, so
        // the caller gets a default record.
        return std::make_unique<T>();
    }

    const Engine::TypeInfo& type = Engine::TypeRegistry::Default().Get<T>();
    std::exception_ptr first;
    try {
        auto record = std::make_unique<T>();
        ReadRecord(*file, type, record.get(), T::KeysOfEveryVersion);
        // An outdated record is sent down the same path as a damaged one to reach the migration.
        // With a currentVersion of 5, a record of version 4 throws here, while 5 and 6 are
        // returned.
        if (record->dataVersion() < currentVersion) throw Engine::InvalidDataError("");
        return record;
    } catch (const Engine::InvalidDataError&) {
        // Kept because the final error should describe why the file itself could not be read, not
        // what went wrong in a later recovery step.
        first = std::current_exception();
    } catch (const Engine::EndOfStreamError&) {
        // An empty or cut-off file is damaged data, not a failing device.
        first = std::current_exception();
    }

    // The migrated flag allows one migration per restored or original file; without it, a file
    // that still fails afterwards would be migrated again without end.
    if (currentVersion >= 1 && !migrated) {
        try {
            GetMigrations().Migrate(type, *_fileSystem, path);
            // This inner call may go through the backups itself. If it ends in InvalidDataError,
            // the error is dropped here and the outer call asks RestoreBackup once more before
            // giving up with its own first error.
            return LoadData<T>(path, currentVersion, salt, true);
        } catch (const Engine::InvalidDataError&) {
        } catch (const Engine::EndOfStreamError&) {
        }
    }
    // Passes false for migrated because the backup is a different generation of the file and may
    // need a migration of its own.
    if (RestoreBackup(*file, path)) return LoadData<T>(path, currentVersion, salt, false);
    throw Engine::InvalidDataError(
        "Cannot load " + Storage::SafeFileSystem::GetAbsolutePath(*file) + ": " + DescribeChain(first), first);
}

// Save writes _userData without collecting anything from the wrappers, so each wrapper has to be
// connected to its part of that record here. If _userData is ever replaced, this must run again.
void SaveGame::LoadUserData() {
    _inventory->LoadData(_userData->inventoryData);
    _multiplier->LoadData(_userData->multiplierData);
    _characters->LoadData(_userData->characterData);
    _robots->LoadData(_userData->robotData);
    _timestamps->LoadData(_userData->timestampData);
    _reviewApp->LoadData(_userData->reviewAppData);
    _preferences->LoadData(_userData->preferences);
    _vaults->LoadData(_userData->vaults);
    _stats->LoadData(_userData->stats);
    _onboarding->LoadData(_userData->onboardingData);
    _inApp->LoadData(_userData->inAppSaveData);
    _promoCode->LoadData(_userData->promoCodeData);
    _hideout->LoadData(_userData->hideoutData);
    _unlocks->LoadData(_userData->unlocksData);
    _playersJourney->LoadData(_userData->playersJourneyData);
    _seasonPass->LoadData(_userData->seasonPassData);
    _area->LoadData(_userData->areaSaveData);
    _user->LoadData(_userData->userData);
    _dailyGift->LoadData(_userData->dailyGiftData);
    _droneDelivery->LoadData(_userData->droneDelivery);
    _dailyGoals->LoadData(_userData->dailyGoalsData);
    _shopOffers->LoadData(_userData->shopOffersData);
    _dailySurprise->LoadData(_userData->dailySurpriseData);
    _leaderboard->LoadData(_userData->leaderboardSaveData);
    _energySaveData->LoadData(_userData->energySaveData);
    _infinitePowerups->LoadData(_userData->activeInfinitePowerupData);
    _bonusXpWeekend->LoadData(_userData->bonusXpWeekends);
    _piggyBankSaveData->LoadData(_userData->piggyBankSaveData);
    _timeTrialChallengeEvents->LoadData(_userData->timeTrialChallengeEvents);
    _hackBallChallengeEvents->LoadData(_userData->hackBallChallengeEvents);
    _goldRushChallengeEvents->LoadData(_userData->goldRushChallengeEvents);
    // The six bonus event wrappers share one class, so the compiler does not notice a wrapper
    // paired with another event's record.
    _earnHammersBonusEvent->LoadData(_userData->earnHammersBonusEventData);
    _collectCoinsInRunEvent->LoadData(_userData->collectCoinsInRunEventData);
    _reachMilestoneEvent->LoadData(_userData->reachMilestoneEventData);
    _completeMicroMissionBonusEvent->LoadData(_userData->completeMicroMissionBonusEventData);
    _claimHideoutMissionBonusEvent->LoadData(_userData->claimHideoutMissionBonusEventData);
    _runDistanceBonusEvent->LoadData(_userData->runDistanceBonusEventData);
    _eventHubSave->LoadData(_userData->eventHubSaveData);
    _talentData->LoadData(_userData->talentsData);
    // Published last, so observers find all wrappers loaded, whichever one they read.
    _saveLoaded.Publish();
}

// Turns every exception into a log entry, an event and a false result, which is what lets Save go
// on to the second file.
template <class T>
bool SaveGame::SaveData(const T& record, const std::string& path, const SaveSalts::Salt& salt) {
    try {
        const auto file = _fileSystem->WithSalt(SaltBytes(salt))->File(path);
        Storage::FileSystemExtensions::SaveObject(*file, Engine::TypeRegistry::Default().Get<T>(), &record,
                                                  *_serializer);
        return true;
    } catch (...) {
        _log->Error("Error saving " + path + ": " + Engine::DescribeException(std::current_exception()));
        _saveFailed.Publish();
        return false;
    }
}

bool SaveGame::Save() {
    // After a failed load at least some of the records are defaults, and writing them would
    // replace the player's files. The return comes before the saving event, so its observers are
    // not called either.
    if (_loadError) return false;
#ifdef VG_DEVELOPMENT_BUILD
    if (_savingStopped) return false;
#endif
    // Raised before either record is serialized, so changes that observers make to the records now
    // are still written.
    _saving.Publish();
    // Both results are stored before they are combined; joining the two calls directly with &&
    // would skip the device file whenever the user file fails.
    const bool user = SaveData(*_userData, userDataFile(), userDataSalt());
    const bool device = SaveData(*_device, DeviceDataFile, deviceDataSalt());
    return user && device;
}

#ifdef VG_DEVELOPMENT_BUILD
// Splits the path because a SafeFileSystem is rooted at a folder: for "out/copy" the root is the
// full path of "out" and the file is "copy". Unlike SaveData it catches nothing and raises no
// event.
void SaveGame::ExportUserData(const std::string& targetPath) const {
    const std::string folder = Storage::SafeFileSystem::ParentOf(Storage::SafeFileSystem::NormalizeFull(targetPath));
    const auto target = std::make_shared<Storage::SafeFileSystem>(folder, SaltBytes(userDataSalt()), 0);
    const auto file = target->File(Storage::SafeFileSystem::LastComponent(targetPath));
    Storage::FileSystemExtensions::SaveObject(*file, Engine::TypeRegistry::Default().Get<CloudSaveData>(),
                                              _userData.get(), *_serializer);
}

// A one-way switch, as nothing sets the flag back to false. A second call returns early, so only
// the first reason is logged.
void SaveGame::StopSavingForThisSession(const std::string& reason) {
    if (_savingStopped) return;
    _savingStopped = true;
    _log->Warning("Saving is off until the game restarts: " + reason);
}
#endif

// Registers just the name and the interface, without fields: the player's data is serialized
// through the types of the two records, not through this one.
void SaveGame::Reflect(Engine::TypeBuilder<SaveGame>& t) { t.Name("SaveGame").Implements<ISaveGame>(); }

} // namespace Vellgate::Persistence::Save
