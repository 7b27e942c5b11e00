// The debug sub-popups' models: the online-settings set switcher against
// the local backend, the log levels through the log configuration, the
// input visualiser over a full gesture log, and the loading statistics.
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "../core/logging/LoggingFixture.h"
#include "../online/http/BackendFixture.h"
#include "../run/MemorySaveGame.h"
#include "../support/TestTempFolder.h"
#include "core/app/IDeviceUtility.h"
#include "debug/menu/DebugInputVisualizerPopup.h"
#include "debug/menu/DebugLoadingStatsPopup.h"
#include "debug/menu/DebugLogSettingsPopup.h"
#include "debug/menu/DebugOnlineSettingsPopup.h"
#include "engine/platform/VirtualClock.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "online/OnlineSettings.h"
#include "online/OnlineTypes.h"
#include "online/http/ContentFormatters.h"
#include "online/http/Headers.h"
#include "online/http/HttpClock.h"
#include "online/http/JsonContentFormatter.h"
#include "persistence/save/DeviceData.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/SafeFileSystem.h"
#include "run/input/InputHandler.h"
#include "run/input/InputLogger.h"
#include "run/level/GameData.h"

#include <gtest/gtest.h>

namespace Vellgate::Debug {
namespace {

using Tools::TestBackend::ScriptedAnswer;

// Fixture that runs the real popup and real online settings over HTTP against the backend of
// BackendTest. The popup reaches the settings and the save through callbacks, and its requests
// finish only as frames run, so a test presses a button and then calls RunWhileOverlay before it
// looks at the downloaded result.
class DebugOnlineSettingsPopupTest : public Online::Http::Testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Online::RegisterOnlineTypes(Engine::TypeRegistry::Default());
        Engine::TypeRegistry::Default().Register<Online::OnlineSettingsSetInfo>();
        // The HTTP code must read the same virtual clock that Serve uses for its Expires header;
        // with the system clock the two times would be unrelated.
        Online::Http::HttpClock::Install(&clock);
        // Two serializers are in play: this strict one parses the HTTP answers, while the settings
        // object below gets a second one whose strict flag is left as constructed.
        auto strict = std::make_shared<Persistence::Serialization::Serializer>();
        strict->strict = true;
        auto formatters = std::make_shared<Online::Http::ContentFormatters>();
        formatters->Add(std::make_shared<Online::Http::JsonContentFormatter>(strict));
        client->setContentFormatters(formatters);
        settings = std::make_unique<Online::OnlineSettings<Online::SettingsData>>(
            Engine::Uri(backend->httpUrl("/")), client, std::make_shared<Persistence::Serialization::Serializer>(),
            std::make_shared<Persistence::Storage::SafeFileSystem>(folder.path().string(), std::nullopt, 0));
        // The two sets cover both branches of applying: an id with a space and an ampersand, which
        // must be escaped in a query, and an empty id, which must leave the parameter alone.
        Serve("/api/v2/settingsinfo", R"({"result": [
            {"id": "a b&c", "name": "One", "description": "", "date": "2030-01-01T00:00:00Z"},
            {"id": "", "name": "Blank", "description": "", "date": "2030-01-01T00:00:00Z"}]})");
        Serve("/api/v2/settings", R"({"result": {"version": "7"}})");
    }
    void TearDown() override {
        // The popup goes first because its callback returns the raw settings pointer, then the
        // settings, which were given the client, while the base fixture is still up. The clock is
        // uninstalled here because it is a member and dies with the fixture.
        popup.reset();
        settings.reset();
        Online::Http::HttpClock::Install(nullptr);
        BackendTest::TearDown();
    }
    void Serve(const std::string& path, const std::string& body) {
        ScriptedAnswer answer;
        answer.body = body;
        answer.contentType = "application/json";
        // Expires is one hour after the virtual now; for the answers scripted in SetUp that is
        // 13:00 UTC on 1 March 2030.
        answer.headers.emplace_back(
            "Expires", *Online::Http::Headers::ConvertValue(clock.utcNow() + Engine::TimeSpan::FromHours(1)));
        backend->Script(path, answer);
    }
    void RunWhileOverlay() {
        // The limit of 3600 frames turns an overlay that never closes into a failed assertion
        // instead of an endless loop. ASSERT_FALSE returns from this helper alone, so the calling
        // test carries on after such a failure.
        for (int i = 0; i < 3600 && popup->reloadingOverlayVisible(); ++i)
            runtime->RunFrame();
        ASSERT_FALSE(popup->reloadingOverlayVisible());
    }
    // The path is compared whole, so requests for the list at /api/v2/settingsinfo are not counted
    // as downloads.
    std::vector<Tools::TestBackend::LoggedRequest> SettingsRequests() const {
        std::vector<Tools::TestBackend::LoggedRequest> found;
        for (const auto& r : backend->RequestLog())
            if (r.path == "/api/v2/settings") found.push_back(r);
        return found;
    }

    Engine::VirtualClock clock{Engine::DateTime(2030, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc)};
    ::TestSupport::TestTempFolder folder{"vg-debug-onlinesettings"};
    std::unique_ptr<Online::OnlineSettings<Online::SettingsData>> settings;
    Tests::MemorySaveGame save;
    // This initialiser runs before SetUp, when settings is still null. The callback reads the
    // member when it is called, so the popup later sees the object that SetUp creates.
    std::unique_ptr<DebugOnlineSettingsPopup> popup =
        std::make_unique<DebugOnlineSettingsPopup>([this] { return settings.get(); }, [this] { return &save; });
};

TEST_F(DebugOnlineSettingsPopupTest, ListsTheSetsAndAppliesOneThroughTheSetParameter) {
    popup->OnShowing();
    EXPECT_TRUE(popup->reloadingOverlayVisible());
    RunWhileOverlay();
    // The text is the name followed by the id in parentheses, and both are empty while no set has
    // been applied; index -1 likewise means that nothing is selected.
    EXPECT_EQ(popup->selectedSetText(), " ()");
    EXPECT_EQ(popup->setSelector().currentlySelectedIndex, -1);
    EXPECT_EQ(popup->setSelector().options(), (std::vector<std::string>{"One", "Blank"}));

    popup->setSelector().Choose(0);
    popup->ApplySetPressed();
    // No frame has run since the press, so the saved set and the parameter must change inside
    // ApplySetPressed itself; the download alone needs the frames below.
    ASSERT_TRUE(save.device().onlineSettingsSetUsed);
    EXPECT_EQ(save.device().onlineSettingsSetUsed->id(), "a b&c");
    EXPECT_EQ(settings->parameter("set"), "a b&c");
    RunWhileOverlay();
    auto requests = SettingsRequests();
    // One request in total also shows that opening the popup fetched the list of sets but no
    // settings.
    ASSERT_EQ(requests.size(), 1u);
    // The space becomes %20 and the ampersand %26. A raw ampersand would end the value at "a b"
    // and start a second parameter named "c".
    EXPECT_NE(requests[0].query.find("set=a%20b%26c"), std::string::npos) << requests[0].query;
    // The download's event refreshed the labels.
    EXPECT_EQ(popup->selectedSetText(), "One (a b&c)");
    EXPECT_EQ(popup->setSelector().currentlySelectedIndex, 0);
    EXPECT_EQ(popup->downloadedVersionText(), "7");

    // A set without an id downloads with the parameter as it was.
    popup->setSelector().Choose(1);
    popup->ApplySetPressed();
    // The saved set still changes to the blank one, although the request parameter keeps the id of
    // the set before it.
    EXPECT_EQ(save.device().onlineSettingsSetUsed->name(), "Blank");
    EXPECT_EQ(settings->parameter("set"), "a b&c");
    RunWhileOverlay();
    // The second download reaches the backend even though its set parameter equals that of the
    // first.
    EXPECT_EQ(SettingsRequests().size(), 2u);
    popup->OnHiding();
}

class DebugLogSettingsPopupTest : public Core::Logging::Testing::LoggingTest {};

TEST_F(DebugLogSettingsPopupTest, AllToNoneSilencesEveryTagAndResetRestoresTheConfiguration) {
    // The file order fixes the row order: Run is row 0 and Shop row 1. A drop-down index equals
    // the numeric log level, so Info reads 1, Error 3 and None 4.
    WriteSettings(R"({"settings": [{"tag": "Run", "level": "Info"}, {"tag": "Shop", "level": "Error"}]})");
    Core::Logging::Log::Initialize();
    auto run = Core::Logging::Log::Create("Run");
    auto shop = Core::Logging::Log::Create("Shop");
    DebugLogSettingsPopup popup;
    popup.OnLoaded();
    popup.OnShowed();
    ASSERT_EQ(popup.rows().size(), 2u);
    EXPECT_EQ(popup.rows()[1]->logSettingName(), "Shop");
    EXPECT_EQ(popup.rows()[1]->logSettingDropDown().currentlySelectedIndex, 3);

    // The handler of the drop-down for all tags is called by hand here, whereas Choose on a row's
    // own drop-down, further down, is enough to change that tag's logger.
    popup.logSettingDropDown().Choose(static_cast<int>(Core::Logging::LogLevel::None));
    popup.OnAllValueChanged();
    EXPECT_EQ(popup.rows()[0]->logSettingDropDown().currentlySelectedIndex, 4);
    // Both errors would pass at the configured levels, Info and Error, so the empty list is the
    // effect of None.
    ClearEntries();
    run->Error("lost");
    shop->Error("lost too");
    EXPECT_TRUE(entries().empty());

    popup.rows()[0]->logSettingDropDown().Choose(static_cast<int>(Core::Logging::LogLevel::Warning));
    EXPECT_EQ(run->level(), Core::Logging::LogLevel::Warning);

    // Reset has to undo two kinds of change: row 0 was set to Warning by itself, row 1 to None
    // through the drop-down for all tags. Both go back to the levels in the file.
    popup.Reset();
    EXPECT_EQ(popup.rows()[0]->logSettingDropDown().currentlySelectedIndex, 1);
    EXPECT_EQ(popup.rows()[1]->logSettingDropDown().currentlySelectedIndex, 3);
    EXPECT_EQ(run->level(), Core::Logging::LogLevel::Info);
    run->Info("heard");
    // The entries were last cleared before the two silenced errors, so a count of one also shows
    // that those were dropped and not delivered late.
    EXPECT_EQ(entries().size(), 1u);
}

class DebugInputVisualizerPopupTest : public ::testing::Test {
protected:
    DebugInputVisualizerPopupTest()
        : handler(Engine::SceneObject::Create("Input")->AddComponent<Run::Input::InputHandler>()), logger(*handler) {}
    // Feeds the logger one whole gesture: press at one point, one move to another, then a tap or a
    // swipe to the right. The swipe needs its position moved to the end point first, while
    // pressPosition keeps the start.
    void Record(int id, Engine::Vector2 from, Engine::Vector2 to, bool tap) {
        Engine::PointerEventData data;
        data.pointerId = id;
        data.position = from;
        data.pressPosition = from;
        logger.OnPointerDown(data);
        logger.OnPointerPosition(data, to);
        if (tap) {
            logger.OnTap(data, Run::Input::TapInput::SingleTap); // logged at once
            return;
        }
        data.position = to;
        logger.OnSwipe(data, Run::Input::SwipeDirection::Right);
        logger.OnPointerUp(data);
    }

    // Members are initialised in this order: the runtime must exist before the constructor creates
    // the scene object, and the handler before the logger that takes it by reference.
    Engine::Runtime runtime;
    Run::Input::InputHandler* handler;
    Run::Input::InputLogger logger;
    Run::Level::GameData gameData;
};

TEST_F(DebugInputVisualizerPopupTest, StepsStopAtTheOldestAndTheNewestTapReadsSingleTap) {
    DebugInputVisualizerPopup popup([this] { return &logger; }, {1000.0f, 500.0f});
    popup.OnShowed(gameData, {2000.0f, 1000.0f});
    EXPECT_TRUE(popup.resultText().empty()); // nothing logged: nothing shown
    popup.Forward();
    EXPECT_EQ(popup.visualizingInput(), 0);

    // Sixty gestures are more than the popup can step through: the last index is 49, so 50 remain.
    // Index 0 is the newest, which is the tap recorded when i is 59.
    for (int i = 0; i < 60; ++i)
        Record(i, {10.0f, 20.0f}, {500.0f, 250.0f}, i == 59);
    popup.OnShowed(gameData, {2000.0f, 1000.0f});
    EXPECT_EQ(popup.resultText(), "Result: SingleTap");
    EXPECT_EQ(popup.indexText(), "0/49");
    // The scale is 2000/1000 = 2 and the origin moves to the centre: x is 10 * 2 - 1000 = -980 and
    // y is 20 * 2 - 500 = -460. The end point (500, 250) therefore lands on (0, 0).
    EXPECT_EQ(popup.startPoint(), Engine::Vector3(-980.0f, -460.0f, 0.0f)); // screen pixels to canvas units
    EXPECT_EQ(popup.guideTextShort(), "0.050 in");
    EXPECT_EQ(popup.guideTextLong(), "0.300 in");
    popup.Back();
    EXPECT_EQ(popup.indexText(), "0/49");
    popup.Forward();
    EXPECT_EQ(popup.resultText(), "Result: Right");
    EXPECT_EQ(popup.endPoint(), Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The line holds the one position reported by OnPointerPosition; the press point is not part
    // of it.
    EXPECT_EQ(popup.linePositions(), std::vector<Engine::Vector3>{Engine::Vector3(0.0f, 0.0f, 0.0f)});
    for (int i = 0; i < 60; ++i)
        popup.Forward();
    EXPECT_EQ(popup.indexText(), "49/49");
}

// Keeps the copied text for the test to read; the other queries return empty values or zero.
struct RecordingDevice final : Core::App::IDeviceUtility {
    std::string clipboard;
    void SetDeviceClipBoard(const std::string& text) override { clipboard = text; }
    std::string GetDeviceType() override { return {}; }
    std::string GetFreeDeviceMemory() override { return {}; }
    std::string GetUsedApplicationMemory() override { return {}; }
    std::string GetTotalDiskSpace() override { return {}; }
    std::string GetFreeDiskSpace() override { return {}; }
    Engine::TimeSpan GetUptime() override { return {}; }
    std::string GetBootId() override { return {}; }
    int GetAndroidAPILevel() override { return 0; }
};

TEST(DebugLoadingStatsPopupTest, ShowsAndCopiesTheFormattedLog) {
    RecordingDevice device;
    std::string log = "Boot: 0.1s\n";
    DebugLoadingStatsPopup popup([&] { return log; }, [&] { return &device; });
    popup.OnLoaded();
    popup.OnShowed();
    EXPECT_EQ(popup.text(), "Boot: 0.1s\n");
    // The log grows after the popup was shown, so the copied text proves that CopyToClipboard asks
    // for the log again and does not reuse the text on display.
    log += "Menu: 0.4s\n";
    popup.CopyToClipboard();
    EXPECT_EQ(device.clipboard, "Boot: 0.1s\nMenu: 0.4s\n");
}

} // namespace
} // namespace Vellgate::Debug

#endif // VG_DEVELOPMENT_BUILD
