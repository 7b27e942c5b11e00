// The speed gauge on 1/64 s frames: the bars' values at and beyond the
// range, a drop shown at once, a gain caught up within 0.5 s, a stumble's
// flash started again from where it is, an empty range never NaN; and the
// developer read-outs that remove themselves.
#include "ui/run/SpeedGauge.h"

#include "HudFixture.h"
#include "core/logging/Log.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UISlider.h"
#include "ui/run/DeveloperReadouts.h"

#include <cmath>
#include <vector>

namespace Vellgate::Tests {
namespace {

using UI::Run::SpeedGauge;

// Builds a gauge from bare parts and drives it from two places: the speed field, which the gauge
// reads through the callback given to Init, and the stumbles event, which it reaches through the
// type-wide provider.
class SpeedGaugeTest : public HudFixture {
protected:
    SpeedGaugeTest() {
        auto& root = Element("SpeedGauge");
        gauge = root.sceneObject()->AddComponent<SpeedGauge>();
        gauge->_slider = Element("Main", &root).sceneObject()->AddComponent<UI::Core::UISlider>();
        gauge->_innerSlider = Element("Inner", &root).sceneObject()->AddComponent<UI::Core::UISlider>();
        gauge->_stumbleFillColorSetter =
            Element("Overlay", &root).sceneObject()->AddComponent<UI::Core::SetGraphicColor>();
        // The provider is shared by the whole type and its lambda captures this fixture, so the
        // destructor has to reset it. Otherwise a later gauge could subscribe through a fixture
        // that no longer exists.
        SpeedGauge::InitializeType([this](std::function<void()> handler) { return stumbles.Subscribe(handler); });
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Entries below Error are left out, so a test can compare the whole list with the
                // errors it expects.
                if (level >= Vellgate::Core::Logging::LogLevel::Error)
                    logs.push_back(tag + ": " + std::string(message));
            });
    }
    ~SpeedGaugeTest() override { SpeedGauge::ResetForTests(); }

    float Main() const { return gauge->_slider->value(); }
    float Inner() const { return gauge->_innerSlider->value(); }
    float Overlay() const { return gauge->_stumbleFillColorSetter->opacity(); }

    SpeedGauge* gauge = nullptr;
    // Tests change this between frames to steer the gauge. The starting 10 is the minimum of the
    // 10 to 30 range most tests use, which gives an empty bar.
    float speed = 10.0f;
    Engine::Event<> stumbles;
    std::vector<std::string> logs;
    Engine::Subscription logged;
};

TEST_F(SpeedGaugeTest, TheBarIsEmptyAtTheMinimumAndFullAtTheMaximum) {
    gauge->Init(10.0f, 30.0f, [this] { return speed; });
    struct Row {
        float speed, factor;
    };
    // The factor is (speed - 10) / 20 held between 0 and 1: 15 gives 5 / 20 = 0.25, while 5 and 45
    // would give -0.25 and 1.75 and are cut to 0 and 1.
    for (const Row& row : {Row{5.0f, 0.0f}, Row{10.0f, 0.0f}, Row{15.0f, 0.25f}, Row{30.0f, 1.0f}, Row{45.0f, 1.0f}})
        EXPECT_FLOAT_EQ(gauge->GetSpeedFactor(row.speed), row.factor) << row.speed;
    EXPECT_EQ(Main(), 0.0f) << "Init sets the main bar to the current speed";
    EXPECT_EQ(Overlay(), 0.0f);
}

TEST_F(SpeedGaugeTest, AnEmptyRangeGivesAFullOrEmptyBarLoggedOnce) {
    gauge->Init(20.0f, 20.0f, [this] { return speed; });
    struct Row {
        float speed, factor;
    };
    // With equal limits the usual division would be by zero, so the speed is only compared with
    // the limit: at or above 20 is full, below it is empty, and NaN counts as empty.
    for (const Row& row : {Row{19.0f, 0.0f}, Row{20.0f, 1.0f}, Row{21.0f, 1.0f}, Row{NAN, 0.0f}})
        EXPECT_EQ(gauge->GetSpeedFactor(row.speed), row.factor) << row.speed;
    runtime.RunFrames(3);
    EXPECT_FALSE(std::isnan(Main()));
    // Four direct calls and three frames have met the empty range by now, yet a single entry is
    // expected.
    EXPECT_EQ(logs, (std::vector<std::string>{"SpeedGauge: Speed range 20..20 is empty"}));
}

TEST_F(SpeedGaugeTest, ADropShowsAtOnceAndAGainFillsTheMainBarWithinHalfASecond) {
    // Set before Init, which puts the main bar at the speed of that moment, so the test starts
    // from a full bar.
    speed = 30.0f;
    gauge->Init(10.0f, 30.0f, [this] { return speed; });
    runtime.RunFrame();
    EXPECT_EQ(Main(), 1.0f);

    speed = 20.0f;
    // One frame is enough for a drop: (20 - 10) / 20 = 0.5 on both bars, with no catch-up.
    runtime.RunFrame();
    EXPECT_EQ(Main(), 0.5f) << "a drop, at once";
    EXPECT_EQ(Inner(), 0.5f);

    speed = 30.0f;
    runtime.RunFrame();
    EXPECT_EQ(Inner(), 1.0f) << "a gain, at once on the inner bar";
    EXPECT_GT(Main(), 0.5f);
    EXPECT_LT(Main(), 1.0f);
    EXPECT_TRUE(gauge->isFilling());
    // Half a second is 32 frames of 1/64 s. One of them ran above, so 31 are left.
    runtime.RunFrames(FramesOf(0.5f) - 1);
    EXPECT_FLOAT_EQ(Main(), 1.0f) << "caught up once 0.5 s have passed";
    // The bar being full and the fill being over are checked apart, with two frames in between for
    // the fill to finish.
    runtime.RunFrames(2);
    EXPECT_FALSE(gauge->isFilling());

    // A gain that grows further restarts the catch-up.
    speed = 20.0f;
    runtime.RunFrame();
    speed = 25.0f;
    // Only 20 of the 32 catch-up frames have run when the speed rises again.
    runtime.RunFrames(20);
    speed = 30.0f;
    runtime.RunFrames(20);
    EXPECT_TRUE(gauge->isFilling()) << "restarted by the last gain, 40 frames after the first";
    // Twenty frames have passed since the second gain, so the remaining 12 complete its own 0.5 s.
    runtime.RunFrames(FramesOf(0.5f) - 20);
    EXPECT_FLOAT_EQ(Main(), 1.0f);
    runtime.RunFrames(2);
    EXPECT_FALSE(gauge->isFilling());
}

TEST_F(SpeedGaugeTest, AStumbleDuringAFlashStartsAgainFromTheCurrentOpacity) {
    gauge->Init(10.0f, 30.0f, [this] { return speed; });
    // The resting position is read before the first stumble, because the punch moves the gauge
    // away from it.
    const Engine::Vector3 rest = gauge->transform()->localPosition();
    stumbles.Publish();
    runtime.RunFrames(6);
    const float midway = Overlay();
    // Six frames are 0.09375 s of the 0.2 s flash, so the opacity is 0.9 * 0.46875, about 0.422.
    EXPECT_NEAR(midway, 0.9f * (6.0f / 64.0f / 0.2f), 1e-4f) << "linear flash toward 0.9";
    EXPECT_NE(gauge->transform()->localPosition(), rest) << "the punch moves the gauge";

    stumbles.Publish();
    runtime.RunFrame();
    // The new flash covers only the distance left to 0.9. One frame adds about 0.478 * 0.078 =
    // 0.037 and gives about 0.459; a restart from zero would show about 0.07.
    EXPECT_NEAR(Overlay(), midway + (0.9f - midway) * (1.0f / 64.0f / 0.2f), 1e-4f);
    // This outlasts the 0.2 s flash, and the second punch must also have brought the gauge back
    // exactly to where it started.
    runtime.RunFrames(FramesOf(0.3f));
    EXPECT_FLOAT_EQ(Overlay(), 0.9f);
    EXPECT_EQ(gauge->transform()->localPosition(), rest) << "the punch ends at rest";
}

TEST_F(SpeedGaugeTest, TheDeveloperReadoutsRemoveThemselves) {
    // Handles are used because they read as null once their object is destroyed, whereas a plain
    // pointer would be left dangling and could not be checked.
    std::vector<Engine::Handle<Engine::SceneObject>> objects;
    objects.push_back(Element("Speed").sceneObject());
    objects.back()->AddComponent<UI::Run::PlayerSpeedInGameElement>();
    objects.push_back(Element("Distance").sceneObject());
    objects.back()->AddComponent<UI::Run::DistanceInGameElement>();
    objects.push_back(Element("Duration").sceneObject());
    objects.back()->AddComponent<UI::Run::DurationInGameElement>();
    objects.push_back(Element("Position").sceneObject());
    objects.back()->AddComponent<UI::Run::CharacterPositionIngameElement>();
    runtime.RunFrame();
    for (const auto& object : objects)
        EXPECT_EQ(object.get(), nullptr);
    // Confirms that the removal happened with all four static show flags off.
    EXPECT_FALSE(UI::Run::PlayerSpeedInGameElement::showRunSpeed || UI::Run::DistanceInGameElement::showRunDistance ||
                 UI::Run::DurationInGameElement::showRunTimer ||
                 UI::Run::CharacterPositionIngameElement::showCharacterPosition);
}

} // namespace
} // namespace Vellgate::Tests
