// Migrations over real files: a fixture of every user-data version 0 to 5,
// written under that version's salt, must reach version 6 with the
// rewrites of each step and leave no temporary file; the registry's
// construction checks and every error message.

#include "SaveTestSupport.h"
#include "engine/base/Errors.h"
#include "persistence/save/CloudSaveData.h"
#include "persistence/save/DataMigrations.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/UserDataMigration1.h"
#include "persistence/save/UserDataMigration2.h"
#include "persistence/save/UserDataMigration3.h"
#include "persistence/save/UserDataMigration4.h"
#include "persistence/save/UserDataMigration5.h"
#include "persistence/save/UserDataMigration6.h"

#include <gtest/gtest.h>

using namespace SaveTestSupport;
using namespace Vellgate::Persistence::Save;

namespace {

constexpr const char* UserFile = "offlineUser/userData";

// Shares the write, migrate and read-back cycle among the tests. The file system, the serializer
// and the JSON helpers come from the fixture base.
class MigrationsTest : public SaveFixture {
protected:
    // Writes the body as a file of the given version, runs the default chain on it and returns the
    // parsed result. The final read uses the version 6 salt, so a chain that stopped early or kept
    // an older salt shows up here too.
    Ser::Value Migrate(int version, const std::string& body) {
        WriteJson(UserFile, VersionedBody(version, body), UserSalt(version));
        DataMigrations::CreateDefault()->Migrate<CloudSaveData>(*FileSystem(), UserFile);
        // Comparing the whole listing, not just looking for the file, catches a stray temporary
        // file as well as a lost target. It is an EXPECT because a fatal ASSERT cannot be used in
        // a function that returns a value.
        EXPECT_EQ(Listing(), std::vector<std::string>{UserFile}) << "temporary files left behind";
        return ReadJson(UserFile, SaveSalts::UserData(6));
    }
    // Puts the version key in front of the body's own members by dropping the opening brace:
    // version 2 with {"a": 1} gives {"dataVersion": 2, "a": 1}. An empty object needs its own
    // branch, or a comma would be left dangling before the closing brace.
    static std::string VersionedBody(int version, const std::string& body) {
        // Version 0 is the form that carries no dataVersion key at all, so the body goes out
        // unchanged.
        if (version == 0) return body;
        return "{\"dataVersion\": " + std::to_string(version) + (body == "{}" ? "}" : ", " + body.substr(1));
    }
    // Accepts null and values that are not lists and answers false, so the result of Path can be
    // passed straight in and a missing list reads as "not contained".
    static bool Contains(const Ser::Value* list, const std::string& key) {
        if (list == nullptr || !list->isList()) return false;
        for (const auto& v : list->asList())
            if (v.isString() && v.asString() == key) return true;
        return false;
    }
};

// A file of any older version reaches version 6 and keeps what no step touches.
TEST_F(MigrationsTest, EveryOlderVersionReachesTheCurrentOne) {
    // The five older fixtures and the unversioned one all go through the same file name, so each
    // pass overwrites the result of the pass before.
    for (int version = 0; version <= 5; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const Ser::Value tree = Migrate(version, R"({"inventoryData": {"currencies": {"coins": 42}}})");
        EXPECT_EQ(Path(tree, {"dataVersion"})->asInt64(), 6);
        EXPECT_EQ(Path(tree, {"inventoryData", "currencies", "coins"})->asInt64(), 42);
        // The save game can read the result under the current salt.
        CloudSaveData loaded;
        auto file = FileSystem()->WithSalt(Bytes(SaveSalts::UserData(6)))->File(UserFile);
        loaded = Sto::FileSystemExtensions::LoadObject<CloudSaveData>(*file, *JsonSerializer());
        EXPECT_EQ(loaded.inventoryData.currencies.at("coins"), 42);
    }
}

// Starts at version 1, so the steps to 2, 3, 4, 5 and 6 all run on one tree and their rewrites
// must not disturb each other.
TEST_F(MigrationsTest, EachStepAppliesItsRewrite) {
    // The values are picked to trigger the conditional rewrites: runs add up to 2 + 1 = 3, which
    // is over the limit of two, the surprise is active, and both onboarding steps are present.
    const char* everything = R"({"energySaveData": {"isFirstTimePayoutDone": true},
        "cityJourneyData": {}, "cityJourneyMissionData": {},
        "stats": {"characterStats": {"a": {"runs": 2}, "b": {"runs": 1}}},
        "dailySurpriseData": {"isActive": true, "endTime": "2024-01-01T00:00:00.0000000Z"},
        "hackBallChallenge": {"attempts": 3},
        "onboardingData": {"onboardingCompleted": ["Workshop", "WorkshopClaimLoot"]}})";
    const Ser::Value fromOne = Migrate(1, everything);
    EXPECT_EQ(Path(fromOne, {"energySaveData"}), nullptr);
    EXPECT_EQ(Path(fromOne, {"cityJourneyData"}), nullptr);
    EXPECT_EQ(Path(fromOne, {"cityJourneyMissionData"}), nullptr);
    // The input has no unlocksData, so the migration has to create both the record and its list
    // before it can add names.
    const Ser::Value* unlocks = Path(fromOne, {"unlocksData", "unlocks"});
    EXPECT_TRUE(Contains(unlocks, "DailyGift"));
    EXPECT_TRUE(Contains(unlocks, "DailyGoals"));
    EXPECT_TRUE(Contains(unlocks, "DailySurprise"));
    // Just the flag goes; endTime beside it must survive, which shows that the record is edited in
    // place and not dropped.
    EXPECT_EQ(Path(fromOne, {"dailySurpriseData", "isActive"}), nullptr);
    EXPECT_NE(Path(fromOne, {"dailySurpriseData", "endTime"}), nullptr);
    EXPECT_EQ(Path(fromOne, {"hackBallChallenge"}), nullptr);
    ASSERT_NE(Path(fromOne, {"hackBallChallengeEvents"}), nullptr);
    // The single old record becomes one entry in a map keyed by challenge id: {"attempts": 3} ends
    // up under HackAttackDowntown. The size check rules out extra ids.
    EXPECT_EQ(Path(fromOne, {"hackBallChallengeEvents"})->asDictionary().size(), 1u);
    EXPECT_EQ(Path(fromOne, {"hackBallChallengeEvents", "HackAttackDowntown", "attempts"})->asInt64(), 3);
    EXPECT_TRUE(Contains(Path(fromOne, {"onboardingData", "onboardingCompleted"}), "WorkshopMagnetLevelUp"));
}

// Runs are summed over the characters and the limit is strict: 1 + 1 = 2 unlocks nothing, 2 + 1 =
// 3 unlocks both dailies. The surprise depends on its own active flag and not on the runs.
TEST_F(MigrationsTest, DailiesUnlockOnlyAfterMoreThanTwoRuns) {
    struct Case {
        const char* body;
        bool dailies;
        bool surprise;
    } cases[] = {
        {R"({"stats": {"characterStats": {"a": {"runs": 1}, "b": {"runs": 1}}}})", false, false},
        {R"({"stats": {"characterStats": {"a": {"runs": 2}, "b": {"runs": 1}}}})", true, false},
        {R"({"dailySurpriseData": {"isActive": true}})", false, true},
        {R"({"unlocksData": {"unlocks": ["Hideout"]}, "dailySurpriseData": {"isActive": false}})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        const Ser::Value tree = Migrate(2, c.body);
        const Ser::Value* unlocks = Path(tree, {"unlocksData", "unlocks"});
        // The list must exist even for the first case, which has no unlocksData and earns no
        // unlock. The assertion is fatal because the checks below are about the content of that
        // list.
        ASSERT_NE(unlocks, nullptr);
        EXPECT_EQ(Contains(unlocks, "DailyGift"), c.dailies);
        EXPECT_EQ(Contains(unlocks, "DailyGoals"), c.dailies);
        EXPECT_EQ(Contains(unlocks, "DailySurprise"), c.surprise);
        EXPECT_EQ(Path(tree, {"dailySurpriseData", "isActive"}), nullptr);
    }
    // An unlock that was already stored is kept. The migrated tree is a temporary that lives until
    // the end of the full expression, so the pointer Path returns into it is still valid inside
    // Contains.
    EXPECT_TRUE(Contains(Path(Migrate(2, R"({"unlocksData": {"unlocks": ["Hideout"]}})"), {"unlocksData", "unlocks"}),
                         "Hideout"));
}

TEST_F(MigrationsTest, ChallengeRecordsMoveUnderTheirIds) {
    // Starts at version 4 with two old records and one events map that already has an entry, to
    // show what happens when the target key is taken.
    const Ser::Value tree = Migrate(4, R"({"timeTrialChallenge": {"attempts": 1}, "goldRushChallenge": {"attempts": 2},
                       "goldRushChallengeEvents": {"Old": {}}})");
    EXPECT_EQ(Path(tree, {"timeTrialChallengeEvents", "TimeTrialUnderground", "attempts"})->asInt64(), 1);
    EXPECT_EQ(Path(tree, {"goldRushChallengeEvents", "GoldRushDowntown", "attempts"})->asInt64(), 2);
    // The new map replaces a stored one instead of merging with it, so the entry "Old" is gone.
    EXPECT_EQ(Path(tree, {"goldRushChallengeEvents", "Old"}), nullptr);
    // No old record means no events map: the step does not create an empty one.
    EXPECT_EQ(Path(tree, {"hackBallChallengeEvents"}), nullptr);
}

// With "Workshop" alone the list must stay at one entry. EachStepAppliesItsRewrite holds the
// opposite case, where "WorkshopClaimLoot" is there too and the magnet step is added.
TEST_F(MigrationsTest, MagnetStepNeedsBothEarlierSteps) {
    const Ser::Value tree = Migrate(5, R"({"onboardingData": {"onboardingCompleted": ["Workshop"]}})");
    const Ser::Value* list = Path(tree, {"onboardingData", "onboardingCompleted"});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->asList().size(), 1u);
}

TEST_F(MigrationsTest, DeviceFileWithoutSaltReachesVersionOne) {
    // Passing nullopt writes the file without a salt. The read after the migration uses the device
    // salt, so the step must also have rewritten the file in its salted form.
    WriteJson("deviceData", R"({"halvexDeviceId": "d1"})", std::nullopt);
    DataMigrations::CreateDefault()->Migrate<DeviceData>(*FileSystem(), "deviceData");
    const Ser::Value tree = ReadJson("deviceData", SaveSalts::DeviceData());
    EXPECT_EQ(Path(tree, {"dataVersion"})->asInt64(), 1);
    EXPECT_EQ(Path(tree, {"halvexDeviceId"})->asString(), "d1");
    EXPECT_EQ(Listing(), std::vector<std::string>{"deviceData"});
}

// The error has to come before anything is written: afterwards the file still holds the same bytes
// and no temporary file lies beside it.
TEST_F(MigrationsTest, DamagedFileFailsAndStaysUntouched) {
    struct Case {
        std::string bytes;
    } cases[] = {{"garbage that is no envelope"}, {""}};
    for (const auto& c : cases) {
        WriteRaw(UserFile, c.bytes);
        EXPECT_THROW(DataMigrations::CreateDefault()->Migrate<CloudSaveData>(*FileSystem(), UserFile),
                     Engine::InvalidDataError);
        EXPECT_EQ(ReadRaw(UserFile), c.bytes);
        EXPECT_EQ(Listing(), std::vector<std::string>{UserFile});
    }
}

TEST_F(MigrationsTest, StepMessages) {
    // Writes the file, runs one step directly without the registry, and compares the message.
    // Another exception type is not caught here and so fails the test; the version is used just
    // for the failure text.
    auto expectInvalid = [&](int version, const std::string& json, const std::optional<SaveSalts::Salt>& salt,
                             const IDataMigration& step, const std::string& message) {
        WriteJson("f", json, salt);
        try {
            step.Migrate(*FileSystem(), "f");
            ADD_FAILURE() << "no error for version " << version;
        } catch (const Engine::InvalidDataError& e) {
            EXPECT_EQ(e.message(), message);
        }
    };
    // The root is a list, not an object, so there is no place to look for a version and the
    // message names none.
    expectInvalid(0, "[1, 2]", std::nullopt, UserDataMigration1(), "Unsupported data");
    expectInvalid(1, R"({"dataVersion": 1})", std::nullopt, UserDataMigration1(), "Unsupported dataVersion=1");
    // The file is readable under salt 2, which step 3 expects, but its version is 1. Unlike the
    // first two steps, this one refuses a version below its input.
    expectInvalid(3, R"({"dataVersion": 1})", SaveSalts::UserData(2), UserDataMigration3(),
                  "Unsupported dataVersion=1");
    // Version 4 is the right input for step 5, yet the file was written under salt 3. The checksum
    // therefore fails before the version is looked at.
    expectInvalid(5, R"({"dataVersion": 4})", SaveSalts::UserData(3), UserDataMigration5(),
                  "Incorrect tamper proof checksum.");
    // Here the salt fits and the version is one too high: a file that already has the step's
    // output version is refused, not migrated twice.
    expectInvalid(5, R"({"dataVersion": 5})", SaveSalts::UserData(4), UserDataMigration5(),
                  "Unsupported dataVersion=5");
    // At most the input version is accepted by the first two steps.
    WriteJson("f", R"({"dataVersion": 0})", SaveSalts::UserData(1));
    EXPECT_NO_THROW(UserDataMigration2().Migrate(*FileSystem(), "f"));
}

// A step with free version numbers and an empty Migrate, so the registry's checks can be tested on
// the numbers alone. It keeps a reference to the type info, which must outlive it.
class FakeStep final : public IDataMigration {
public:
    FakeStep(const Engine::TypeInfo& type, int from, int to) : _type(type), _from(from), _to(to) {}
    const Engine::TypeInfo& dataType() const override { return _type; }
    int dataVersion() const override { return _to; }
    int fromDataVersion() const override { return _from; }
    void Migrate(const Sto::SafeFileSystem&, std::string_view) const override {}

private:
    const Engine::TypeInfo& _type;
    int _from, _to;
};

// Stands for a type that declares no current version, for the last check of the registry test.
struct Unversioned {};

TEST_F(MigrationsTest, RegistryRefusesBrokenChains) {
    auto& registry = Engine::TypeRegistry::Default();
    const auto& user = registry.Get<CloudSaveData>();
    // Turns pairs of from and to versions into steps for the user-data type, so a chain can be
    // written as {{0, 1}, {1, 3}}.
    auto steps = [&](std::initializer_list<std::pair<int, int>> list) {
        std::vector<std::shared_ptr<IDataMigration>> out;
        for (auto [from, to] : list)
            out.push_back(std::make_shared<FakeStep>(user, from, to));
        return out;
    };
    const std::string name = user.fullName();
    // The first chain has two steps that end at 3. The second has a gap, since nothing leads from
    // 1 to 2. The third is unbroken but stops at 2, below the current version 6.
    struct Case {
        std::vector<std::shared_ptr<IDataMigration>> steps;
        std::string message;
    } cases[] = {
        {steps({{0, 1}, {1, 3}, {2, 3}}), "Duplicate migration of " + name + " to version 3"},
        {steps({{0, 1}, {2, 6}}), "Migrations for " + name + " does not have all migrations"},
        {steps({{0, 1}, {1, 2}}), "No migration to current version (6) for " + name},
    };
    for (auto& c : cases) {
        try {
            // The checks run in the constructor, so a broken chain is refused before any file is
            // touched.
            DataMigrations migrations(c.steps);
            ADD_FAILURE() << c.message;
        } catch (const Engine::ArgumentError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.paramName(), "migrations");
        }
    }

    // One step may span several versions: a lone step from 0 to 6 forms a complete chain. The
    // object is then reused for the errors that arise at migration time.
    DataMigrations fine(steps({{0, 6}}));
    try {
        fine.Migrate<DeviceData>(*FileSystem(), "deviceData");
        ADD_FAILURE();
    } catch (const Engine::ArgumentError& e) {
        EXPECT_EQ(e.message(), "No migration available for " + registry.Get<DeviceData>().fullName());
    }
    try {
        // The type is known to this registry, so the call gets past the type lookup and fails on
        // the missing file.
        fine.Migrate<CloudSaveData>(*FileSystem(), "absent");
        ADD_FAILURE();
    } catch (const Engine::IOError& e) {
        // rfind with position 0 tests for a prefix; the rest of the message holds the path and is
        // not compared.
        EXPECT_EQ(e.message().rfind("Could not find file '", 0), 0u);
    }
    const auto& unversioned = registry.Get<Unversioned>();
    try {
        DataMigrations::GetCurrentDataVersion(unversioned);
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_EQ(e.message(), unversioned.fullName() + " has no public static property named currentDataVersion");
    }
}

TEST_F(MigrationsTest, PriorStepIsTheLowestThatBridgesTheGap) {
    const auto migrations = DataMigrations::CreateDefault();
    const auto& six = migrations->GetCurrentVersionMigration(Engine::TypeRegistry::Default().Get<CloudSaveData>());
    std::vector<int> chain;
    // Walks backwards from the step that produces version 6 until there is no prior step. The raw
    // pointers belong to the registry object, which stays alive for the whole loop.
    for (const IDataMigration* s = &six; s != nullptr; s = migrations->GetPriorMigration(*s))
        chain.push_back(s->dataVersion());
    // The list holds output versions, so its last entry 1 is the step that takes an unversioned
    // file.
    EXPECT_EQ(chain, (std::vector<int>{6, 5, 4, 3, 2, 1}));
}

} // namespace
