/*
 * Checks how the usable part of a notched screen is found and turned into top and bottom insets,
 * and what the simulated device utility reports. A table entry is given at a reference resolution
 * and scaled to the screen; the fitted anchors then give insets in units of the helper's own rect.
 * The fixture's tests put the helper into a scene and count its static change event. There a
 * report of the whole screen leads to the table, while a smaller reported rect is used itself.
 */
#include "app/device/CustomSafeAreaProvider.h"
#include "app/device/DeviceUtilitySimulated.h"
#include "app/device/SafeAreaData.h"
#include "app/device/SafeAreaHelper.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vellgate::App::Device;

namespace {

// Rects start at the bottom: 100 units are lost below and 2436 - 100 - 2202 = 134 above. The two
// differ, so a swap of top and bottom shows.
DeviceSafeArea Notched() {
    DeviceSafeArea e;
    e._deviceName = "Notchphone X";
    e._referenceResolution = {1125.0f, 2436.0f};
    e._safeArea = Engine::Rect(0.0f, 100.0f, 1125.0f, 2202.0f);
    return e;
}

TEST(SafeAreaTest, TableEntryScalesToTheScreenAndMirrorsUpsideDown) {
    // 750 / 1125 is 2/3, so y becomes 66.67 and the height 1468. Upside down, the 134 units from
    // the top lie at the bottom: 134 x 2/3 = 89.33.
    CustomSafeAreaProvider p(Notched(), {750.0f, 1624.0f});
    EXPECT_NEAR(p.portrait().x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.portrait().y, 66.6667f, 1e-3f);
    EXPECT_NEAR(p.portrait().width, 750.0f, 1e-3f);
    EXPECT_NEAR(p.portrait().height, 1468.0f, 1e-3f);
    EXPECT_NEAR(p.upsideDown().y, 89.3333f, 1e-3f);
}

TEST(SafeAreaTest, InsetsFromTheFittedAnchors) {
    struct Case {
        Engine::Rect r;
        Engine::Vector2 canvas;
        float own;
        int top, bottom;
    };
    // An inset is the lost share of the canvas height times the own height, rounded up: 80 / 2280
    // x 1920 is 67.4 and gives 68. The second case has the notched entry's numbers, with 105.6
    // giving 106 and 78.8 giving 79.
    const Case cases[] = {
        {{0, 0, 1080, 2200}, {1080, 2280}, 1920, 68, 0},
        {{0, 100, 1125, 2202}, {1125, 2436}, 1920, 106, 79},
        {{0, 0, 1440, 2789}, {1440, 2960}, 2960, 171, 0},
        {{0, 0, 1080, 1920}, {1080, 1920}, 1920, 0, 0},
    };
    for (const Case& c : cases) {
        auto fit = SafeAreaHelper::FitTo(c.r, c.canvas, c.own);
        EXPECT_EQ(fit.top, c.top) << c.r.height;
        EXPECT_EQ(fit.bottom, c.bottom) << c.r.height;
    }
    SafeAreaHelper::Insets insets;
    insets.topValue = 68;
    EXPECT_EQ(insets.ToString(), "t:68, b:0");
}

TEST(SafeAreaTest, LookupIsExactAndCaseSensitive) {
    SafeAreaData data;
    data._safeAreas = {Notched()};
    DeviceSafeArea e;
    EXPECT_TRUE(data.TryGetSafeAreaForDevice("Notchphone X", e));
    // A near match finds nothing: neither another letter case nor the beginning of a name is
    // enough.
    EXPECT_FALSE(data.TryGetSafeAreaForDevice("notchphone x", e));
    EXPECT_FALSE(data.TryGetSafeAreaForDevice("Notchphone", e));
}

class SafeAreaHelperTest : public ::testing::Test {
protected:
    SafeAreaHelperTest() {
        runtime = std::make_unique<Engine::Runtime>();
        data._safeAreas = {Notched()};
        sub = SafeAreaHelper::onSafeAreaChanged().Subscribe([this] { ++changes; });
    }
    ~SafeAreaHelperTest() override {
        // Destroys the scene while the table that the helper points to still exists.
        runtime.reset();
        Engine::Screen::ResetForTests();
    }
    // Wakes on activation, after the fields are set.
    SafeAreaHelper& Make(const Engine::Rect* reported, bool withRect = true) {
        Engine::Screen::Device d;
        d.width = 1125;
        d.height = 2436;
        d.safeArea = reported;
        Engine::Screen::Configure(d);
        auto* root = Engine::SceneObject::Create("UIRoot");
        root->SetActive(false);
        auto* h = root->AddComponent<SafeAreaHelper>();
        h->setSafeAreaData(&data);
        if (withRect) h->setSafeAreaTransform(Engine::SceneObject::Create("SafeArea", root->transform())->transform());
        h->setCanvasPixelSize({1125.0f, 2436.0f});
        h->setOwnRectHeight(1920.0f);
        h->setDeviceModel("Notchphone X");
        root->SetActive(true);
        return *h;
    }
    std::unique_ptr<Engine::Runtime> runtime;
    SafeAreaData data;
    int changes = 0;
    Engine::Subscription sub;
};

TEST_F(SafeAreaHelperTest, WholeScreenReportUsesTheTableAndRefitsWhenTurned) {
    SafeAreaHelper& h = Make(nullptr);
    EXPECT_TRUE(h.IsUsingCustomProvider());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(h.safeAreaInsets().top(), 106);
    EXPECT_EQ(h.safeAreaInsets().bottom(), 79);
    runtime->RunFrames(3);
    EXPECT_EQ(changes, 1); // unchanged: no event
    // Turning the device swaps the insets. Two frames run but the event comes once, as there is
    // nothing new after the first refit.
    Engine::Screen::setOrientation(Engine::ScreenOrientation::PortraitUpsideDown);
    runtime->RunFrames(2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(h.safeAreaInsets().top(), 79);
    EXPECT_EQ(h.safeAreaInsets().bottom(), 106);
}

TEST_F(SafeAreaHelperTest, AnyOtherReportUsesThePlatform) {
    // The model is in the table, which would give 106 and 79, but the reported rect wins. It
    // leaves 50 at both ends, and 50 / 2436 x 1920 = 39.4 rounds up to 40.
    const Engine::Rect reported(0.0f, 50.0f, 1125.0f, 2336.0f);
    SafeAreaHelper& h = Make(&reported);
    EXPECT_FALSE(h.IsUsingCustomProvider());
    EXPECT_EQ(h.safeAreaInsets().top(), 40);
    EXPECT_EQ(h.safeAreaInsets().bottom(), 40);
}

TEST_F(SafeAreaHelperTest, MissingRectDisablesTheHelper) {
    // The helper turns itself off on waking, so no event is raised and the insets stay at 0.
    SafeAreaHelper& h = Make(nullptr, false);
    EXPECT_FALSE(h.enabled());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(h.safeAreaInsets().top(), 0);
}

TEST(DeviceUtilitySimulatedTest, DesktopFiguresAndLocales) {
    DeviceUtilitySimulated d;
    EXPECT_EQ(d.GetDeviceType(), "PC");
    for (const std::string& v :
         {d.GetFreeDeviceMemory(), d.GetUsedApplicationMemory(), d.GetTotalDiskSpace(), d.GetFreeDiskSpace()})
        EXPECT_EQ(v, "Unknown");
    EXPECT_EQ(d.GetBootId(), "");
    EXPECT_EQ(d.GetAndroidAPILevel(), 28);
    EXPECT_GT(d.GetUptime().totalSeconds(), 0.0);

    struct Case {
        const char* culture;
        const char* locale;
        const char* unfiltered;
    };
    // The filtered locale comes from a limited set: zh-Hans-CN is cut down to zh, and fil-PH,
    // which has no match, falls back to en-US. The unfiltered one keeps the culture's full name.
    for (const Case& c :
         {Case{"", "en-US", "en-US"}, Case{"pt-BR", "pt-BR", "pt-BR"}, Case{"zh-Hans-CN", "zh", "zh-Hans-CN"},
          Case{"fil-PH", "en-US", "fil-PH"}, Case{"de", "de", "de"}}) {
        DeviceUtilitySimulated u{Engine::CultureInfo(c.culture)};
        EXPECT_EQ(u.GetLocale(), c.locale) << c.culture;
        EXPECT_EQ(u.GetUnfilteredLocale(), c.unfiltered) << c.culture;
    }
    std::string clip;
    // The clipboard is a function passed in. It writes to clip by reference, so clip is declared
    // first and outlives it.
    DeviceUtilitySimulated withClipboard({}, [&](const std::string& t) { clip = t; });
    withClipboard.SetDeviceClipBoard("diag");
    EXPECT_EQ(clip, "diag");
}

} // namespace
