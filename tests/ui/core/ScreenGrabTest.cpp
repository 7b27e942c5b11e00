// The screen grab's result and the order of its work on the null back end,
// and the safe-area utility's options.
#include "ui/core/ScreenGrab.h"

#include "UIFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "ui/core/SafeAreaUtility.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;
using Command = Engine::NullRenderBackend::Command;

namespace {

// The null back end records commands instead of drawing, and the pipeline passes it the work of
// each frame of the fixture's loop. The tests ask for a grab, run one frame, then look at the
// delivered texture or at the recorded commands.
class ScreenGrabTest : public UIFixture {
protected:
    // Resolution and quality settings are static and outlive the fixture, so whatever a test
    // changed is put back here for the next one.
    ~ScreenGrabTest() override {
        Engine::Screen::SetResolution(1080, 1920, true);
        Engine::QualitySettings::ResetForTests();
    }
    // Asks for a grab and lets the frame end; the result is delivered then.
    std::shared_ptr<Engine::RenderTexture> GrabAtFrameEnd(const std::vector<Engine::Camera*>* cameras,
                                                          float scale = 0.5f) {
        std::shared_ptr<Engine::RenderTexture> result;
        // The callback writes to a local by reference, so it has to run before this method
        // returns. The frame run below makes that happen.
        grab.GetScreenShot([&](std::shared_ptr<Engine::RenderTexture> t) { result = std::move(t); }, cameras, scale);
        EXPECT_EQ(result, nullptr) << "nothing before the end of the frame";
        runtime.RunFrame();
        return result;
    }
    Engine::Camera* CameraAt(float depth) {
        auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->setDepth(depth);
        return camera;
    }

    // The pipeline takes the address of the back end, so the back end must stay declared before
    // it: it is then built first and destroyed last.
    Engine::NullRenderBackend backend;
    Engine::RenderPipeline pipeline{runtime.loop(), &backend};
    ScreenGrab grab;
};

// A quarter is taken per side and rounded down: 1080 x 1920 gives 270 x 480, and 1081 x 1921 gives
// 270.25 x 480.25, so again 270 x 480. The last case asks for scale 2 and gets the same size.
TEST_F(ScreenGrabTest, TheResultIsAQuarterOfTheScreenWhateverTheScale) {
    struct Case {
        int width, height;
        float scale;
        int resultWidth, resultHeight;
    };
    for (const Case& c :
         {Case{1080, 1920, 0.5f, 270, 480}, Case{1081, 1921, 0.5f, 270, 480}, Case{1080, 1920, 2.0f, 270, 480}}) {
        Engine::Screen::SetResolution(c.width, c.height, true);
        auto result = GrabAtFrameEnd(nullptr, c.scale);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ((std::pair{result->width(), result->height()}), (std::pair{c.resultWidth, c.resultHeight}))
            << c.width << "x" << c.height;
        EXPECT_EQ(result->name(), "BackgroundScreenshot");
        EXPECT_EQ(result->depth(), 0);
        // The receiver of the result has to destroy it. Without this the live count after the loop
        // would include the results as well as any temporary left over.
        result->Destroy();
    }
    EXPECT_EQ(Engine::RenderTexture::liveCount(), 0) << "every temporary released";
}

TEST_F(ScreenGrabTest, CamerasRenderByDepthIntoTheGrabTargetAndReturnToTheScreen) {
    // A known value set before the grab, so that the end of the test can tell whether the grab
    // left the setting as it found it.
    Engine::QualitySettings::setAntiAliasing(4);
    Engine::Camera* high = CameraAt(1.0f);
    Engine::Camera* low = CameraAt(-1.0f);
    Engine::Camera* middle = CameraAt(0.0f);
    // Handed over as depths 1, -1, 0, so the expected order -1, 0, 1 can only come from sorting by
    // depth.
    std::vector<Engine::Camera*> cameras{high, low, middle};
    // Drops whatever was recorded before, so the list starts with the grab's own work.
    backend.ClearCommands();
    auto result = GrabAtFrameEnd(&cameras);
    ASSERT_NE(result, nullptr);

    std::vector<std::string> work;
    // Turns each command into one readable string, so a failure shows the whole sequence. Anything
    // that is neither a camera render nor a blit becomes "capture", and none is expected when
    // cameras are given.
    for (const Command& c : backend.commands()) {
        if (c.kind == Command::Kind::RenderCamera)
            work.push_back("render " + std::to_string(static_cast<int>(c.depth)) + " into " + c.target);
        else if (c.kind == Command::Kind::Blit)
            work.push_back(c.source + " -> " + c.target + (c.shader.empty() ? "" : " by " + c.shader));
        else work.push_back("capture");
    }
    // The cameras share one render target, so each picture must be combined into TempBuffer before
    // the next camera renders over it. After the three pairs come the flip and the copy into the
    // texture that is delivered.
    EXPECT_EQ(work,
              (std::vector<std::string>{"render -1 into Screengrab", "Screengrab -> TempBuffer by UI/UICombineTextures",
                                        "render 0 into Screengrab", "Screengrab -> TempBuffer by UI/UICombineTextures",
                                        "render 1 into Screengrab", "Screengrab -> TempBuffer by UI/UICombineTextures",
                                        "TempBuffer -> TempBuffer by UI/UISelectiveBackgroundFlip",
                                        "BackgroundRenderTexture -> BackgroundScreenshot"}));
    for (Engine::Camera* c : cameras)
        EXPECT_EQ(c->targetTexture(), nullptr) << "renders to the screen again";
    EXPECT_EQ(Engine::QualitySettings::antiAliasing(), 4);
    result->Destroy();
}

TEST_F(ScreenGrabTest, ACameraWithATextureOfItsOwnKeepsItAfterTheGrab) {
    Engine::Camera* skyline = CameraAt(-2.0f);
    auto own = std::make_shared<Engine::RenderTexture>(32, 32, 0, "GameBackgroundTexture");
    skyline->setTargetTexture(own);
    std::vector<Engine::Camera*> cameras{skyline};
    auto result = GrabAtFrameEnd(&cameras);
    ASSERT_NE(result, nullptr);
    // The grab has to give back the target each camera had before. Setting it to null, which is
    // right for the cameras of the test above, would cut this one off from its texture.
    EXPECT_EQ(skyline->targetTexture(), own);
    result->Destroy();
    own->Destroy();
}

class SafeAreaUtilityTest : public UIFixture {
protected:
    // InitializeType is given a view of the event held by this fixture. The reset runs in the
    // destructor's body, while that event still exists.
    ~SafeAreaUtilityTest() override { SafeAreaUtility::ResetForTests(); }
    // An element 100 x 100 at (10, 20) in a parent, with the utility.
    Engine::RectTransform& Fitted(SafeAreaOptions option, Engine::Vector3 offset = Engine::Vector3(0.0f)) {
        auto& parent = Element("Parent", false);
        auto& e = Element("Element", false, &parent);
        e.setAnchoredPosition(Engine::Vector2(10.0f, 20.0f));
        // The object is inactive while the utility is added and its fields are set, so the option
        // and the offset are in place when it first becomes active.
        e.sceneObject()->SetActive(false);
        auto* utility = e.sceneObject()->AddComponent<SafeAreaUtility>();
        utility->_safeAreaOptions = option;
        utility->_offset = offset;
        e.sceneObject()->SetActive(true);
        return e;
    }
    // Captures the two numbers by value, since the provider is called after this method has
    // returned. Elements that already exist are told of new insets by publishing the event.
    void Insets(int top, int bottom) {
        SafeAreaUtility::InitializeType([top, bottom] { return SafeAreaUtility::Insets{top, bottom}; }, changed.view());
    }
    Engine::Event<> changed;
};

// The moves shift by the inset plus one unit. Towards the top with 44 gives 20 + 44 + 1 = 65, and
// away from the bottom with 34 gives 20 + 34 + 1 = 55. The size stays 100.
TEST_F(SafeAreaUtilityTest, EachOptionMovesOrStretchesFromTheDesignedValues) {
    struct Case {
        SafeAreaOptions option;
        Engine::Vector2 position, offsetMin, offsetMax, size;
    };
    // Designed: position (10, 20), size 100, offsets (-40, -30) and (60, 70).
    const Case cases[] = {
        {SafeAreaOptions::MoveTowardsTop, {10, 65}, {-40, 15}, {60, 115}, {100, 100}},
        {SafeAreaOptions::MoveTowardsBottom, {10, -15}, {-40, -65}, {60, 35}, {100, 100}},
        {SafeAreaOptions::ExpandUp, {10, 42}, {-40, -30}, {60, 114}, {100, 144}},
        {SafeAreaOptions::ExpandDown, {10, 3}, {-40, -64}, {60, 70}, {100, 134}},
        {SafeAreaOptions::ExpandUpAndDown, {10, 25}, {-40, -64}, {60, 114}, {100, 178}},
        {SafeAreaOptions::MoveAwayFromBottom, {10, 55}, {-40, 5}, {60, 105}, {100, 100}},
        {SafeAreaOptions::MoveAwayFromTop, {10, -25}, {-40, -75}, {60, 25}, {100, 100}},
        {SafeAreaOptions::ExpandWidthWithTop, {10, 20}, {-62, -30}, {82, 70}, {144, 100}},
        {static_cast<SafeAreaOptions>(99), {10, 20}, {-40, -30}, {60, 70}, {100, 100}},
    };
    // The expanding options move one edge by the bare inset. ExpandUp takes the top offset from 70
    // to 114, so the height is 144 and the centred pivot rises by 22, to 42. ExpandWidthWithTop
    // widens by 22 on each side, and the unknown option 99 changes nothing.
    Insets(44, 34);
    for (const Case& c : cases) {
        Engine::RectTransform& e = Fitted(c.option);
        const int option = static_cast<int>(c.option);
        EXPECT_EQ(e.anchoredPosition(), c.position) << option;
        EXPECT_EQ(e.offsetMin(), c.offsetMin) << option;
        EXPECT_EQ(e.offsetMax(), c.offsetMax) << option;
        EXPECT_EQ(e.sizeDelta(), c.size) << option;
    }
}

TEST_F(SafeAreaUtilityTest, WithoutInsetsAMoveStillTakesOneUnitAndTheOffsetAndChangesDoNotAccumulate) {
    Insets(0, 0);
    Engine::RectTransform& moved = Fitted(SafeAreaOptions::MoveTowardsTop, Engine::Vector3(0.0f, 5.0f, 0.0f));
    // The designed 20, plus one unit, plus the offset of 5.
    EXPECT_EQ(moved.anchoredPosition(), Engine::Vector2(10.0f, 26.0f));
    Engine::RectTransform& expanded = Fitted(SafeAreaOptions::ExpandUpAndDown, Engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(expanded.anchoredPosition(), Engine::Vector2(10.0f, 20.0f)) << "the offset is only for moves";

    Insets(44, 34);
    // Published twice on purpose. Each time the position must be worked out from the designed 20,
    // as 20 + 44 + 1 + 5 = 70; adding to the current position would drift further with each event.
    changed.Publish();
    changed.Publish();
    EXPECT_EQ(moved.anchoredPosition(), Engine::Vector2(10.0f, 70.0f));
    EXPECT_EQ(expanded.offsetMax().y, 114.0f);
    EXPECT_EQ(expanded.offsetMin().y, -64.0f);
}

} // namespace
