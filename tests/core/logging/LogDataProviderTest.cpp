/*
 * Checks how log levels stored under one PlayerPrefs key are laid over the settings asset, and
 * that unreadable stored text costs one console entry and no failure. The fixture writes a
 * three-tag asset before a test starts; the test then plants text in the preferences or calls the
 * provider's change methods, and reads the outcome through Load, overrides and the levels of live
 * loggers. Stored text is planted before the first Load, because Load keeps its result and hands
 * out the same object again. The last test runs against the shipped content folder instead of a
 * written asset.
 */
#include "LoggingFixture.h"
#include "SourceTree.h"
#include "core/logging/LogDataOverrides.h"
#include "engine/json/JsonParser.h"

namespace Vellgate::Core::Logging::Testing {
namespace {

// Has to match the key the provider itself uses: the tests plant text under it and also check that
// Reset removes it.
constexpr const char* Key = "logDataOverrides";

class LogDataProviderTest : public LoggingTest {
protected:
    // The base SetUp must run first. It creates the folder that WriteSettings writes into, and it
    // resets the provider, which would forget a database installed earlier.
    void SetUp() override {
        LoggingTest::SetUp();
        // The three levels differ, so a comparison shows which record an override reached.
        WriteSettings(R"({"includeFrameCount": true, "settings": [
            {"tag": "Shop", "level": "Error"},
            {"tag": "Run", "level": "Info"},
            {"tag": "Hud", "level": "Warning"}]})");
    }
    // Flattens the settings into pairs in asset order, so that one vector comparison covers count,
    // order and values.
    static std::vector<std::pair<std::string, LogLevel>> Levels(const LogData& data) {
        std::vector<std::pair<std::string, LogLevel>> out;
        for (const auto& s : data.settings)
            out.emplace_back(s.tag, s.level);
        return out;
    }
    static std::string Stored() { return Engine::PlayerPrefs::current().GetString(Key); }
};

using LevelList = std::vector<std::pair<std::string, LogLevel>>;

TEST_F(LogDataProviderTest, LoadsTheAssetWhenNothingIsStored) {
    auto data = LogDataProvider::Load();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->includeFrameCount);
    // The written asset has no editorTagFilter, so this is the value Load yields when the field is
    // left out.
    EXPECT_EQ(data->editorTagFilter, "*ALL*");
    EXPECT_EQ(Levels(*data),
              (LevelList{{"Shop", LogLevel::Error}, {"Run", LogLevel::Info}, {"Hud", LogLevel::Warning}}));
    // Comparing shared pointers compares addresses, so an equal copy would not pass.
    EXPECT_EQ(LogDataProvider::Load(), data); // loaded once
}

TEST_F(LogDataProviderTest, StoredOverrideChangesOnlyItsTag) {
    // Preferences hold levels as numbers, where the asset has names: 3 is Error and 0 is Verbose.
    // Run goes from Info to Error here; if the second record won, it would end at Verbose.
    Engine::PlayerPrefs::current().SetString(Key, R"({"settings":[{"tag":"Run","level":3},{"tag":"Run","level":0}]})");
    auto data = LogDataProvider::Load();
    // The first record of a tag wins.
    EXPECT_EQ(Levels(*data),
              (LevelList{{"Shop", LogLevel::Error}, {"Run", LogLevel::Error}, {"Hud", LogLevel::Warning}}));
}

TEST_F(LogDataProviderTest, ChangeSettingStoresTheOverrideAndRelevels) {
    auto run = Log::Create("Run");
    Log::Initialize();
    ASSERT_EQ(run->level(), LogLevel::Info);

    LogDataProvider::ChangeSetting("Run", LogLevel::Error);
    // A second record would do harm later: the first record of a tag wins on load, so the old
    // Error would come back in place of None.
    LogDataProvider::ChangeSetting("Run", LogLevel::None); // same record, not a second one

    EXPECT_EQ(run->level(), LogLevel::None);
    // Both sides are parsed before they are compared, so spacing in the stored text does not
    // matter.
    auto stored = Engine::Json::JsonParser::Parse(Stored());
    EXPECT_EQ(stored, Engine::Json::JsonParser::Parse(R"({"settings":[{"tag":"Run","level":4}]})"));
    // The asset itself is untouched: a fresh load reads the designer's value.
    EXPECT_EQ(LogData::LoadInstance(*_assets)->settings[1].level, LogLevel::Info);
}

TEST_F(LogDataProviderTest, OverrideOfAnUnlistedTagIsStoredButChangesNoLogger) {
    auto ghost = Log::Create("Ghost");
    Log::Initialize();
    LogDataProvider::ChangeSetting("Ghost", LogLevel::Error);
    // The asset has no Ghost record for the override to change, so the logger stays at the Verbose
    // it started with.
    EXPECT_EQ(ghost->level(), LogLevel::Verbose);
    EXPECT_EQ(Engine::Json::JsonParser::Parse(Stored()),
              Engine::Json::JsonParser::Parse(R"({"settings":[{"tag":"Ghost","level":3}]})"));
}

TEST_F(LogDataProviderTest, ChangeAllSettingsOverridesEveryListedTag) {
    auto shop = Log::Create("Shop");
    auto hud = Log::Create("Hud");
    LogDataProvider::ChangeAllSettings(LogLevel::Verbose);
    EXPECT_EQ(shop->level(), LogLevel::Verbose);
    EXPECT_EQ(hud->level(), LogLevel::Verbose);
    // One override for each asset record, including Run, for which this test creates no logger.
    EXPECT_EQ(LogDataProvider::overrides().settings.size(), 3u);
}

TEST_F(LogDataProviderTest, ResetRestoresTheAssetAndDropsTheKey) {
    auto shop = Log::Create("Shop");
    LogDataProvider::ChangeAllSettings(LogLevel::None);
    // Load hands out the shared data itself, so this write would show in later Load calls. Reset
    // therefore has to bring back the asset's values as well as delete the key.
    LogDataProvider::Load()->includeFrameCount = false; // as a diagnostics screen might
    ASSERT_TRUE(Engine::PlayerPrefs::current().HasKey(Key));

    LogDataProvider::Reset();

    EXPECT_FALSE(Engine::PlayerPrefs::current().HasKey(Key));
    EXPECT_TRUE(LogDataProvider::overrides().settings.empty());
    auto data = LogDataProvider::Load();
    EXPECT_TRUE(data->includeFrameCount);
    EXPECT_EQ(Levels(*data),
              (LevelList{{"Shop", LogLevel::Error}, {"Run", LogLevel::Info}, {"Hud", LogLevel::Warning}}));
    // Reset also relevels live loggers: Shop goes from None back to the asset's Error with no call
    // to Initialize here.
    EXPECT_EQ(shop->level(), LogLevel::Error);
    EXPECT_TRUE(Log::includeFrameCount());
}

// ---- unreadable overrides ----

struct BadOverride {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
};

class OverrideParseTest : public LogDataProviderTest, public ::testing::WithParamInterface<BadOverride> {};

TEST_P(OverrideParseTest, OneConsoleEntryNoOverridesNoFailure) {
    Engine::PlayerPrefs::current().SetString(Key, GetParam().text);
    // Drops anything logged so far, so that the single entry counted below comes from Load.
    ClearEntries();

    // Declared outside the assertion because ASSERT_NO_THROW runs its statement in a scope of its
    // own.
    std::shared_ptr<LogData> data;
    ASSERT_NO_THROW(data = LogDataProvider::Load());

    auto e = entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].type, Engine::LogType::Log);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the error detail after it open.
    EXPECT_EQ(e[0].message.rfind("Cannot parse log data overrides, error ", 0), 0u) << e[0].message;
    EXPECT_TRUE(LogDataProvider::overrides().settings.empty());
    EXPECT_EQ(Levels(*data),
              (LevelList{{"Shop", LogLevel::Error}, {"Run", LogLevel::Info}, {"Hud", LogLevel::Warning}}));

    // The next store replaces the broken text.
    LogDataProvider::ChangeSetting("Hud", LogLevel::Info);
    EXPECT_EQ(Engine::Json::JsonParser::Parse(Stored()),
              Engine::Json::JsonParser::Parse(R"({"settings":[{"tag":"Hud","level":1}]})"));
}

// The cases go from text that is not JSON to well-formed JSON of the wrong shape. LevelByName
// shows that a level name, which the asset accepts, is refused here; 7 and -1 lie on either side
// of the valid range 0 to 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, OverrideParseTest,
    ::testing::Values(BadOverride{"NotJson", "{settings: oops"}, BadOverride{"Empty", ""},
                      BadOverride{"NotAnObject", "[1, 2]"}, BadOverride{"SettingsNotArray", R"({"settings": 5})"},
                      BadOverride{"ElementNotObject", R"({"settings": ["Shop"]})"},
                      BadOverride{"TagNotText", R"({"settings": [{"tag": 1, "level": 0}]})"},
                      BadOverride{"LevelByName", R"({"settings": [{"tag": "Shop", "level": "Error"}]})"},
                      BadOverride{"LevelTooHigh", R"({"settings": [{"tag": "Shop", "level": 7}]})"},
                      BadOverride{"LevelNegative", R"({"settings": [{"tag": "Shop", "level": -1}]})"}),
    [](const auto& info) { return info.param.name; });

TEST(LogDataOverridesTest, JsonRoundTripsInOrder) {
    LogDataOverrides o;
    o.settings = {{"Shop", LogLevel::Error}, {"R\xC3\xA9sum\xC3\xA9", LogLevel::Verbose}};
    const std::string text = o.ToJson();
    EXPECT_EQ(text, R"({"settings":[{"tag":"Shop","level":3},{"tag":"R\u00e9sum\u00e9","level":0}]})");
    auto back = LogDataOverrides::Parse(text);
    ASSERT_EQ(back.settings.size(), 2u);
    EXPECT_EQ(back.settings[1].tag, o.settings[1].tag);
    EXPECT_EQ(back.settings[1].level, LogLevel::Verbose);
    // A missing settings member is not an error, whereas one of the wrong type is.
    EXPECT_TRUE(LogDataOverrides::Parse("{}").settings.empty());
}

} // namespace
} // namespace Vellgate::Core::Logging::Testing

namespace Vellgate::Core::Logging::Testing {
namespace {

// The settings the game ships with must load through the registry.
TEST_F(LoggingTest, ShippedSettingsAssetLoads) {
    Engine::AssetDatabase shipped(TestSupport::ContentRoot());
    LogDataProvider::setAssets(&shipped);
    auto data = LogDataProvider::Load();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->settings.empty());
    // The provider was given a plain pointer to a local database that is destroyed before TearDown
    // runs, so it has to let go of it here.
    LogDataProvider::setAssets(nullptr);
}

} // namespace
} // namespace Vellgate::Core::Logging::Testing
