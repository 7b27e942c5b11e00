// The popup, room screen and onboarding bases, and the small widgets.
#include "UIFixture.h"
#include "engine/base/Errors.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "ui/core/ClosePopupButton.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/ColorAssetWithAlpha.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/IUISound.h"
#include "ui/core/KeyShortcut.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/WatermarkApplier.h"
#include "ui/core/WatermarkData.h"
#include "ui/core/Widget.h"
#include "ui/presentation/RenderedImage.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// These tests run the popup, room screen and onboarding bases on a live runtime from UIFixture,
// and check the small widgets beside them. Popups and screens go through the fixture's ui, which
// keeps the popup stack and plays the opening sound, while rooms and the onboarding view are
// driven through their callbacks directly. Input tests script taps and keys for numbered frames
// and then run the runtime past those frames, so the order of scripting and running matters. The
// sound factory writes to counters in the fixture, which lets a test tell sounds made from sounds
// played.
class TestPopup : public Popup {};

// The counter is borrowed from the fixture and must outlive each call to Play. Counting outside
// the sound keeps the total readable after ui has taken ownership of the instance.
class CountingSound : public IUISound {
public:
    explicit CountingSound(int* plays) : _plays(plays) {}
    void Play() override { ++*_plays; }

private:
    int* _plays;
};

class Room : public HideoutRoomScreen {
public:
    std::string hideOutRoomName() const override { return "Room"; }
    std::string hideOutRoomNameShort() const override { return "R"; }
    int roomCurrentLevel() const override { return 1; }
    int roomMaxLevel() const override { return 3; }
    bool roomUpgradeable() const override { return false; }
    bool roomNewlyUpgradeable() const override { return false; }
    bool roomUpgradeTutorialSeen() const override { return false; }
    bool onboardingCompleted() const override { return true; }
    void OnHideoutRoomUpgradeClicked() override {}
    Vellgate::App::Audio::IAudioInstance* roomAmbience() const override { return nullptr; }
};

class BasesTest : public UIFixture {
protected:
    // The factory records a name each time a sound is made, and the sound itself counts its plays.
    // One entry in made with two plays therefore means that a single instance was used twice. The
    // lambda captures this, so ui must not ask for a sound once the fixture is gone.
    BasesTest() {
        UIAudioData audio;
        audio._openedPopupAudio = "PopupOpened";
        ui->SetAudioData(audio);
        ui->SetSoundFactory([this](const std::string& name) -> std::unique_ptr<IUISound> {
            made.push_back(name);
            return std::make_unique<CountingSound>(&plays);
        });
    }
    // The popup is handed back with its scene object switched off, so a test that finds it active
    // afterwards knows that Show did it.
    TestPopup* MakePopup(const std::string& name) {
        auto& e = Element(name);
        auto* p = e.sceneObject()->AddComponent<TestPopup>();
        e.sceneObject()->SetActive(false);
        return p;
    }

    std::vector<std::string> made;
    int plays = 0;
};

TEST_F(BasesTest, APopupWithDefaultsIsTintedInModeDefaultAndPlaysOneSoundInstanceOnEachShow) {
    TestPopup* p = MakePopup("Popup");
    EXPECT_FALSE(p->IsPopupFullscreen());
    EXPECT_TRUE(p->applyBackgroundTint());
    EXPECT_EQ(p->statusBarMode(), Vellgate::UI::Menu::StatusBarMode::Default);
    p->Show();
    EXPECT_TRUE(p->sceneObject()->activeSelf());
    EXPECT_TRUE(ui->IsPopupShown(p->internalCallbacks()));
    ui->CloseCurrentPopup();
    EXPECT_FALSE(p->sceneObject()->activeSelf()) << "the instant default hides it";
    p->Show();
    // Two shows ask the factory once and play twice: the second show reuses the sound made by the
    // first.
    EXPECT_EQ(made, (std::vector<std::string>{"PopupOpened"}));
    EXPECT_EQ(plays, 2);

    // The flag is read at each show and not only when the sound is first made, so clearing it now
    // keeps the count at 2 for the third show.
    p->_playOpenAudio = false;
    ui->CloseCurrentPopup();
    p->Show();
    EXPECT_EQ(plays, 2);
}

// The stack goes from lower and upper to lower alone, then to empty, then to lower again. A toggle
// on a popup that is shown but covered uncovers it, and only a toggle on the top popup closes that
// popup itself.
TEST_F(BasesTest, ToggleShowUnderAnotherPopupClosesTheUpperOne) {
    TestPopup* lower = MakePopup("Lower");
    TestPopup* upper = MakePopup("Upper");
    lower->Show();
    upper->Show();
    EXPECT_EQ(upper->sceneObject()->transform()->siblingIndex(), 1) << "shown last among its siblings";
    lower->ToggleShow();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{lower}));
    lower->ToggleShow();
    EXPECT_TRUE(ui->popupStack().empty());
    lower->ToggleShow();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{lower}));

    // The back key on a popup and its close button both close the top one.
    upper->Show();
    // The button sits under lower while upper is on top. Since lower remains afterwards, the
    // button closes whatever popup is on top and not the one it belongs to.
    auto* button = Engine::RectTransform::Create("Close", lower->transform())->AddComponent<ClosePopupButton>();
    button->ButtonClicked();
    EXPECT_EQ(ui->popupStack(), (std::vector<View*>{lower}));
    // Lower is now the top popup, so its back key empties the stack.
    lower->internalCallbacks().backButtonPressed();
    EXPECT_TRUE(ui->popupStack().empty());
}

TEST_F(BasesTest, EachRoomShowMakesANewModelThatTheHideRemoves) {
    auto& e = Element("Room");
    auto* room = e.sceneObject()->AddComponent<Room>();
    auto* image = Engine::RectTransform::Create("Image", e.transform())
                      ->AddComponent<Vellgate::UI::Presentation::RenderedImage>();
    // The room is given a template and not a finished model. Each show makes its own instance from
    // it, which is why the test can ask for a different object after a hide.
    Engine::SceneObject* model = runtime.scenes().CreateTemplate("Model");
    model->AddComponent<Vellgate::Hideout::RoomEffectsStateApplicator>();
    room->backgroundRenderImage = image;
    room->backgroundModelTemplate = model;
    // A scale of 2 differs from the usual 1, so finding it on the instance shows that the
    // transform setup was applied to the copy.
    room->backgroundModelTransformSetup.scale = Engine::Vector3(2.0f);
    room->cameraAnimationData._fromSettings.fieldOfView = 30.0f;
    room->cameraAnimationData._toSettings.fieldOfView = 50.0f;
    room->cameraAnimationData._duration = 1.0f;
    // The image starts at 90, outside the animation's range of 30 to 50. A value below 31 right
    // after the show can then only come from the animation's own start settings.
    image->cameraSettings().fieldOfView = 90.0f;

    auto& c = room->internalCallbacks();
    c.show(nullptr);
    Engine::SceneObject* first = room->backgroundInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->localScale().x, 2.0f);
    EXPECT_NE(room->effectsStateApplicator(), nullptr);
    EXPECT_LT(image->cameraSettings().fieldOfView, 31.0f) << "from the data's start, not the current settings";
    // The halfway check uses wide bounds, above 31 and below 49, so it proves that the camera is
    // moving without fixing the shape of the easing.
    runtime.RunFrames(30);
    EXPECT_GT(image->cameraSettings().fieldOfView, 31.0f);
    EXPECT_LT(image->cameraSettings().fieldOfView, 49.0f);
    // After 90 frames in all the one second animation is over, and the field of view must be
    // exactly the end value, with no remainder from the last step.
    runtime.RunFrames(60);
    EXPECT_EQ(image->cameraSettings().fieldOfView, 50.0f);
    // Hide has to take the model out of the image as well, otherwise the next show would leave two
    // models in it and addedCount would be 2.
    c.hide(nullptr);
    EXPECT_EQ(image->addedCount(), 0);
    c.show(nullptr);
    EXPECT_NE(room->backgroundInstance(), nullptr);
    // The old pointer is only compared here and not read, because the hide has already removed
    // that model.
    EXPECT_NE(room->backgroundInstance(), first);
    EXPECT_EQ(image->addedCount(), 1);
}

TEST_F(BasesTest, OnboardingViewLoadsHiddenWithItsTapToContinueText) {
    // The text has to be in the table before InvokeLoad, which is the step that looks it up and
    // writes it to the label.
    strings->texts["CelebrationModuleTapToContinue"] = "Tap to continue";
    auto& root = Element("UIRoot", false);
    auto* refs = root.sceneObject()->AddComponent<OnboardingReferences>();
    refs->_inputBlocker = Engine::RectTransform::Create("Blocker", root.transform())->AddComponent<Widget>();
    // The blocker starts switched off so that finding it enabled after the load shows that the
    // load switched it on.
    refs->_inputBlocker->setEnabled(false);
    refs->_tapToContinueLabel = Engine::RectTransform::Create("Tap", root.transform())->AddComponent<Engine::Label>();
    auto* view = Element("Onboarding").sceneObject()->AddComponent<OnboardingView>();

    view->InvokeLoad(*refs);
    EXPECT_TRUE(view->isLoaded());
    EXPECT_FALSE(view->sceneObject()->activeSelf());
    EXPECT_FALSE(refs->backgroundInputEnabled());
    EXPECT_TRUE(refs->inputBlocker()->enabled());
    EXPECT_EQ(refs->tapToContinueLabel()->text(), "Tap to continue");

    // Loading alone leaves the view hidden. Gaining focus sets both the active flag and the scene
    // object, and losing focus clears both.
    view->InvokeGainedFocus();
    EXPECT_TRUE(view->isActive());
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    view->InvokeLostFocus();
    EXPECT_FALSE(view->isActive());
    EXPECT_FALSE(view->sceneObject()->activeSelf());
}

TEST_F(BasesTest, ColourWithAlphaReplacesTheAssetsAlpha) {
    ColorAsset red;
    red._value = Engine::Color(1, 0, 0, 0.25f);
    ColorAssetWithAlpha half;
    half._colorAsset = &red;
    half._alpha = 0.5f;
    // The alpha is replaced and not multiplied: 0.25 from the asset and 0.5 from the wrapper give
    // 0.5, where a product would give 0.125.
    EXPECT_EQ(half.value(), Engine::Color(1, 0, 0, 0.5f));
    // With no alpha given the wrapper counts as opaque, so the asset's 0.25 becomes 1.
    ColorAssetWithAlpha full;
    full._colorAsset = &red;
    EXPECT_EQ(static_cast<Engine::Color>(full), Engine::Color(1, 0, 0, 1));
}

TEST_F(BasesTest, AnEmptyWatermarkRemovesItsObjectAndAFullOneIsShown) {
    WatermarkData empty, beta;
    beta.watermarkText = "BETA 1.2";
    for (WatermarkData* data : {&empty, &beta}) {
        SCOPED_TRACE(data->watermarkText);
        auto& e = Element("Watermark", false);
        auto* label = e.sceneObject()->AddComponent<Engine::Label>();
        auto* applier = e.sceneObject()->AddComponent<WatermarkApplier>();
        applier->_watermarkData = data;
        applier->_label = label;
        // The handle turns false once its object is destroyed, which a raw pointer could not show.
        // The label belongs to that object, so it is read only after the handle has been tested.
        Engine::Handle<Engine::SceneObject> object = e.sceneObject();
        applier->UpdateWatermark();
        EXPECT_EQ(static_cast<bool>(object), !data->watermarkText.empty());
        if (object) {
            EXPECT_EQ(label->text(), "BETA 1.2");
        }
    }
}

// Counts the clicks that the event system delivers to the object it sits on.
class Clicks : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(Engine::PointerEventData&) override { ++count; }
};

TEST_F(BasesTest, AnEnabledWidgetStopsAClickAndADisabledOneLetsItThrough) {
    Engine::Screen::Device d;
    d.width = 200;
    d.height = 200;
    Engine::Screen::Configure(d);
    Engine::ScriptedInputSource script{100.0f};
    Engine::InputSystem input{runtime.loop(), &script};
    Engine::SceneObject* root = Engine::RectTransform::Create("Canvas");
    root->AddComponent<Engine::Canvas>();
    // Anchors at opposite corners with no size delta make the rectangle as large as its parent, so
    // button and blocker cover the same 200 x 200 area.
    auto stretch = [](Engine::SceneObject* o) {
        auto* rt = Engine::RectTransform::Of(o);
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 1});
        rt->setSizeDelta({0, 0});
    };
    Engine::SceneObject* button = Engine::RectTransform::Create("Button", root->transform());
    stretch(button);
    button->AddComponent<Engine::Image>();
    auto* clicks = button->AddComponent<Clicks>();
    // The blocker is created after the button under the same parent, so it lies over it and meets
    // the tap at the centre first.
    Engine::SceneObject* blocker = Engine::RectTransform::Create("Blocker", root->transform());
    stretch(blocker);
    auto* widget = blocker->AddComponent<Widget>();
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    script.Tap(1, {100, 100});
    runtime.RunFrames(4);
    EXPECT_EQ(clicks->count, 0);
    widget->setEnabled(false);
    // The first four frames are used up, so the second tap is scripted for frame 5. Only the
    // widget's enabled state differs between the two taps.
    script.Tap(5, {100, 100});
    runtime.RunFrames(4);
    EXPECT_EQ(clicks->count, 1);
    // The screen setup is static and would carry over into later tests if it were not reset.
    Engine::Screen::ResetForTests();
}

} // namespace

namespace {

// The two types have different names so that the test can check which of them the error message
// mentions.
class BarePopup : public Vellgate::UI::Core::Popup {};
class BareScreen : public Vellgate::UI::Core::Screen {};

// Only a view made under the UI root (a scene object) can be shown: a bare
// one is refused by name before anything changes.
TEST_F(BasesTest, AViewThatIsNoSceneObjectCannotBeShownAndIsNamed) {
    // Both views are plain locals and not added with AddComponent, so neither has a scene object
    // behind it.
    BarePopup popup;
    BareScreen screen;
    for (auto* view : std::initializer_list<View*>{&popup, &screen}) {
        try {
            if (view == &popup) ui->ShowPopup(*view);
            else ui->ShowScreen(view);
            // Reached only when the call does not throw. The checks after the loop then make sure
            // that the refused calls left no popup active and no current screen.
            ADD_FAILURE() << "a bare view was shown";
        } catch (const Engine::InvalidOperationError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(view == &popup ? "BarePopup" : "BareScreen"), std::string::npos) << message;
            EXPECT_NE(message.find("is no scene object"), std::string::npos) << message;
        }
    }
    EXPECT_FALSE(ui->IsPopupActive());
    EXPECT_EQ(ui->currentScreen(), nullptr);
}

// A key presses the button of the view in front, from the frame after the
// view came to the front, and never one behind a popup.
TEST_F(BasesTest, AKeyShortcutPressesItsButtonOnlyWhileItsViewIsInFront) {
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(runtime.loop(), &keys);
    auto& screenRect = Element("Screen");
    screenRect.sceneObject()->AddComponent<Engine::Canvas>();
    auto* screen = screenRect.sceneObject()->AddComponent<BareScreen>();
    Engine::SceneObject* buttonObject = Engine::RectTransform::Create("Go", &screenRect);
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* shortcut = buttonObject->AddComponent<KeyShortcut>();
    shortcut->_key = Engine::KeyCode::Return;
    // The counter is declared before the subscription and so outlives it, which matters because
    // the handler holds it by reference.
    int clicks = 0;
    Engine::Subscription clicked = button->onClick().Subscribe([&clicks] { ++clicks; });
    screenRect.sceneObject()->SetActive(false);
    // Frame numbers are absolute, so the key is scripted for the next frame. Two frames are run,
    // the one with the press and one more after it.
    auto pressReturn = [&] {
        keys.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::Return);
        runtime.RunFrames(2);
    };

    pressReturn();
    EXPECT_EQ(clicks, 0) << "not shown";
    screen->Show();
    // This key falls in the very frame of the show. The later count of exactly 1 shows that it
    // pressed nothing and that only the next press did.
    keys.Key(Engine::Time::frameCount(), Engine::KeyCode::Return);
    EXPECT_FALSE(shortcut->armed()) << "shown this frame: from the next one";
    pressReturn();
    EXPECT_EQ(clicks, 1);
    TestPopup* popup = MakePopup("Over");
    popup->Show();
    runtime.RunFrames(1);
    pressReturn();
    EXPECT_EQ(clicks, 1) << "behind a popup";
    ui->CloseCurrentPopup();
    runtime.RunFrames(1);
    pressReturn();
    EXPECT_EQ(clicks, 2) << "in front again";
    // The screen is in front and its shortcut has just worked, so the button's own state is the
    // one thing that can stop this press.
    button->setInteractable(false);
    pressReturn();
    EXPECT_EQ(clicks, 2) << "a switched-off button";
}

} // namespace
