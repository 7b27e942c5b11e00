// The glitching text's clip window under the UI camera and its material
// copy, and the hack-ball bombs switched by count.
#include "core/app/RoutineUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "rendering/GlitchTextHelper.h"
#include "rendering/ToggleHackBombsActiveFromAnimation.h"
#include "rendering/ToggleSceneObjectVFX.h"
#include "rendering/VFX.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate;
using Engine::SceneObject;

// Only the UI camera is asked for.
class CameraOnlyUI final : public UI::Core::IUISystem {
public:
    UI::Core::View* currentScreen() const override { return nullptr; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return _feedbacks; }
    // The events exist only to give out valid views; nothing in this class raises them.
    Engine::EventView<UI::Core::View*> screenChanged() override { return _views.view(); }
    Engine::EventView<UI::Core::View*> popupShown() override { return _views.view(); }
    Engine::EventView<> lastPopupClosed() override { return _closed.view(); }
    Engine::EventView<UI::Core::View*> popupClosed() override { return _views.view(); }
    void ShowPopup(UI::Core::View&) override {}
    void CloseCurrentPopup() override {}
    bool IsPopupActive() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    Engine::Camera* cameraUI() const override { return camera; }
    // Public so that a test can take the camera away in the middle of a run.
    Engine::Camera* camera = nullptr;

private:
    UI::Core::InGameFeedbackResources _feedbacks;
    Engine::Event<UI::Core::View*> _views;
    Engine::Event<> _closed;
};

// Sets up an 800 by 600 screen, an orthographic UI camera and a console listener around a fresh
// runtime. Text() leaves its newest element in object and label, so a second call replaces what
// those two point at, while the earlier element stays in the scene.
class GlitchTextAndHackBombsTest : public ::testing::Test {
protected:
    GlitchTextAndHackBombsTest() {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{0.1}));
        Engine::Screen::Device device;
        device.width = 800;
        device.height = 600;
        Engine::Screen::Configure(device);
        // Orthographic, 300 units half-height over 600 pixels: world y is
        // screen y - 300.
        auto* camera = SceneObject::Create("UICamera")->AddComponent<Engine::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(300.0f);
        ui.camera = camera;
        // The helper gets the address of ui and not a camera, so a later change of ui.camera is
        // seen through it.
        Rendering::GlitchTextHelper::InitializeType([this] { return &ui; });
        Engine::Console::setEcho(false);
        // Errors are collected instead of echoed, because the test for missing references searches
        // them by text.
        _messages = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    // The runtime goes first, while the UI lookup is still installed for whatever the components
    // do as they are torn down. The lookup captures this fixture, so it is reset here, before the
    // members it points to are destroyed. The other resets clear state shared between tests, such
    // as the screen size and the time.
    ~GlitchTextAndHackBombsTest() override {
        runtime.reset();
        Rendering::GlitchTextHelper::ResetTypeForTests();
        Rendering::VFX::ResetTypeForTests();
        Core::App::RoutineUtil::ResetForTests();
        Engine::Screen::ResetForTests();
        Engine::Time::Reset();
    }
    // An inactive text element 10 in front of the camera; the caller sets
    // the helper up, then activates it.
    Rendering::GlitchTextHelper* Text(int fontSize, Engine::Vector3 position, float scale = 1.0f) {
        object = Engine::RectTransform::Create("Text");
        // Kept inactive so that presets and material values can still be set before the helper
        // wakes.
        object->SetActive(false);
        object->transform()->setPosition(position);
        object->transform()->setLocalScale({scale, scale, scale});
        label = object->AddComponent<Engine::Label>();
        label->setFontSize(fontSize);
        auto* helper = object->AddComponent<Rendering::GlitchTextHelper>();
        // Called last, when the RectTransform and the label are both already on the object.
        helper->Reset();
        return helper;
    }
    // The helper draws with a copy, so comparing pointers cannot tell which material it came from.
    // The number in _Mark is carried over by the copy and identifies the source.
    static std::shared_ptr<Engine::Material> Marked(float mark) {
        auto material = std::make_shared<Engine::Material>("UI/Glitch", "Glitch");
        material->SetFloat(Engine::Shader::PropertyToID("_Mark"), mark);
        return material;
    }
    static float MarkOf(const Engine::Material& material) {
        return material.GetFloat(Engine::Shader::PropertyToID("_Mark"));
    }

    std::unique_ptr<Engine::Runtime> runtime;
    CameraOnlyUI ui;
    SceneObject* object = nullptr;
    Engine::Label* label = nullptr;
    std::vector<std::string> messages;
    // Declared after messages and therefore destroyed before it, so the callback's subscription
    // ends while the vector it fills still exists.
    Engine::Subscription _messages;
};

TEST_F(GlitchTextAndHackBombsTest, TheClipWindowIsHalfTheFontSizeAboveAndBelowTheCentreOnTheUICamera) {
    struct Case {
        int fontSize;
        float y, scale, top, bottom;
    };
    // One world unit is one pixel here. In the first case y 100 lies at pixel 400, and half of
    // font size 40 gives 420 and 380, divided by the height of 600. Scale 2 doubles the half to
    // 40, giving 440 and 360. In the last case y -150 lies at pixel 150, and half of 60 gives 180
    // and 120.
    const Case cases[] = {
        {40, 100.0f, 1.0f, 420.0f / 600.0f, 380.0f / 600.0f},
        {40, 100.0f, 2.0f, 440.0f / 600.0f, 360.0f / 600.0f}, // the element's world scale counts
        {60, -150.0f, 1.0f, 180.0f / 600.0f, 120.0f / 600.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fontSize);
        Rendering::GlitchTextHelper* helper = Text(c.fontSize, {0.0f, c.y, 10.0f}, c.scale);
        object->SetActive(true);
        // The window is read after a frame has run, with the element active and in place.
        runtime->RunFrames(1);
        EXPECT_NEAR(helper->clipTop(), c.top, 1e-4f);
        EXPECT_NEAR(helper->clipBottom(), c.bottom, 1e-4f);
    }
    // Without a UI camera the window stays where it was.
    Rendering::GlitchTextHelper* helper = Text(40, {0.0f, 100.0f, 10.0f});
    object->SetActive(true);
    runtime->RunFrames(1);
    ui.camera = nullptr;
    // With a camera, moving to y 0 would make the top 320 / 600. The expected 420 / 600 is the
    // value of the frame before.
    object->transform()->setPosition({0.0f, 0.0f, 10.0f});
    runtime->RunFrames(1);
    EXPECT_NEAR(helper->clipTop(), 420.0f / 600.0f, 1e-4f);
}

TEST_F(GlitchTextAndHackBombsTest, TheLabelGetsACopyOfTheNearestPresetOrOfItsOwnMaterial) {
    struct Case {
        const char* name;
        std::vector<int> presetSizes;
        float expectedMark;
    };
    // Presets are marked 1, 2, 3 in order; the label's own material 9.
    const Case cases[] = {
        {"the nearest", {20, 44, 60}, 2.0f},
        {"the first of two as near", {30, 50}, 1.0f},
        {"no presets: the label's own", {}, 9.0f},
    };
    // The label's font size is 40. Sizes 20, 44 and 60 are 20, 4 and 20 away, so the second preset
    // wins with mark 2. Sizes 30 and 50 are both 10 away, and the earlier entry wins with mark 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rendering::GlitchTextHelper* helper = Text(40, {0.0f, 0.0f, 10.0f});
        // Marked before activation, because the copy is taken then and would miss a later change.
        label->material().SetFloat(Engine::Shader::PropertyToID("_Mark"), 9.0f);
        // The test keeps its own hold on the presets to inspect them after the frame.
        std::vector<std::shared_ptr<Engine::Material>> presets;
        for (std::size_t i = 0; i < c.presetSizes.size(); ++i) {
            presets.push_back(Marked(static_cast<float>(i + 1)));
            helper->_fontSizeMaterials.push_back({c.presetSizes[i], presets.back()});
        }
        // No frame runs before the next checks, so the copy has to exist as soon as the object is
        // active.
        object->SetActive(true);
        ASSERT_NE(helper->materialInstance(), nullptr);
        EXPECT_EQ(&label->material(), helper->materialInstance()) << "the label draws with the copy";
        EXPECT_FLOAT_EQ(MarkOf(*helper->materialInstance()), c.expectedMark);
        // The frame gives the helper a chance to write its clip window. Had it written to a preset
        // instead of its copy, the clip property would now be found there.
        runtime->RunFrames(1);
        for (const auto& preset : presets)
            EXPECT_FALSE(
                preset->HasProperty(Engine::Shader::PropertyToID(Rendering::GlitchTextHelper::ClipTopProperty)))
                << "the presets themselves are left alone";
    }
}

TEST_F(GlitchTextAndHackBombsTest, MissingReferencesAreReportedAndLeaveTheTextAlone) {
    // A plain scene object with no label, and Reset is not called on the helper, so both
    // references are unset when it wakes.
    SceneObject* bare = SceneObject::Create("Bare");
    bare->SetActive(false);
    auto* helper = bare->AddComponent<Rendering::GlitchTextHelper>();
    bare->SetActive(true);
    runtime->RunFrames(1);
    // Searches for a part of the message, so text added around it in the console does not matter.
    auto logged = [&](const std::string& text) {
        for (const std::string& message : messages)
            if (message.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged(Rendering::GlitchTextHelper::RectTransformMustBeSetMessage));
    EXPECT_TRUE(logged(Rendering::GlitchTextHelper::TextMustBeSetMessage));
    // With no text there is nothing to copy a material from, so the instance stays null through
    // activation and a frame.
    EXPECT_EQ(helper->materialInstance(), nullptr);
    EXPECT_FALSE(helper->Validate());
}

TEST_F(GlitchTextAndHackBombsTest, TheFirstCountOfBombsPlayAndTheRestStop) {
    Rendering::VFX::InitializeType([] { return 0.0; });
    SceneObject* model = SceneObject::Create("Model");
    auto* toggle = model->AddComponent<Rendering::ToggleHackBombsActiveFromAnimation>();
    std::vector<Rendering::VFX*> bombs;
    for (int i = 0; i < 3; ++i)
        bombs.push_back(
            SceneObject::Create("Bomb", model->transform())->AddComponent<Rendering::ToggleSceneObjectVFX>());
    // The gap shifts the later bombs: bombs[1] sits at index 2 and bombs[2] at index 3. A count of
    // 3 thus covers two real bombs, and it takes 4 to reach the last one.
    toggle->_hackBombs = {bombs[0], nullptr, bombs[1], bombs[2]};
    struct Case {
        int count;
        std::vector<bool> playing;
    };
    // The missing second entry still takes its place in the count.
    const Case cases[] = {{3, {true, true, false}},
                          {4, {true, true, true}},
                          {1, {true, false, false}},
                          {0, {false, false, false}},
                          {-1, {false, false, false}}};
    // The cases run on the same toggle, so each starts from the state the one before left. Going
    // from 4 to 1 has to stop bombs that are playing, and -1 has to behave like 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        toggle->ToggleHackBombsActive(c.count);
        // Goes over the real bombs and not the toggle's list, so the expected flags hold no entry
        // for the gap.
        for (std::size_t i = 0; i < bombs.size(); ++i)
            EXPECT_EQ(bombs[i]->isPlaying(), c.playing[i]) << i;
    }
}

} // namespace
