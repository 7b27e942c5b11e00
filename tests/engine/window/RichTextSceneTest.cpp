// Rich text drawn by the GL back end on the offscreen window: colour
// spans, a named style, a size span and inline sprites, against the
// committed reference picture, each sprite where the shared layout put it.
#include "SourceTree.h"
#include "WindowTestSupport.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr int RichTextWidth = 240;
constexpr int RichTextHeight = 100;

// Reads rows from the bottom up, so screen positions can be used directly. The casts truncate,
// which equals rounding down for the positions inside the image that it expects.
Color32 RichTextPixel(const RgbaImage& image, Vector2 screen) {
    const std::size_t i = (static_cast<std::size_t>(screen.y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(screen.x)) *
                          4u;
    return Color32{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

TEST(RichTextSceneTest, SpansStylesSizesAndSpritesInTheWindow) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(RichTextWidth, RichTextHeight, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    ConfigureScreen(RichTextWidth, RichTextHeight);
    const std::shared_ptr<Font> font = Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf"));

    TextStyleSheet styles;
    // A style is a name with the tags put before and after its text, so the "/5" below comes out
    // turquoise through an ordinary colour span.
    styles.styles = {{"turquoise", "<color=#40E0D0>", "</color>"}};
    // A 2 x 2 picture: red and green below, blue and white above.
    Texture gem("Gem", 2, 2);
    gem.SetPixels({255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    TextSpriteSheet sprites;
    // The label gets pointers to both sheets, and the gem entry points to its texture, so all of
    // them must stay alive while the label is drawn and checked. Box has no texture and shows its
    // plain colour; white leaves the gem's own colours as they are.
    sprites.sprites = {{"Box", nullptr, Color(1.0f, 0.8f, 0.2f, 1.0f)}, {"Gem", &gem, Color::White}};

    SceneObject* root = RectTransform::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* back = RectTransform::Create("Back", root->transform());
    auto* backRect = RectTransform::Of(back);
    // Stretches the backdrop over the whole canvas. It is created before the text so that the text
    // is drawn over it.
    backRect->setAnchorMin({0, 0});
    backRect->setAnchorMax({1, 1});
    backRect->setSizeDelta({0, 0});
    back->AddComponent<Image>()->setColor(Color(0.12f, 0.14f, 0.2f, 1));

    SceneObject* o = RectTransform::Create("Text", root->transform());
    RectTransform::Of(o)->setSizeDelta({220, 80});
    auto* label = o->AddComponent<Label>();
    label->setFont(font);
    label->setFontSize(18);
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setStyleSheet(&styles);
    label->setSpriteSheet(&sprites);
    // Two lines with one sprite each, so the sprites are placed both at the normal size and on a
    // line made taller by the size span. The last colour has eight digits and so carries an alpha
    // as well.
    label->setText("3<style=turquoise>/5</style> <color=#FF5050>red</color> <sprite name=Box>\n"
                   "<size=30>Big</size> <sprite name=Gem> <color=#50FF50AA>go</color>");
    runtime.RunFrame();

    RgbaImage image{RichTextWidth, RichTextHeight, window->backend().ReadPixels()};
    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/engine/window/reference/rich_text.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    // The sprites' boxes as the layout placed them (the label's space is
    // centred on the window's centre) hold their colours.
    const Vector2 centre(RichTextWidth * 0.5f, RichTextHeight * 0.5f);
    // Counts the sprites met, because the loop would check nothing and still pass if the layout
    // had placed none.
    int seen = 0;
    for (const Label::PlacedGlyph& g : label->glyphs()) {
        if (!g.sprite) continue;
        ++seen;
        const Rect& r = g.rect;
        if (g.sprite->name == "Box") {
            // The glyph's rectangle is relative to the middle of the label, so adding the window's
            // centre turns it into a pixel position.
            const Color32 p = RichTextPixel(image, centre + r.center());
            // The sprite's colour in bytes: 1.0, 0.8 and 0.2 of 255 are 255, 204 and 51.
            EXPECT_NEAR(p.r, 255, 2);
            EXPECT_NEAR(p.g, 204, 2);
            EXPECT_NEAR(p.b, 51, 2);
        } else {
            // Its lower-left quarter is the picture's red pixel.
            const Color32 p =
                RichTextPixel(image, centre + Vector2(r.xMin() + r.width * 0.25f, r.yMin() + r.height * 0.25f));
            // A quarter of the way in is the middle of the first of the 2 x 2 texels, where even
            // linear filtering mixes in almost nothing of the green and blue neighbours. It also
            // shows that the picture is not upside down, as the texel above is blue.
            EXPECT_NEAR(p.r, 255, 2);
            EXPECT_NEAR(p.g, 0, 2);
            EXPECT_NEAR(p.b, 0, 2);
        }
    }
    // One Box and one Gem, as in the text.
    EXPECT_EQ(seen, 2);
    Screen::ResetForTests();
}

} // namespace
