/*
 * Checks how the quality service picks high or low quality and applies it to the global screen,
 * quality and time settings. A test sets up the device and the doubles first and then constructs
 * the service, whose constructor already decides and applies; later switches and downloads apply
 * again. Because the results land in global engine state, the fixture resets that after each test.
 */
#include "app/device/QualityService.h"

#include "DeviceDoubles.h"
#include "app/device/CustomQualitySettingsData.h"
#include "engine/loop/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

using namespace DeviceTest;

namespace {

class QualityServiceTest : public ::testing::Test {
protected:
    QualityServiceTest() {
        data._isAndroidDefaultSettingHigh = false;
        // The two fallback scales differ, so the resulting resolution shows which settings were
        // used.
        data._lowQualitySettings._fallbackRenderScale = 0.9f;
        data._highQualitySettings._fallbackRenderScale = 1.0f;
    }
    ~QualityServiceTest() override {
        Engine::Screen::ResetForTests();
        Engine::QualitySettings::ResetForTests();
        Engine::Time::Reset();
    }
    // Has to come before the service is constructed, since construction already scales the screen
    // set up here.
    void Device(int w, int h, float dpi, int hz = 60) {
        Engine::Screen::Device d;
        d.width = w;
        d.height = h;
        d.dpi = dpi;
        d.refreshRate = hz;
        Engine::Screen::Configure(d);
    }
    Prefs prefs;
    Online online;
    CustomQualitySettingsData data;
};

TEST_F(QualityServiceTest, RenderScaleFollowsDensityOnLowQuality) {
    struct Case {
        const char* what;
        float dpi;
        std::optional<int> dpiOverride;
        std::optional<bool> hq;
        float scale;
        int width, height;
    };
    // On low quality the scale is the density target divided by the device's density: 320 / 480
    // makes 1080 x 2400 into 720 x 1600. A device below the target, or one that reports 0, takes
    // the fallback instead, so a low density does not enlarge the picture and nothing is divided
    // by zero.
    const Case cases[] = {
        {"480 dpi low", 480.0f, {}, {}, 320.0f / 480.0f, 720, 1600},
        {"online target 400", 480.0f, 400, {}, 400.0f / 480.0f, 900, 2000},
        {"300 dpi: fallback", 300.0f, {}, {}, 0.9f, 972, 2160},
        {"0 dpi: fallback", 0.0f, {}, {}, 0.9f, 972, 2160},
        {"high quality", 480.0f, {}, true, 1.0f, 1080, 2400},
    };
    for (const Case& c : cases) {
        // Sets the full size again for each case, as the service of the case before has scaled the
        // screen.
        Device(1080, 2400, c.dpi);
        online.dpiOverride = c.dpiOverride;
        prefs.hq = c.hq;
        QualityService q(online, prefs, data, DevicePlatform::Android);
        EXPECT_NEAR(q.renderScale().value(), c.scale, 1e-6f) << c.what;
        EXPECT_EQ(Engine::Screen::width(), c.width) << c.what;
        EXPECT_EQ(Engine::Screen::height(), c.height) << c.what;
    }
}

TEST_F(QualityServiceTest, SwitchingAlwaysScalesFromTheStartResolution) {
    Device(1080, 2400, 480.0f);
    QualityService q(online, prefs, data, DevicePlatform::Android);
    int events = 0;
    auto sub = q.highQualityGraphicsChanged().Subscribe([&] { ++events; });
    // Construction has already scaled the width to 720. Scaling from the current size would shrink
    // it further at each return to low quality, to 480 and then 320, while scaling from the start
    // size ends at 720 again.
    for (bool hq : {true, false, true, false})
        q.setHighQualityGraphics(hq);
    EXPECT_EQ(Engine::Screen::width(), 720);
    EXPECT_EQ(Engine::Screen::height(), 1600);
    EXPECT_EQ(events, 4);
    EXPECT_EQ(prefs.hq, false);
    // Applies the quality and raises the event like the saving setter, but the stored choice stays
    // false.
    q.SetHighQualityGraphicsWithoutSaving(true);
    EXPECT_EQ(prefs.hq, false);
    EXPECT_EQ(events, 5);
    EXPECT_EQ(q.currentQualitySettings().fallbackRenderScale(), 1.0f);
}

TEST_F(QualityServiceTest, HighQualityDecisionOrder) {
    struct Case {
        const char* what;
        std::optional<bool> saved, onlineOverride, benchmark;
        DevicePlatform platform;
        bool expected;
    };
    // The first source that holds a value wins: the saved choice, the online override, the
    // benchmark result, then the platform's default. A stored false is a value too, so in the last
    // case it beats two sources that say true.
    const Case cases[] = {
        {"android default", {}, {}, {}, DevicePlatform::Android, false},
        {"desktop default", {}, {}, {}, DevicePlatform::Other, true},
        {"benchmark", {}, {}, true, DevicePlatform::Android, true},
        {"online above benchmark", {}, true, false, DevicePlatform::Android, true},
        {"saved above both", false, true, true, DevicePlatform::Other, false},
    };
    for (const Case& c : cases) {
        prefs.hq = c.saved;
        prefs.bench = c.benchmark;
        online.hqOverride = c.onlineOverride;
        QualityService q(online, prefs, data, c.platform);
        EXPECT_EQ(q.highQualityGraphics(), c.expected) << c.what;
    }
    EXPECT_EQ(prefs.saves, 0); // deciding saves nothing
}

TEST_F(QualityServiceTest, FrameRatePacingAndPhysicsStep) {
    struct Case {
        int hz;
        bool high;
        int vsync, f;
    };
    // Below 2 Hz the display is taken as 60 Hz: no zero frame rate, no
    // infinite physics step.
    const Case cases[] = {{60, true, 1, 60}, {60, false, 2, 30}, {75, false, 2, 37},
                          {0, true, 1, 60},  {1, false, 2, 30},  {120, true, 1, 120}};
    for (const Case& c : cases) {
        Device(1080, 1920, 0.0f, c.hz);
        prefs.hfr = c.high;
        QualityService q(online, prefs, data);
        // Without the high frame rate the picture is paced at every second refresh: 75 Hz gives
        // 37, as the half is cut off, and the physics step follows as 1/37 s.
        EXPECT_EQ(Engine::QualitySettings::vSyncCount(), c.vsync) << c.hz;
        EXPECT_EQ(QualityService::FrameRateFor(c.hz, c.high), c.f) << c.hz;
        EXPECT_FLOAT_EQ(Engine::Time::fixedDeltaTime(), 1.0f / static_cast<float>(c.f)) << c.hz;
    }
    Device(1080, 1920, 0.0f, 60);
    prefs.hfr = false;
    // On iOS the halved rate is also checked as a target frame rate: 60 / 2 = 30.
    QualityService ios(online, prefs, data, DevicePlatform::IOS);
    EXPECT_EQ(Engine::QualitySettings::targetFrameRate(), 30);
}

TEST_F(QualityServiceTest, DownloadedSettingsReapplyTheDensityTarget) {
    Device(1080, 2400, 480.0f);
    QualityService q(online, prefs, data, DevicePlatform::Android);
    // New online values have no effect before the event. The event then scales from the start
    // width and not from the current 720: 1080 x 400 / 480 = 900.
    online.dpiOverride = 400;
    online.hqOverride = true; // not decided again
    online.downloadedEvent.Publish();
    EXPECT_FALSE(q.highQualityGraphics());
    EXPECT_EQ(Engine::Screen::width(), 900);
}

} // namespace
