// The save game over a real folder: first start, quit, restart and the
// backup generation; fall-backs that must never lose progress; the
// account folder; and a save that fails at every one of its file
// operations in turn.

#include "persistence/save/SaveGame.h"

#include "FailingFileOperations.h"
#include "SaveTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/base/FileStream.h"
#include "engine/base/TimeZone.h"
#include "engine/loop/FrameLoop.h"
#include "liveops/events/ChangeableChallengeEventSaveData.h"
#include "liveops/progression/ChangeableDailyGiftData.h"
#include "persistence/save/ChangeableDroneDeliverySaveData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/Inventory.h"
#include "persistence/storage/FileOperations.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace SaveTestSupport;
using namespace Vellgate::Persistence::Save;

namespace {

// Path of the user file relative to the save root. Without an accepted account tag the game loads
// from the folder "offlineUser", so the tests that pass no tag find their progress here, with the
// backups beside it under the same name plus ".bak" and ".bak.bak".
constexpr const char* UserFile = "offlineUser/userData";

using FailingOperations = TestSupport::FailingFileOperations;

// Fixture for starting the game repeatedly over one folder. A test simulates a restart by calling
// Start again: what the new game knows can then come only from the files. StoredCoins looks at
// those files without a SaveGame, so a test can tell what was written from what is held in memory.
class SaveGameTest : public SaveFixture {
protected:
    // Builds a game over the fixture's folder. The load runs inside the constructor, so loadError
    // and raised can be checked as soon as this returns. With no tag the game uses the offline
    // folder; operations, when given, replaces the file operations of this one game only, so the
    // next plain Start works normally again.
    std::unique_ptr<SaveGame> Start(std::optional<std::string> tag = std::nullopt,
                                    std::shared_ptr<Sto::FileOperations> operations = nullptr) {
        // Two backups behind the main file: three saves in a row fill "userData", ".bak" and
        // ".bak.bak".
        auto fs = FileSystem(2);
        if (operations) fs = fs->WithFileOperations(std::move(operations));
        // Must come before the construction, because the load raises its events in there. Clearing
        // afterwards would lose them, and not clearing would mix in those of an earlier Start.
        raised.clear();
        return std::make_unique<SaveGame>(
            std::make_shared<FixedAuth>(std::move(tag)), fs, JsonSerializer(),
            [] { return DataMigrations::CreateDefault(); },
            [this](Vellgate::Persistence::Save::ISaveGame& game) {
                // The callback gets the game before it loads, which is the one chance to hear
                // these events: a subscription made on the returned game would come too late. Both
                // handlers write to the same list, so their order can be compared too.
                _observed.push_back(game.saveLoaded().Subscribe([this] { raised.push_back("saveLoaded"); }));
                _observed.push_back(game.backupRestored().Subscribe([this] { raised.push_back("backupRestored"); }));
            });
    }
    // The events the last Start's load raised, in order.
    std::vector<std::string> raised;
    // Keeps the subscriptions made in Start alive for as long as the fixture. It is declared after
    // raised and therefore destroyed before it, so no handler outlives the list it writes to.
    std::vector<Engine::Subscription> _observed;
    // Reads the coins straight from a stored file, main or backup, with the salt of user data
    // version 6. A file without the coins key gives 0, the same as a stored zero, so a test that
    // expects 0 learns only that no coins are there.
    int StoredCoins(const std::string& path) {
        const Ser::Value tree = ReadJson(path, SaveSalts::UserData(6));
        const Ser::Value* coins = Path(tree, {"inventoryData", "currencies", "coins"});
        return coins ? static_cast<int>(coins->asInt64()) : 0;
    }
    // One whole session: load what is there, set the coins, save. Each call moves the earlier save
    // one generation back, so SaveCoins(5) followed by SaveCoins(6) leaves 6 in the main file and
    // 5 in ".bak". The device file is saved along with it and gets its own backups.
    void SaveCoins(int coins) {
        auto game = Start();
        ASSERT_FALSE(game->loadError());
        game->inventory().SetCurrencyCount("coins", coins);
        ASSERT_TRUE(game->Save());
    }
};

// Follows one player through two sessions. Neither calls Save: the first is written by quitting,
// the second by pausing, so this also checks that the game listens to the frame loop.
TEST_F(SaveGameTest, FirstStartQuitRestartAndBackupGeneration) {
    {
        // The inner scope ends the first game before its runtime is torn down below.
        auto game = Start();
        EXPECT_FALSE(game->loadError());
        // Exactly one event: with no file at all the load counts as a success with defaults, not
        // as a restored backup.
        EXPECT_EQ(raised, std::vector<std::string>{"saveLoaded"});
        EXPECT_EQ(game->device().dataVersion(), 1);
        EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 0);
        EXPECT_TRUE(Listing().empty()) << "a first start writes nothing";

        game->inventory().SetCurrencyCount("coins", 10);
        game->user().setAnalyticsUserId("HALVEX-1");
        game->device().halvexDeviceId = "device-1";
        // Quit only asks for the end; the frame that follows carries it out, and the save happens
        // by then. Checking the folder before RunFrame would be too early.
        _runtime->loop().Quit();
        _runtime->RunFrame();
        // No ".bak" yet, because there was no earlier file to move aside.
        EXPECT_EQ(Listing(), (std::vector<std::string>{"deviceData", UserFile}));
        EXPECT_EQ(StoredCoins(UserFile), 10);
        EXPECT_EQ(Path(ReadJson("deviceData", SaveSalts::DeviceData()), {"halvexDeviceId"})->asString(), "device-1");
    }
    // Stands in for the end of the process. The old runtime has to be gone before the next is
    // built; assigning the new one directly would construct it while the old one still lived. The
    // application state is reset in between so that the second session starts without the first
    // one's quit.
    _runtime.reset();
    Vellgate::Core::App::ApplicationState::ResetForTests();
    _runtime = std::make_unique<Engine::Runtime>();

    auto game = Start();
    ASSERT_FALSE(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 10);
    EXPECT_EQ(game->user().analyticsUserId(), "HALVEX-1");
    EXPECT_EQ(game->device().halvexDeviceId, std::optional<std::string>("device-1"));

    game->inventory().SetCurrencyCount("coins", 11);
    // Like Quit, the pause is posted and takes effect in the next frame. A paused app may be
    // killed without notice, so progress has to be on disk by then.
    _runtime->loop().PostPause(true);
    _runtime->RunFrame();
    EXPECT_EQ(StoredCoins(UserFile), 11);
    // The pause's save moved the file written on quitting, with its 10 coins, to the backup before
    // 11 took its place.
    EXPECT_EQ(StoredCoins(std::string(UserFile) + ".bak"), 10);
}

// The tag becomes a folder name, so a tag that could leave the save root or nest folders is
// replaced by the offline folder as a whole rather than cleaned up. The accepted example mixes
// letters, digits, an underscore and a hyphen; a path separator, an empty tag and one of 65
// characters are refused.
TEST_F(SaveGameTest, AccountTagNamesTheFolderOnlyWhenSafe) {
    struct Case {
        std::optional<std::string> tag;
        std::string folder;
    } cases[] = {{std::nullopt, "offlineUser"}, {"Player_42-x", "Player_42-x"},
                 {"../evil", "offlineUser"},    {"a/b", "offlineUser"},
                 {"", "offlineUser"},           {std::string(65, 'a'), "offlineUser"}};
    // These games are only started, not saved, so they leave no files behind for the listing at
    // the end.
    for (const auto& c : cases) {
        auto game = Start(c.tag);
        EXPECT_EQ(game->currentlyLoadedUserId(), c.folder);
        EXPECT_EQ(game->userDataFile(), c.folder + "/userData");
    }
    auto game = Start("Player_42-x");
    ASSERT_TRUE(game->Save());
    // Only the user data goes into the account's folder. The device file stays at the root, as it
    // belongs to the device and not to an account.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Player_42-x/userData", "deviceData"}));
}

// Four ways to lose the main file while one backup is left. Each must end in the same state: the
// backup's progress, no load error, and the restore announced.
TEST_F(SaveGameTest, DamagedOrMissingMainFileFallsBackToTheBackup) {
    struct Case {
        const char* name;
        // Gets the fixture as an argument because the table's captureless lambdas have no this;
        // each is called once both saves are in place.
        std::function<void(SaveGameTest&)> damage;
    } cases[] = {
        {"corrupt", [](SaveGameTest& t) { t.WriteRaw(UserFile, "not an envelope at all, just text"); }},
        {"empty", [](SaveGameTest& t) { t.WriteRaw(UserFile, ""); }},
        {"truncated", [](SaveGameTest& t) { t.WriteRaw(UserFile, t.ReadRaw(UserFile).substr(0, 30)); }},
        {"missing", [](SaveGameTest& t) { std::filesystem::remove(t.At(UserFile)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, otherwise backups and parked files of the case
        // before would take part in the fall-back.
        std::filesystem::remove_all(root());
        // Leaves 5 in ".bak" and 6 in the main file that is about to be damaged. The two values
        // differ, so a load that gives 5 can have come only from the backup.
        SaveCoins(5);
        SaveCoins(6);
        c.damage(*this);
        auto game = Start();
        ASSERT_FALSE(game->loadError());
        EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 5);
        // The restore is announced before the load, so a listener to saveLoaded can already know
        // that the progress is an older one.
        EXPECT_EQ(raised, (std::vector<std::string>{"backupRestored", "saveLoaded"}));
    }
}

// A single save has no backup, so damaging it leaves nothing to load. The game still exists with
// default values, but it must refuse to save: otherwise those defaults would replace a file that
// might still be repaired.
TEST_F(SaveGameTest, NoBackupLeftFailsTheLoadAndNothingIsWritten) {
    SaveCoins(5);
    WriteRaw(UserFile, "broken");
    auto game = Start();
    ASSERT_TRUE(game->loadError());
    EXPECT_TRUE(raised.empty()) << "a failed load is no load";
    EXPECT_THROW(std::rethrow_exception(game->loadError()), Engine::InvalidDataError);
    // Callers may go on using the object after a failed load; they see an empty inventory.
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 0);
    // Save reports the refusal through its result and does not throw. The next check shows that
    // the broken bytes are still as they were.
    EXPECT_FALSE(game->Save());
    EXPECT_EQ(ReadRaw(UserFile), "broken");
}

// Each user data version has its own salt, so the loader has to find the right one before it can
// read the version number inside. The user file here is sealed with the salt of version 5, the
// device file with none and without a version at all.
TEST_F(SaveGameTest, OlderVersionIsMigratedOnLoad) {
    WriteJson(UserFile, R"({"dataVersion": 5, "inventoryData": {"currencies": {"coins": 8}}})", SaveSalts::UserData(5));
    WriteJson("deviceData", R"({"halvexDeviceId": "d"})", std::nullopt);
    auto game = Start();
    ASSERT_FALSE(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 8);
    EXPECT_EQ(game->device().halvexDeviceId, std::optional<std::string>("d"));
    // No ".bak" has appeared: the migrated data is held in memory and the old files stay in place
    // until the first real save.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"deviceData", UserFile}));
}

// The preference asks for a fresh start. The key must go once it has been obeyed, or each later
// start would throw the progress away again.
TEST_F(SaveGameTest, ClearSaveGameStartsFreshAndRemovesTheKey) {
    SaveCoins(5);
    Engine::PlayerPrefs::current().SetInt("clearSaveGame", 1);
    auto game = Start();
    ASSERT_FALSE(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::current().HasKey("clearSaveGame"));
    ASSERT_TRUE(game->Save());
    // The old file still had 5 coins, so this shows that the next save replaces it with the fresh
    // state.
    EXPECT_EQ(StoredCoins(UserFile), 0);
}

// The two files are written independently: a failure of one must not hold back the other. Save
// still returns false and raises saveFailed, once for the whole save and not once for each file.
TEST_F(SaveGameTest, FailedUserWriteStillWritesTheDeviceFile) {
    SaveCoins(5);
    auto game = Start();
    int failed = 0;
    auto sub = game->saveFailed().Subscribe([&] { ++failed; });
    // A folder where the temporary file must go makes only the user write fail.
    std::filesystem::create_directories(At(std::string(UserFile) + ".temp"));
    game->inventory().SetCurrencyCount("coins", 6);
    game->device().halvexDeviceId = "after";
    EXPECT_FALSE(game->Save());
    EXPECT_EQ(failed, 1);
    // The new data goes to the temporary file first, so a failure there leaves the earlier main
    // file, with its 5 coins, under its own name.
    EXPECT_EQ(StoredCoins(UserFile), 5);
    EXPECT_EQ(Path(ReadJson("deviceData", SaveSalts::DeviceData()), {"halvexDeviceId"})->asString(), "after");
}

// Each call leaves out one required argument and expects the error to name it. The last argument
// is null in all three, which shows that its absence is not what gets reported. ADD_FAILURE is
// reached only if the constructor does not throw; an exception of another type passes the catch
// and fails the test as well.
TEST_F(SaveGameTest, MissingArgumentsAreNamed) {
    auto fs = FileSystem();
    auto auth = std::make_shared<FixedAuth>();
    auto ser = JsonSerializer();
    try {
        SaveGame(nullptr, fs, ser, nullptr);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "auth");
    }
    try {
        SaveGame(auth, nullptr, ser, nullptr);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "fileSystem");
    }
    try {
        SaveGame(auth, fs, nullptr, nullptr);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "serializer");
    }
}

// For every file operation of a save in turn: make it fail, then start
// again. The next start must load the last completed save or its backup,
// never defaults while a good file exists.
TEST_F(SaveGameTest, FailureAtAnyStepOfASaveKeepsAGoodGeneration) {
    // Main file 2, backup 1. The save under test then tries to write 3, so the number found
    // afterwards tells which generation was loaded.
    SaveCoins(1);
    SaveCoins(2);
    // A sibling of the save folder, not a child: inside it, the copy would become part of what is
    // being copied and be deleted along with the folder in the loop.
    const std::filesystem::path pristine = _root.string() + "-pristine";
    // An aborted earlier run can leave this folder behind, and copy reports an error for a file
    // that already exists.
    std::filesystem::remove_all(pristine);
    std::filesystem::copy(_root, pristine, std::filesystem::copy_options::recursive);

    // Zero means that no operation fails, so this run only counts how many there are. It has to do
    // the same work as the runs below, from the same two generations, for the count to fit them.
    auto counter = std::make_shared<FailingOperations>(0);
    {
        auto game = Start(std::nullopt, counter);
        game->inventory().SetCurrencyCount("coins", 3);
        ASSERT_TRUE(game->Save());
    }
    const int steps = counter->count();
    // Guards the loop: if the counter were not wired in, steps would be 0, the loop would not run
    // and the test would pass without having checked anything.
    ASSERT_GT(steps, 4);

    // Counts from 1, as 0 stands for no failure. With each n the save must return false, so an
    // error at any step has to be reported and not swallowed.
    for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        // Puts back the same two generations; otherwise the leftovers of one failure would change
        // what the next one meets.
        std::filesystem::remove_all(_root);
        std::filesystem::copy(pristine, _root, std::filesystem::copy_options::recursive);
        {
            auto game = Start(std::nullopt, std::make_shared<FailingOperations>(n));
            ASSERT_FALSE(game->loadError());
            game->inventory().SetCurrencyCount("coins", 3);
            EXPECT_FALSE(game->Save());
        }
        // Started with the ordinary file operations, like a restart after the trouble has passed.
        auto next = Start();
        ASSERT_FALSE(next->loadError());
        const int coins = next->inventory().GetCurrencyCount("coins");
        // 2 is the last completed save; 3 is right too when the failing step came after the new
        // user file was already complete. 1 would mean that a good newer save was passed over, and
        // 0 that the game fell back to defaults.
        EXPECT_TRUE(coins == 2 || coins == 3) << coins;
    }
    std::filesystem::remove_all(pristine);
}

// Writes a payload sealed in a valid envelope under the current salt.
void SealPayload(SaveGameTest& t, const std::string& relative, const std::string& payload,
                 const std::optional<SaveSalts::Salt>& salt = SaveSalts::UserData(6)) {
    // No backups here, so the payload replaces the file in place. With rotation the good main file
    // would move to ".bak", and the tests below would find 6 coins there instead of 5.
    auto file = t.FileSystem(0)->WithSalt(Bytes(salt))->File(relative);
    // The length comes from the string and not from a terminator, so the payloads of a single NUL
    // byte and of no bytes at all are sealed exactly as given.
    Sto::FileSystemExtensions::SaveRawData(
        *file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
}

// The warnings of the "SaveGame" tag while it lives.
struct Warnings {
    // Keeps messages of exactly this level, not of this level and above, so a test can hold one
    // object for errors and one for warnings and count them separately. The handler captures this,
    // so the object must stay where it was built.
    explicit Warnings(Vellgate::Core::Logging::LogLevel only = Vellgate::Core::Logging::LogLevel::Warning)
        : _sub(Vellgate::Core::Logging::Log::messageLogged().Subscribe(
              [this, only](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                  if (level == only && tag == "SaveGame") lines.emplace_back(message);
              })) {}
    // Matches a part of a line, so a test can check the telling words without repeating the whole
    // message.
    bool Any(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> lines;

private:
    // Declared after lines, so the list exists before the first message can arrive and is
    // destroyed only after the subscription has ended.
    Engine::Subscription _sub;
};

// A digest that checks says only that this program wrote the bytes, not
// that they are a save: every payload that is no whole record restores the
// backup beside it (and keeps the damaged file aside), while a real older
// version still migrates.
TEST_F(SaveGameTest, MalformedPayloadInAValidEnvelopeRestoresTheBackup) {
    struct Case {
        const char* name;
        std::string payload;
        // The salt the payload is sealed with. It belongs to the version the case claims to be;
        // the first version has none.
        std::optional<SaveSalts::Salt> salt;
        int coins; // 5: the backup's progress
    } cases[] = {
        {"empty object", "{}", SaveSalts::UserData(6), 5},
        {"null", "null", SaveSalts::UserData(6), 5},
        {"a word", "x", SaveSalts::UserData(6), 5},
        {"a NUL byte", std::string(1, '\0'), SaveSalts::UserData(6), 5},
        {"empty", "", SaveSalts::UserData(6), 5},
        {"cut-off object", R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}})",
         SaveSalts::UserData(6), 5},
        {"text after the object", R"({"dataVersion": 6} trailing)", SaveSalts::UserData(6), 5},
        // Whatever its version says, a tree without the records every version
        // has written is no player's progress.
        {"current version, no records", R"({"dataVersion": 6})", SaveSalts::UserData(6), 5},
        {"older version, no records", R"({"dataVersion": 5})", SaveSalts::UserData(5), 5},
        {"array", "[]", SaveSalts::UserData(6), 5},
        // One record of the wrong shape (the season pass's XP as a word)
        // costs nothing of the rest: the whole backup comes back.
        {"a malformed season pass record",
         R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}},
             "seasonPassData": {"accumulatedXpPerSeason": {"Season_Tokyo_202306011200": "many"}}})",
         SaveSalts::UserData(6), 5},
        {"a malformed journey record",
         R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}},
             "playersJourneyData": {"accumulatedScore": "lots", "claimedRewardsGUID": ["a"]}})",
         SaveSalts::UserData(6), 5},
        {"a malformed leaderboard record",
         R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}},
             "leaderboardSaveData": {"claimedSinglePlayerLeaderboardScore": [1]}})",
         SaveSalts::UserData(6), 5},
        {"a malformed drone delivery record",
         R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}},
             "droneDelivery": {"openedDroneDeliveries": "all", "droneDeliveryLootTable": []}})",
         SaveSalts::UserData(6), 5},
        {"a malformed daily gift record",
         R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 9}},
             "dailyGiftData": {"entries": [{"loot": 5, "claimed": true}]}})",
         SaveSalts::UserData(6), 5},
        {"number", "42", SaveSalts::UserData(6), 5},
        {"older version", R"({"dataVersion": 5, "inventoryData": {"currencies": {"coins": 8}}})",
         SaveSalts::UserData(5), 8},
        {"first version", R"({"inventoryData": {"currencies": {"coins": 7}}})", std::nullopt, 7},
    };
    // The numbers tell the outcomes apart: 5 is the backup, 6 the good main file that gets
    // overwritten, 9 a value inside a malformed record that must not leak through, and 8 and 7 the
    // older saves that must be migrated and not rolled back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(root());
        SaveCoins(5);
        SaveCoins(6);
        SealPayload(*this, UserFile, c.payload, c.salt);
        // Created only now, so that messages from the two preparing saves are not counted.
        Warnings warnings;
        auto game = Start();
        ASSERT_FALSE(game->loadError()) << Engine::DescribeException(game->loadError());
        EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), c.coins);
        const bool malformed = c.coins == 5;
        // Checked in both directions: a malformed file must be restored with a warning and parked,
        // while a readable older version must cause neither.
        EXPECT_EQ(warnings.Any("Restored " + At(UserFile) + " from its backup"), malformed);
        EXPECT_EQ(Exists(std::string(UserFile) + ".corrupt-1"), malformed);
    }
}

// Every generation damaged: nothing is deleted (the newer ones are parked
// aside for repair by hand), the error names the file, and nothing is
// written afterwards.
TEST_F(SaveGameTest, AllGenerationsDamagedKeepsEveryFileAndNamesIt) {
    // Three saves fill all generations: 3 in the main file, 2 in ".bak" and 1 in ".bak.bak".
    SaveCoins(1);
    SaveCoins(2);
    SaveCoins(3);
    for (const char* suffix : {"", ".bak", ".bak.bak"})
        SealPayload(*this, std::string(UserFile) + suffix, "{}");
    // The device file has been through the same three saves. Its generations are good and must be
    // left alone while the user file's are being tried.
    const std::vector<std::string> device = {"deviceData", "deviceData.bak", "deviceData.bak.bak"};
    // Built in the order of the listing, in which the device files come before the offline user's
    // folder.
    auto expected = device;
    for (const char* suffix : {"", ".bak", ".bak.bak"})
        expected.push_back(std::string(UserFile) + suffix);
    ASSERT_EQ(Listing(), expected);

    auto game = Start();
    ASSERT_TRUE(game->loadError());
    const std::string message = Engine::DescribeException(game->loadError());
    EXPECT_NE(message.find(At(UserFile)), std::string::npos) << message;
    EXPECT_THROW(std::rethrow_exception(game->loadError()), Engine::InvalidDataError);
    EXPECT_FALSE(game->Save());
    // Still three user files. Two were parked while an older generation moved up into their place;
    // the last one tried stays under the main name, since there is nothing left to replace it
    // with.
    expected = device;
    for (const char* suffix : {"", ".corrupt-1", ".corrupt-2"})
        expected.push_back(std::string(UserFile) + suffix);
    EXPECT_EQ(Listing(), expected);
}

// Killed between "userData -> .bak" and ".temp -> userData": the sealed
// temporary file is the newest save and is moved in, not rolled back.
TEST_F(SaveGameTest, CompleteTemporaryFileOfAKilledSaveIsTheNewestGeneration) {
    // Rebuilds by hand the folder of a save killed just before its last step: no main file, 6
    // coins in ".temp" and 5 in ".bak".
    SaveCoins(5);
    SaveCoins(6);
    std::filesystem::rename(At(UserFile), At(std::string(UserFile) + ".temp"));
    // Copies the older save through ".bak.bak" so that both backup places are filled, as after a
    // rotation. Both then hold 5 coins, and only the temporary file has 6.
    std::filesystem::rename(At(std::string(UserFile) + ".bak"), At(std::string(UserFile) + ".bak.bak"));
    // The previous save, as the rotation left it.
    {
        auto fs = FileSystem(0)->WithSalt(Bytes(SaveSalts::UserData(6)));
        Ser::Value tree = ReadJson(std::string(UserFile) + ".bak.bak", SaveSalts::UserData(6));
        Sto::FileSystemExtensions::SaveObject(*fs->File(std::string(UserFile) + ".bak"),
                                              Engine::TypeRegistry::Default().Get<Ser::Value>(), &tree,
                                              *JsonSerializer());
    }
    Warnings warnings;
    auto game = Start();
    ASSERT_FALSE(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 6);
    EXPECT_TRUE(warnings.Any("Finished the interrupted save of " + At(UserFile)));
    // The file was moved and not copied; a leftover would look like an interrupted save again at
    // the next start.
    EXPECT_FALSE(Exists(std::string(UserFile) + ".temp"));
    // Finishing the save must not rotate a second time: the backup is still the save before the
    // newest one.
    EXPECT_EQ(StoredCoins(std::string(UserFile) + ".bak"), 5);

    // A temporary file cut off before its digest is no save: the backup wins.
    std::filesystem::remove_all(root());
    SaveCoins(5);
    SaveCoins(6);
    const std::string sealed = ReadRaw(UserFile);
    std::filesystem::remove(At(UserFile));
    // Half of a good envelope, with no main file beside it. The start has to choose between this
    // fragment and the backup with 5 coins.
    WriteRaw(std::string(UserFile) + ".temp", sealed.substr(0, sealed.size() / 2));
    auto fallback = Start();
    ASSERT_FALSE(fallback->loadError());
    EXPECT_EQ(fallback->inventory().GetCurrencyCount("coins"), 5);
}

// The challenge events' records as the user file stores them: each date as
// its UTC round-trip text (back to the tick), an absent date without its
// key, and the record a first look-up added written with the next save.
TEST_F(SaveGameTest, ChallengeRecordsKeepTheirDatesToTheTickAndLeaveAbsentOnesOut) {
    // A leap day at midnight, and below a time with a fraction down to the last tick. A tick is
    // 100 nanoseconds, so 1234567 ticks are 0.1234567 seconds, the seven digits expected in the
    // stored text.
    const Engine::DateTime day = Engine::DateTime(2024, 2, 29, 0, 0, 0, Engine::DateTimeKind::Utc);
    const Engine::DateTime start = Engine::DateTime(2024, 2, 26, 13, 7, 9, Engine::DateTimeKind::Utc).AddTicks(1234567);
    {
        auto game = Start();
        // The look-up adds a missing record and returns a reference to it, so the assignments
        // below change what will be saved.
        auto& trial = game->timeTrialChallengeEvents().GetEventSaveData("TimeTrialUnderground");
        trial.periodStart = start;
        trial.attemptDate = day;
        trial.attempts = 3;
        trial.personalBest = 61.37f;
        trial.ShowPlayAttemptsImpact = true;
        // Only looked at.
        (void)game->goldRushChallengeEvents().GetEventSaveData("GoldRushDowntown");
        ASSERT_TRUE(game->Save());
    }
    const Ser::Value tree = ReadJson(UserFile, SaveSalts::UserData(6));
    const Ser::Value* trial = Path(tree, {"timeTrialChallengeEvents", "TimeTrialUnderground"});
    ASSERT_NE(trial, nullptr);
    // Collected in stored order and compared as a list, so this fixes the order of the keys as
    // well as their presence.
    std::vector<std::string> keys;
    for (const auto& entry : trial->asDictionary())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"periodStart", "attemptDate", "attempts", "personalBest",
                                              "ShowPlayAttemptsImpact"}));
    EXPECT_EQ(Path(*trial, {"attemptDate"})->asString(), "2024-02-29T00:00:00.0000000Z");
    EXPECT_EQ(Path(*trial, {"periodStart"})->asString(), "2024-02-26T13:07:09.1234567Z");
    const Ser::Value* looked = Path(tree, {"goldRushChallengeEvents", "GoldRushDowntown"});
    ASSERT_NE(looked, nullptr) << "the look-up's record is saved";
    keys.clear();
    for (const auto& entry : looked->asDictionary())
        keys.push_back(entry.key);
    // The two dates were not set and have no key, while the plain fields are written even at their
    // defaults.
    EXPECT_EQ(keys, (std::vector<std::string>{"attempts", "personalBest", "ShowPlayAttemptsImpact"}));
    // No record of this kind was looked up, yet its map is stored, empty.
    EXPECT_TRUE(Path(tree, {"hackBallChallengeEvents"})->asDictionary().empty());

    auto again = Start();
    const auto& read = again->timeTrialChallengeEvents().GetEventSaveData("TimeTrialUnderground");
    // Stops the test here if a date is missing, since the lines below dereference both.
    ASSERT_TRUE(read.attemptDate && read.periodStart);
    EXPECT_EQ(read.attemptDate->ticks(), day.ticks());
    EXPECT_EQ(read.periodStart->ticks(), start.ticks());
    EXPECT_EQ(read.attempts, 3);
    // Compared exactly: the stored number needs enough digits to bring back the same float.
    EXPECT_EQ(read.personalBest, 61.37f);
    EXPECT_TRUE(read.ShowPlayAttemptsImpact);
    EXPECT_EQ(again->goldRushChallengeEvents().GetEventSaveData("GoldRushDowntown"),
              Vellgate::LiveOps::Events::ChallengeEventSaveData<int>{});
}

// The dailies' local midnights are wall-clock values marked UTC: the save
// writes and reads them unchanged whatever the device's zone, beside the
// crates, their opened flags and the week's gifts in their stored forms.
TEST_F(SaveGameTest, DroneDeliveryAndDailyGiftRecordsRoundTripWithTheirLocalMidnightsUnchanged) {
    // Sets a zone seven hours behind UTC and resets it on leaving the test, even when an ASSERT
    // returns early. The offset makes a stray conversion visible: midnight would turn into 17:00
    // of the day before or into 07:00.
    struct Zone {
        Zone() { Engine::TimeZone::SetLocal(Engine::TimeZone::FixedOffset(Engine::TimeSpan::FromHours(-7))); }
        ~Zone() { Engine::TimeZone::Reset(); }
    } zone;
    const Engine::DateTime midnight(2026, 3, 5, 0, 0, 0, Engine::DateTimeKind::Utc);
    const Engine::DateTime monday(2026, 3, 9, 0, 0, 0, Engine::DateTimeKind::Utc);
    {
        auto game = Start();
        auto& drones = game->droneDelivery();
        // Also gives each crate an opened flag, at first false. The next line needs this, as it
        // sets the flag of the second crate by its index.
        drones.SetLootTable({{"KeysReward", 2, 100}, {"empty", 0, 0}}, midnight);
        drones.openedDroneDeliveries()[1] = true;
        drones.setDroneDeliveryTabSeenAfterUnlock(true);
        drones.setCrateShufflingSeenForCurrentLoot(true);
        auto& gift = game->dailyGift();
        gift.entries() = {{{"CoinsReward", 100}, true}, {{"KeysReward", 5}, false}};
        gift.setExpireTime(monday);
        gift.setFirstDailyGiftCollected(true);
        ASSERT_TRUE(game->Save());
    }
    const Ser::Value tree = ReadJson(UserFile, SaveSalts::UserData(6));
    std::vector<std::string> keys;
    for (const auto& entry : Path(tree, {"droneDelivery"})->asDictionary())
        keys.push_back(entry.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"droneDeliveryExpireTime", "droneDeliveryLootTable", "openedDroneDeliveries",
                                        "crateShufflingSeenForCurrentLoot", "droneDeliveryTabSeenAfterUnlock"}));
    EXPECT_EQ(Path(tree, {"droneDelivery", "droneDeliveryExpireTime"})->asString(), "2026-03-05T00:00:00.0000000Z");
    EXPECT_EQ(Path(tree, {"dailyGiftData", "expireTime"})->asString(), "2026-03-09T00:00:00.0000000Z");
    const auto& entries = Path(tree, {"dailyGiftData", "entries"})->asList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Path(entries[1], {"loot", "lootParameterId"})->asString(), "KeysReward");
    EXPECT_EQ(Path(entries[1], {"loot", "amount"})->asInt64(), 5);
    EXPECT_TRUE(Path(entries[0], {"claimed"})->asBool());
    keys.clear();
    for (const auto& entry : Path(tree, {"dailyGiftData"})->asDictionary())
        keys.push_back(entry.key);
    // The last flag was not set above but is stored all the same, and must come back as false.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"entries", "expireTime", "firstDailyGiftCollected", "dailyGiftWeekSeen"}));

    auto again = Start();
    const auto& drones = again->droneDelivery();
    EXPECT_EQ(drones.droneDeliveryExpireTime(), midnight);
    // The mark is checked apart from the time: the value must come back labelled UTC although it
    // means a local midnight.
    EXPECT_EQ(drones.droneDeliveryExpireTime().kind(), Engine::DateTimeKind::Utc);
    ASSERT_EQ(drones.droneDeliveryLootTable().size(), 2u);
    EXPECT_EQ(drones.droneDeliveryLootTable()[0].rewardID, "KeysReward");
    EXPECT_EQ(drones.droneDeliveryLootTable()[0].fallBackRewardAmount, 100);
    EXPECT_EQ(again->droneDelivery().openedDroneDeliveries(), (std::vector<std::optional<bool>>{false, true}));
    EXPECT_TRUE(drones.droneDeliveryTabSeenAfterUnlock());
    EXPECT_TRUE(drones.crateShufflingSeenForCurrentLoot());
    const auto& gift = again->dailyGift();
    EXPECT_EQ(gift.expireTime(), monday);
    EXPECT_EQ(gift.entries(), (std::vector<Vellgate::LiveOps::Progression::DailyGiftDataEntry>{
                                  {{"CoinsReward", 100}, true}, {{"KeysReward", 5}, false}}));
    EXPECT_TRUE(gift.firstDailyGiftCollected());
    EXPECT_FALSE(gift.dailyGiftWeekSeen());
}

// Version 4 had a single record for each kind of challenge, with no event named. The migration has
// to file it under the right event id. Because a look-up adds missing records, a wrong id would
// not fail but give defaults, which is why the stored values differ from the defaults.
TEST_F(SaveGameTest, AVersion4SaveHasEachChallengeRecordUnderItsEventId) {
    WriteJson(UserFile, R"({"dataVersion": 4, "inventoryData": {"currencies": {"coins": 8}},
        "timeTrialChallenge": {"attempts": 3, "personalBest": 61.5, "periodStart": "2024-03-01T00:00:00.0000000Z"},
        "goldRushChallenge": {"attempts": 1}, "hackBallChallenge": {"ShowPlayAttemptsImpact": true}})",
              SaveSalts::UserData(4));
    auto game = Start();
    ASSERT_FALSE(game->loadError()) << Engine::DescribeException(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 8);
    const auto& trial = game->timeTrialChallengeEvents().GetEventSaveData("TimeTrialUnderground");
    EXPECT_EQ(trial.attempts, 3);
    EXPECT_EQ(trial.personalBest, 61.5f);
    EXPECT_EQ(trial.periodStart, Engine::DateTime(2024, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc));
    EXPECT_EQ(game->goldRushChallengeEvents().GetEventSaveData("GoldRushDowntown").attempts, 1);
    EXPECT_TRUE(game->hackBallChallengeEvents().GetEventSaveData("HackAttackDowntown").ShowPlayAttemptsImpact);
    // The map holds just the migrated record: the look-up above found it and did not add a second
    // one.
    EXPECT_EQ(game->timeTrialChallengeEvents().record().size(), 1u);
}

// One challenge record that does not read costs that event's attempts and
// best, named in an error; the player's other progress loads from the same
// file, with no backup restored and nothing parked aside.
TEST_F(SaveGameTest, AnUnreadableChallengeRecordIsDroppedAndTheRestOfTheSaveLoads) {
    // Holds one good record, three that fail in different ways (a word for a number, a text that
    // is no date, a list instead of a record), a whole section that is a number, and an intact
    // section after it that must still be read.
    WriteJson(UserFile, R"({"dataVersion": 6, "inventoryData": {"currencies": {"coins": 42}},
        "timeTrialChallengeEvents": {
            "Good": {"attempts": 2, "attemptDate": "2024-02-29T00:00:00.0000000Z"},
            "Bad": {"attempts": "many"},
            "BadDate": {"attemptDate": "yesterday"},
            "NotARecord": [1, 2]},
        "goldRushChallengeEvents": 7,
        "hackBallChallengeEvents": {"Fine": {"personalBest": 12}}})",
              SaveSalts::UserData(6));
    Warnings errors(Vellgate::Core::Logging::LogLevel::Error);
    Warnings warnings;
    auto game = Start();
    ASSERT_FALSE(game->loadError()) << Engine::DescribeException(game->loadError());
    EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 42);
    // Reads the map itself, as GetEventSaveData would add a record for the missing ids and hide
    // that they were dropped.
    const auto& trials = game->timeTrialChallengeEvents().record();
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_EQ(trials.at("Good").attempts, 2);
    EXPECT_TRUE(game->goldRushChallengeEvents().record().empty());
    EXPECT_EQ(game->hackBallChallengeEvents().record().at("Fine").personalBest, 12);

    EXPECT_TRUE(errors.Any("Dropped the challenge record \"Bad\" of timeTrialChallengeEvents, which cannot be read: "
                           "Error assigning attempts."));
    EXPECT_TRUE(
        errors.Any("Dropped the challenge record \"BadDate\" of timeTrialChallengeEvents, which cannot be read: "
                   "Error assigning attemptDate."));
    EXPECT_TRUE(errors.Any("Dropped the challenge record \"NotARecord\" of timeTrialChallengeEvents"));
    EXPECT_TRUE(errors.Any("Dropped goldRushChallengeEvents, which is not a map of challenge records"));
    // One error for each of the three bad records and one for the gold rush section, so nothing is
    // reported twice.
    EXPECT_EQ(errors.lines.size(), 4u);
    EXPECT_TRUE(warnings.lines.empty());
    // Neither a parked copy nor a backup has appeared, and there is no device file because nothing
    // was saved.
    EXPECT_EQ(Listing(), (std::vector<std::string>{UserFile}));
}

// A suspended run's analytics part that does not read (a damaged or
// edited file) gives the run a fresh collection, with one error, instead
// of costing the device record and with it the run's coins and score.
TEST_F(SaveGameTest, AnUnreadableRunAnalyticsPartOfTheResumeRecordStartsAfresh) {
    // Gives the user file known progress once; the loop below replaces only the device file.
    SaveCoins(5);
    struct Case {
        const char* what;
        const char* analytics;
        bool error;
    } cases[] = {
        {"a number where a count belongs", R"({"rooftopsEntrancesUsed": "many", "adReviveCount": 2})", true},
        {"not a record", R"("lost")", true},
        {"a timed entry that is no entry", R"({"timedAggregatesDatasets": [{"endTime": "soon"}]})", true},
        {"a readable part", R"({"adReviveCount": 2})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJson("deviceData",
                  std::string(R"({"dataVersion": 1, "resumeRunData": {"appVersion": "1.0", "runId": "r1",
                      "savedRunData": {"score": 300, "totalDistance": 40, "currencyPickedUp": [{"Item1": "coins", "Item2": 25}]},
                      "savedRunAnalyticsData": )") +
                      c.analytics + "}}",
                  SaveSalts::DeviceData());
        Warnings errors(Vellgate::Core::Logging::LogLevel::Error);
        auto game = Start();
        ASSERT_FALSE(game->loadError()) << Engine::DescribeException(game->loadError());
        // The run itself must survive each case, as its score and coins are stored beside the
        // analytics and not in them.
        const ResumeRunSaveData& record = game->device().resumeRunData;
        EXPECT_EQ(record.runId, "r1");
        ASSERT_TRUE(record.savedRunData());
        EXPECT_EQ(record.savedRunData()->score, 300);
        EXPECT_EQ(record.savedRunData()->currencyPickedUp.at(0).Item2, 25);
        ASSERT_TRUE(record.savedRunAnalyticsData()) << "a collection the run can continue";
        const Vellgate::Analytics::SingleRunAnalyticsData& analytics = *record.savedRunAnalyticsData();
        // The first case has a readable count of 2 beside the bad value. Expecting 0 there shows
        // that a damaged part is dropped whole and not used in pieces.
        EXPECT_EQ(analytics.adReviveCount, c.error ? 0 : 2);
        // Holds for the readable part too: it does not mention the areas, so they keep the values
        // of a fresh collection.
        EXPECT_EQ(analytics.mainZoneCompletionCount.size(), 4u) << "a fresh collection's areas";
        EXPECT_TRUE(analytics.timedAggregatesDatasets.empty());
        EXPECT_EQ(errors.lines.size(), c.error ? 1u : 0u);
        EXPECT_EQ(errors.Any("The suspended run's analytics cannot be read; the run resumes with a fresh collection"),
                  c.error);
        EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 5) << "the user file loads as it was";
    }
}

// The feedback question's record that does not read (a damaged or edited
// file) loads as the empty record, with one error; the rest of the device
// record is kept.
TEST_F(SaveGameTest, AnUnreadableFeedbackRecordLoadsEmptyAndKeepsTheRestOfTheDeviceRecord) {
    SaveCoins(5);
    struct Case {
        const char* what;
        const char* feedback;
        bool error;
    } cases[] = {
        {"a word where a flag belongs", R"({"allowedToShowFeedbackPrompt": "no"})", true},
        {"asked questions that are no map", R"({"feedbackAsked": [1]})", true},
        {"an entry that is no entry", R"({"feedbackAsked": {"Run1000": {"Item1": "soon", "Item2": 1}}})", true},
        {"not a record", R"("lost")", true},
        {"a readable record", R"({"allowedToShowFeedbackPrompt": false, "feedbackAsked": {"Run1000": {"Item2": 3}}})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteJson("deviceData",
                  std::string(R"({"dataVersion": 1, "currentVersion": "1.2.3", "resumeRunData": {"appVersion": "1.0",
                      "runId": "r1", "savedRunData": {"score": 300}}, "userFeedbackData": )") +
                      c.feedback + "}",
                  SaveSalts::DeviceData());
        Warnings errors(Vellgate::Core::Logging::LogLevel::Error);
        auto game = Start();
        ASSERT_FALSE(game->loadError()) << Engine::DescribeException(game->loadError());
        const Vellgate::Online::UserFeedbackSaveData& record = game->device().userFeedbackData;
        // The flag is true in an empty record and false in the readable one, so it equals c.error
        // in each case and shows which of the two was loaded.
        EXPECT_EQ(record.allowedToShowFeedbackPrompt, c.error) << "the empty record allows questions";
        // The readable entry has only Item2, so a missing Item1 is accepted, whereas one of the
        // wrong type empties the record.
        EXPECT_EQ(record.feedbackAsked.size(), c.error ? 0u : 1u);
        EXPECT_EQ(errors.lines.size(), c.error ? 1u : 0u);
        EXPECT_EQ(errors.Any("The feedback record cannot be read; it starts empty"), c.error);
        // These fields lie before the feedback record in the file; a failure there must not undo
        // what was read from the rest.
        EXPECT_EQ(game->device().currentVersion, "1.2.3");
        EXPECT_EQ(game->device().resumeRunData.runId, "r1");
        EXPECT_EQ(game->inventory().GetCurrencyCount("coins"), 5) << "the user file loads as it was";
    }
}

} // namespace
