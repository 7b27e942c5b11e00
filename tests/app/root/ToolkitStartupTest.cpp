// The UI toolkit's widgets in the running game: a view header takes its
// text from the bound text service, a countdown counts on the bound clock,
// and a tap on a text link goes through the bound URL opener, which
// refuses what is no web address; the labels of the views the UI makes
// take the content's text styles, so a styled energy text reads. Popups and
// buttons play their sounds through the audio the loading state hands the
// UI system.

#include "SourceTree.h"
#include "StartupHarness.h"
#include "app/audio/UIAudioInstance.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/ButtonAudio.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupBase.h"
#include "ui/core/RichTextLinkOpener.h"
#include "ui/core/TextSource.h"
#include "ui/core/UISystem.h"
#include "ui/core/View.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

using namespace Vellgate;
using App::Root::Service;
using Tests::StartupHarness;

namespace {

// Builds a label on an object of its own; without a parent it stands outside any canvas, which is
// enough where only the text is read.
Engine::Label& NewLabel(const char* name, Engine::Transform* parent = nullptr) {
    return *Engine::RectTransform::Create(name, parent)->AddComponent<Engine::Label>();
}

// Adds the widgets by hand to objects of its own, so what they show or open depends on the
// services the started game has bound.
TEST(ToolkitStartup, HeadersCountdownsAndLinksUseTheBoundServices) {
    StartupHarness game("toolkit");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);

    Engine::Label& header = NewLabel("Header");
    auto* source = header.sceneObject()->AddComponent<UI::Core::TextSource>();
    source->_headerKey = Localization::StringIDKey("StartRunButton");
    // No view holds this header, so the test makes the call that shows it.
    source->Showing();
    // Compared with the text service's own answer, so the check holds in whatever language the
    // game started.
    EXPECT_EQ(header.text(), Service::Get<Localization::IStrings>()->Get("StartRunButton").value());

    Engine::Label& timer = NewLabel("Timer");
    // Inactive while the countdown is added, so that its end is set before it first becomes
    // active.
    timer.sceneObject()->SetActive(false);
    auto* countdown = timer.sceneObject()->AddComponent<UI::Core::Countdown>();
    // The half second is slack: 95.5 seconds are 1 minute and 35.5 seconds, shown as 35, and the
    // text still reads the same if the clock moves on by less than half a second.
    countdown->setEnd(Service::Get<Online::IDateTimeProvider>()->utcNow() + Engine::TimeSpan::FromSeconds(95.5));
    timer.sceneObject()->SetActive(true);
    EXPECT_EQ(timer.text(), "1m 35s");

    Engine::SceneObject* canvasObject = Engine::RectTransform::Create("LinkCanvas");
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    Engine::Label& links = NewLabel("Links", canvasObject->transform());
    // The links are hit by the cells of their glyphs, so the label needs a size and a real font
    // before it is laid out.
    links.rectTransform()->setSizeDelta({300, 40});
    links.setFont(Engine::Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf")));
    links.setText("<link=\"https://example.org/help\">help</link> <link=\"file:///etc/hosts\">hosts</link>");
    auto* opener = links.sceneObject()->AddComponent<UI::Core::RichTextLinkOpener>();
    // Laid out by hand because no frame is stepped between here and the taps.
    canvas->UpdateLayout();
    std::vector<std::string> errors;
    // The handler keeps only errors under the opener's tag, so other messages of the running game
    // cannot upset the count.
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
            if (level >= Core::Logging::LogLevel::Error && tag == "RichTextLinkOpener") errors.emplace_back(message);
        });
    // Takes the middle of the link's first cell and turns it from the label's space to the world
    // and then to the screen, as a click event carries a screen position. The event goes straight
    // to the opener, past the input system.
    auto tapOn = [&](std::size_t link) {
        const Engine::Rect cell = links.links()[link].cells.front();
        Engine::PointerEventData tap;
        tap.position = Engine::Vector2(canvas->WorldToScreenPoint(
            links.transform()->TransformPoint(Engine::Vector3(cell.center().x, cell.center().y, 0.0f))));
        opener->OnPointerClick(tap);
    };
    tapOn(0);
    EXPECT_TRUE(errors.empty()) << "the bound opener took the web address";
    tapOn(1);
    // Asserted before the message is read, since the list would be empty if the file link had been
    // let through.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Refused to open the link file:///etc/hosts");
}

TEST(ToolkitStartup, ViewLabelsTakeTheContentsTextStyles) {
    StartupHarness game("toolkit-styles");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // The main screen is reached through the concrete UI system and not the interface; the
    // reference cast throws if another implementation is bound.
    auto& ui = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>());
    std::vector<Engine::Label*> labels;
    ui.mainScreen().sceneObject()->GetComponentsInChildren(labels, true);
    ASSERT_FALSE(labels.empty());
    Engine::Label& label = *labels.front();
    ASSERT_NE(label.styleSheet(), nullptr) << "the main screen's labels were given the UI's style sheet";
    EXPECT_NE(label.spriteSheet(), nullptr);
    const Engine::TextStyle* turquoise = label.styleSheet()->Find("turquoise");
    ASSERT_NE(turquoise, nullptr);
    EXPECT_EQ(turquoise->closing, "</color>");

    // Only the inner part is styled. The tags leave no glyphs, so "3/5" has three: the first
    // without a colour of its own, the other two sharing the style's.
    label.setText("3<style=turquoise>/5</style>");
    EXPECT_EQ(label.shownText(), U"3/5");
    ASSERT_EQ(label.glyphs().size(), 3u);
    EXPECT_FALSE(label.glyphs()[0].color.has_value());
    ASSERT_TRUE(label.glyphs()[1].color.has_value());
    EXPECT_EQ(label.glyphs()[1].color, label.glyphs()[2].color);
}

// Covers a popup's opening sound first and then a button's click sound, each checked on the audio
// instance the widget holds.
TEST(ToolkitStartup, PopupsAndButtonsPlayTheirSoundsThroughTheGamesAudio) {
    StartupHarness game("toolkit-sounds");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto ui = Service::Get<UI::Core::IUISystem>();
    // The cast gives null for no sound as well as for one that is not the game's own audio, so
    // both count as not playing.
    auto playing = [](UI::Core::IUISound* sound) {
        auto* instance = dynamic_cast<App::Audio::UIAudioInstance*>(sound);
        return instance && instance->isPlaying();
    };

    auto* popup = Engine::SceneObject::Create("SoundPopup")->AddComponent<UI::Core::PopupBase>();
    ui->ShowPopup(*popup);
    // Gives the popup a few frames to be shown before its state and sound are read.
    game.Step(3);
    ASSERT_TRUE(ui->IsPopupActive());
    EXPECT_TRUE(playing(popup->popupShowedAudioInstance())) << "the popup's open sound plays";
    ui->CloseCurrentPopup();
    game.Step(3);

    Engine::SceneObject* buttonObject = Engine::RectTransform::Create("SoundButton");
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto* audio = buttonObject->AddComponent<UI::Core::ButtonAudio>();
    // The name and the button are set before the next step, after which the audio instances are
    // expected to exist.
    audio->_audioDefinition = "ButtonClick";
    audio->_targetButton = button;
    // A second audio on the same button, so the click below also shows that an unknown sound does
    // not disturb the working one.
    auto* silent = buttonObject->AddComponent<UI::Core::ButtonAudio>();
    silent->_audioDefinition = "NoSuchSound";
    silent->_targetButton = button;
    game.Step(1);
    ASSERT_NE(audio->audioInstance(), nullptr);
    EXPECT_FALSE(playing(audio->audioInstance())) << "nothing plays before a click";
    EXPECT_EQ(silent->audioInstance(), nullptr) << "an unknown sound leaves the button silent";
    button->Click();
    EXPECT_TRUE(playing(audio->audioInstance())) << "a click plays the button's sound";
}

} // namespace
