// A row of localized labels, one outlined and one with a drop shadow, over
// a running countdown on a fixed clock, drawn by the GL back end on the
// offscreen window, against the committed reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../core/ToolkitFixture.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "ui/core/Countdown.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/TextStyleOutline.h"
#include "ui/core/TextStyleShadow.h"

using namespace Engine;
using namespace Vellgate;
using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Lays out two styled labels in a row and a countdown below them, feeds them texts from fake
// strings and a scripted clock, and compares one drawn frame with a picture. Components find the
// strings and the clock through a global service source, which is therefore set before the scene
// is built and reset at the end. The order within the test matters too: labels get their texts
// before the row is aligned, and the countdown is fully set up before its object becomes active.
// This helper gives the labels a common default size, font and centring.
Label& NewLabel(const char* name, Transform* parent, const std::shared_ptr<Font>& font, int size) {
    SceneObject* o = RectTransform::Create(name, parent);
    RectTransform::Of(o)->setSizeDelta({110, 36});
    auto* label = o->AddComponent<Label>();
    label->setFont(font);
    label->setFontSize(size);
    label->setAlignment(TextAnchor::MiddleCenter);
    return *label;
}

// The pixels are compared last, after the plain text checks, so a wrong string is reported as such
// and not merely as a differing picture.
TEST(ToolkitLabelsScreenshotTest, StyledLocalizedLabelsAndACountdown) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(240, 110, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    auto strings = std::make_shared<FakeStrings>();
    // The {0} in the countdown's format is where the remaining time goes.
    strings->texts = {{"TabGifts", "Gifts"}, {"TabGoals", "Goals"}, {"EndsIn", "Ends in {0}"}};
    auto clock = std::make_shared<ScriptedClock>();
    // The clock is returned for the date and time provider and the strings for any other type
    // asked for, so another kind of service would need its own line. The lambda refers to locals
    // and is removed before they go.
    ViewServices::SetSource([&](const TypeInfo& type) -> std::shared_ptr<void> {
        if (&type == &TypeRegistry::Default().Get<Online::IDateTimeProvider>()) return clock;
        return strings;
    });
    const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));
    // One canvas unit is one pixel of the window.
    Engine::Screen::Device device;
    device.width = 240;
    device.height = 110;
    Engine::Screen::Configure(device);

    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* back = RectTransform::Create("Back", root->transform());
    auto* backRect = RectTransform::Of(back);
    // Anchored to the corners with no extra size, so the background covers the whole canvas.
    backRect->setAnchorMin({0, 0});
    backRect->setAnchorMax({1, 1});
    backRect->setSizeDelta({0, 0});
    back->AddComponent<Engine::Image>()->setColor(Color(0.15f, 0.3f, 0.45f, 1));

    SceneObject* rowObject = RectTransform::Create("Row", root->transform());
    auto* row = RectTransform::Of(rowObject);
    // The row covers heights 5 to 45 above the centre and the timer -43 to -13, so the two never
    // touch in a window reaching 55 either way.
    row->setSizeDelta({240, 40});
    row->setAnchoredPosition({0, 25});
    auto* layout = rowObject->AddComponent<HorizontalLayout>();
    // Two labels at their initial width of 110 and this gap come to 236, which still fits the
    // row's 240.
    layout->_spacing = 16;
    layout->_snapToLabelContent = true;

    Label& gifts = NewLabel("Gifts", row, font, 22);
    auto* outline = gifts.sceneObject()->AddComponent<TextStyleOutline>();
    // Reset comes first, so that it cannot overwrite the colours and width given below; the shadow
    // follows the same order.
    outline->Reset();
    outline->_fontColor = Color(1, 0.85f, 0.1f, 1);
    outline->_outlineColor = Color(0, 0, 0, 1);
    outline->_outlineWidth = 0.08f;
    Label& goals = NewLabel("Goals", row, font, 22);
    auto* shadow = goals.sceneObject()->AddComponent<TextStyleShadow>();
    shadow->Reset();
    shadow->_shadowColor = Color(0, 0, 0, 0.8f);
    // Positive x and negative y put the shadow to the lower right of the letters.
    shadow->_shadowOffset = {0.1f, -0.1f};
    // Fills both labels in one call, pairing a string key with the label that shows it. The
    // strings are handed over directly here.
    LabelLocalizationExtension::SetLabels(
        {{Localization::StringIDKey("TabGifts"), &gifts}, {Localization::StringIDKey("TabGoals"), &goals}},
        strings.get());

    Label& timer = NewLabel("Timer", root->transform(), font, 18);
    // Replaces the helper's default size: the countdown's line is longer than a tab's name.
    timer.rectTransform()->setSizeDelta({220, 30});
    timer.rectTransform()->setAnchoredPosition({0, -28});
    // Switched off while the countdown is added and given its format and end, so that it starts
    // with both known.
    timer.sceneObject()->SetActive(false);
    auto* countdown = timer.sceneObject()->AddComponent<Countdown>();
    countdown->_countingFormatStringId = Localization::StringIDKey("EndsIn");
    // SpecifyKind relabels the time as local without shifting it. The end is therefore 3723 s
    // after the clock's own reading, whatever the time zone of the machine.
    countdown->setEnd(DateTime::SpecifyKind(clock->utc, DateTimeKind::Local) + TimeSpan::FromSeconds(3723));
    timer.sceneObject()->SetActive(true);

    // Comes after the labels have their texts and styles, so the row is laid out for what will be
    // drawn.
    layout->Align();
    runtime.RunFrame();
    // 3723 s is 1 h, 2 min and 3 s; the display stops at minutes, so the 3 s do not appear.
    EXPECT_EQ(timer.text(), "Ends in 1h 2m");
    EXPECT_EQ(gifts.text(), "Gifts");

    RgbaImage image{240, 110, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/ui/window/reference/toolkit_labels.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    // Drops the source and with it the lambda's references to the clock and strings of this test.
    ViewServices::ResetForTests();
    Engine::Screen::ResetForTests();
}

} // namespace
