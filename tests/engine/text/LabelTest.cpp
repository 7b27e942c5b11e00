// Fonts through FreeType and label layout.
#include "engine/text/Label.h"

#include "SourceTree.h"
#include "TestTempFolder.h"
#include "engine/base/Errors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphCoverage.h"
#include "engine/text/LabelDefaults.h"
#include "engine/text/TextSpriteSheet.h"
#include "engine/text/TextStyleSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

// Builds a small scene with one label and checks it from two sides: the layout it reports (glyph
// rectangles, preferred size, ink bounds, link cells) and the quads it draws. The fixture supplies
// a 400 x 200 screen, a canvas and a 300 x 100 label at text size 20. Tests change the text,
// sheets or material, and those that look at drawing call pipeline.Render() before they read the
// overlay list from the backend. Expected positions are mostly worked out from the font's own line
// metrics and the atlas's advances, so label and test must agree on the same whole-pixel figures.
// The font loading and atlas growth tests run without the fixture.
const std::filesystem::path FontPath = TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf");

class LabelTest : public ::testing::Test {
protected:
    // The screen is configured before the canvas exists and the layout update comes last, so every
    // test starts from a laid-out label. Its local origin is the middle of the rectangle, which
    // puts x in -150..150 and y in -50..50, with y growing upward. The alignment is left at its
    // default, and several tests count on that being the upper left.
    void SetUp() override {
        Screen::Device d;
        d.width = 400;
        d.height = 200;
        Screen::Configure(d);
        SceneObject* root = RectTransform::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        SceneObject* o = RectTransform::Create("Label", root->transform());
        RectTransform::Of(o)->setSizeDelta({300, 100});
        label = o->AddComponent<Label>();
        label->setFont(font);
        label->setFontSize(20);
        canvas->UpdateLayout();
    }
    // The screen settings are static and outlive the fixture, so without this the next test in the
    // process would inherit the 400 x 200 device.
    void TearDown() override { Screen::ResetForTests(); }

    // Declaration order matters here: members are built from the top down and destroyed in
    // reverse, so the runtime is there before the scene objects of SetUp and goes last. The
    // backend must come before the pipeline, which is given its address.
    Runtime runtime;
    NullRenderBackend backend;
    RenderPipeline pipeline{&backend};
    std::shared_ptr<Font> font = Font::Load(FontPath);
    // Plain pointers into the scene, filled by SetUp; the fixture does not delete them.
    Canvas* canvas = nullptr;
    Label* label = nullptr;
};

} // namespace

TEST(FontTest, LoadsTheGameFontAndRejectsOthers) {
    auto font = Font::Load(FontPath);
    EXPECT_EQ(font->familyName(), "DejaVu Sans");
    // The descender is negative because it is measured downward from the baseline. This is why the
    // height of a line is written as ascender - descender throughout these tests.
    const FontLineMetrics m = font->LineMetrics(20);
    EXPECT_GT(m.ascender, 0);
    EXPECT_LT(m.descender, 0);
    EXPECT_GT(m.lineHeight, 20);
    const GlyphBitmap a = font->RenderGlyph(U'A', 20);
    EXPECT_GT(a.advance, 0);
    // One coverage value per pixel, with no padding at the end of a row.
    EXPECT_EQ(a.coverage.size(), static_cast<std::size_t>(a.width * a.height));
    // A space renders to an empty bitmap, which is why the drawing tests expect no quad for it.
    EXPECT_EQ(font->RenderGlyph(U' ', 20).width, 0);
    EXPECT_THROW(font->LineMetrics(0), ArgumentOutOfRangeError);

    EXPECT_THROW(Font::Load(TestSupport::SourcePath("content/Fonts/missing.ttf")), IOError);
    const TestSupport::TestTempFolder folder("vg-font");
    const auto notFont = folder.path() / "not-a-font.ttf";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and the
    // file closed before Font::Load opens it.
    std::ofstream(notFont) << "plain text";
    // A file that is there but holds no font gives a different error from a file that cannot be
    // opened.
    EXPECT_THROW(Font::Load(notFont), InvalidDataError);
}

TEST_F(LabelTest, LinesAreAlignedInTheRectangleAndInkStaysInsideTheBlock) {
    label->setText("Vellgate\nrun");
    const Vector2 size = label->preferredSize();
    const FontLineMetrics m = font->LineMetrics(20);
    // Two lines take one baseline step plus the ascent above the first baseline and the descent
    // below the last. With made-up metrics of lineHeight 24, ascender 19 and descender -5 that is
    // 24 + 19 + 5 = 48.
    EXPECT_EQ(size.y, static_cast<float>(m.lineHeight + m.ascender - m.descender));
    struct Case {
        TextAnchor anchor;
        // Where the ink's centre sits relative to the 300 x 100 rect centred on 0.
        int column, row;
    };
    // The three anchors take in the low end, the middle and the high end of both axes.
    for (Case c : {Case{TextAnchor::UpperLeft, -1, 1}, Case{TextAnchor::MiddleCenter, 0, 0},
                   Case{TextAnchor::LowerRight, 1, -1}}) {
        label->setAlignment(c.anchor);
        const Rect ink = label->inkBounds();
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_GE(ink.xMin(), -150.0f);
        EXPECT_LE(ink.xMax(), 150.0f);
        EXPECT_GE(ink.yMin(), -50.0f - 1.0f);
        EXPECT_LE(ink.yMax(), 50.0f);
        // The preferred width is built from advances, which include the blank space beside the
        // outer glyphs, so the ink may differ from it by a few pixels.
        EXPECT_NEAR(ink.width, size.x, 4.0f);
        // Picks the part of the ink that the anchor pins down: the left edge for column -1 (near
        // -150), the right edge for column 1 (near 150) and the centre for column 0 (near 0).
        const float edge = c.column < 0 ? ink.xMin() : c.column > 0 ? ink.xMax() : ink.center().x;
        EXPECT_NEAR(edge, static_cast<float>(c.column) * 150.0f, 3.0f);
        if (c.row != 0) {
            // An upper block must lie wholly above the middle of the rectangle and a lower one
            // wholly below it. This works because both lines together are less than half the
            // rectangle's 100 pixels high.
            EXPECT_TRUE(c.row > 0 ? ink.yMin() > 0.0f : ink.yMax() < 0.0f);
        }
    }
}

TEST_F(LabelTest, DrawsOneCoverageQuadPerInkedGlyphInScreenPixels) {
    // The byte 0xFF can never occur in UTF-8, so it stands for any ill-formed input.
    label->setText("a b\xff");
    label->setColor(Color(0, 1, 0, 1));
    pipeline.Render();
    const auto& quads = backend.lastList().overlay;
    ASSERT_EQ(quads.size(), 3u) << "the space has no ink; bad UTF-8 shows the replacement glyph";
    const Rect ink = label->inkBounds();
    for (const OverlayQuad& q : quads) {
        EXPECT_TRUE(q.coverage);
        // All the glyphs are drawn from the one atlas texture of the font; the quads differ in
        // their texture coordinates.
        EXPECT_EQ(q.texture, &font->atlas().texture());
        EXPECT_EQ(q.color, Color(0, 1, 0, 1));
        // The canvas centre is the screen centre (200, 100).
        EXPECT_GE(q.corners[0].x, ink.xMin() + 200.0f);
        EXPECT_LE(q.corners[2].y, ink.yMax() + 100.0f);
    }
}

TEST_F(LabelTest, LinkTagsAreHiddenAndTheirTextAnswersWithTheLinkId) {
    label->setAlignment(TextAnchor::MiddleCenter);
    label->setText("Read <link=\"https://example.org/terms\">terms</link> and <link=faq>help</link>");
    EXPECT_EQ(label->shownText(), U"Read terms and help");
    ASSERT_EQ(label->links().size(), 2u);
    EXPECT_EQ(label->links()[0].id, "https://example.org/terms");
    EXPECT_EQ(label->links()[1].id, "faq");
    // There is one cell for each character of the link's text, and "terms" has five.
    EXPECT_EQ(label->links()[0].cells.size(), 5u);

    // The label's local space sits at the screen centre (200, 100).
    auto centreOf = [](const Label::LinkInfo& link) {
        // The centre is taken from the first and last cell with the height of the first, so this
        // holds for a link that stays on one line.
        const Rect& first = link.cells.front();
        const Rect& last = link.cells.back();
        return Vector2((first.xMin() + last.xMax()) * 0.5f + 200.0f, first.center().y + 100.0f);
    };
    // The result is an index into links(), or -1 when the point is on none of them.
    EXPECT_EQ(label->FindIntersectingLink(centreOf(label->links()[0]), *canvas), 0);
    EXPECT_EQ(label->FindIntersectingLink(centreOf(label->links()[1]), *canvas), 1);
    const Rect& read = label->links()[0].cells.front();
    // Twenty pixels left of the link's first cell is still inside the text, so this shows that
    // plain words do not answer.
    EXPECT_EQ(label->FindIntersectingLink({read.xMin() + 200.0f - 20.0f, read.center().y + 100.0f}, *canvas), -1)
        << "the word before the link";
    // Screen y 190 is local y 90, well beyond the rectangle's top edge at 50.
    EXPECT_EQ(label->FindIntersectingLink({200.0f, 190.0f}, *canvas), -1) << "above the text";

    // The same glyphs are drawn as without the tags.
    const std::size_t tagged = label->glyphs().size();
    label->setText("Read terms and help");
    EXPECT_EQ(label->glyphs().size(), tagged);
    EXPECT_TRUE(label->links().empty());
}

// Each glyph costs one quad for the face, one more for an underlay and eight more for an outline.
// For the two glyphs of "ab" that gives 2, 2 + 2 = 4, 16 + 2 = 18, and 2 + 16 + 2 = 20 with both.
// The layers are listed from back to front, and within a layer the glyphs keep their text order.
TEST_F(LabelTest, TheOwnMaterialAddsUnderlayAndOutlineLayersUnderTheFace) {
    label->setText("ab");
    label->setColor(Color(1, 1, 1, 1));
    const int faceId = Shader::PropertyToID(Label::FaceColorProperty);
    struct Case {
        bool underlay, outline;
        std::size_t quads;
    };
    for (const Case& c : {Case{false, false, 2}, Case{true, false, 4}, Case{false, true, 18}, Case{true, true, 20}}) {
        Material& m = label->material();
        // The material lives on from case to case, so the keywords of the one before have to be
        // cleared first.
        m.setShaderKeywords({});
        if (c.underlay) m.EnableKeyword(Label::UnderlayKeyword);
        if (c.outline) m.EnableKeyword(Label::OutlineKeyword);
        // Colours, offsets and widths are set in every case, also where the keyword is off. The
        // first case thereby shows that the keyword, not the value, switches a layer on.
        m.SetColor(Shader::PropertyToID(Label::UnderlayColorProperty), Color(0, 0, 0, 0.5f));
        m.SetFloat(Shader::PropertyToID(Label::UnderlayOffsetXProperty), 0.1f);
        m.SetFloat(Shader::PropertyToID(Label::UnderlayOffsetYProperty), -0.1f);
        m.SetColor(Shader::PropertyToID(Label::OutlineColorProperty), Color(1, 0, 0, 1));
        m.SetFloat(Shader::PropertyToID(Label::OutlineWidthProperty), 0.1f);
        m.SetColor(faceId, Color(1, 1, 0, 1));
        pipeline.Render();
        const auto& quads = backend.lastList().overlay;
        ASSERT_EQ(quads.size(), c.quads);
        // The face comes last, tinted by the face colour.
        EXPECT_EQ(quads.back().color, Color(1, 1, 0, 1));
        if (c.underlay) {
            EXPECT_EQ(quads.front().color, Color(0, 0, 0, 0.5f));
            // Shifted by a tenth of the 20-pixel size: 2 right, 2 down.
            EXPECT_NEAR(quads.front().corners[0].x - quads[quads.size() - 2].corners[0].x, 2.0f, 1e-3);
            EXPECT_NEAR(quads.front().corners[0].y - quads[quads.size() - 2].corners[0].y, -2.0f, 1e-3);
        }
        if (c.outline) {
            // With an underlay, its two quads come first and the outline starts at index 2.
            EXPECT_EQ(quads[c.underlay ? 2 : 0].color, Color(1, 0, 0, 1));
        }
    }
}

TEST_F(LabelTest, SizeSpansSetTheHeightOfTheirLines) {
    const FontLineMetrics m20 = font->LineMetrics(20), m40 = font->LineMetrics(40);
    // The gap is what a line height adds beyond ascent and descent. Between lines of different
    // sizes the larger of the two gaps counts, together with the descent of the upper line and the
    // ascent of the lower one.
    const int gap20 = m20.lineHeight - (m20.ascender - m20.descender);
    const int gap40 = m40.lineHeight - (m40.ascender - m40.descender);
    // Expected widths are plain sums of advances, so no kerning between neighbouring glyphs is
    // allowed for.
    auto advance = [&](char32_t c, int size) { return font->atlas().Get(c, size).advance; };
    // From one line's baseline down to the next one's.
    const int from40To20 = -m40.descender + std::max(gap40, gap20) + m20.ascender;
    struct Case {
        const char* text;
        int width, height;
    };
    // The width is that of the widest line; the height runs from the first line's ascent to the
    // last line's descent. Take made-up metrics of 19, -5 and 24 for size 20, and 38, -10 and 48
    // for size 40. Both gaps are then 0 and the step from 40 to 20 is 10 + 0 + 19 = 29, so "A"
    // over "b" is 38 + 29 + 5 = 72 high.
    for (const Case& c : {
             Case{"ab", advance('a', 20) + advance('b', 20), m20.ascender - m20.descender},
             Case{"<color=#FF0000>a</color><link=x>b</link>", advance('a', 20) + advance('b', 20),
                  m20.ascender - m20.descender},
             Case{"a<size=40>b</size>", advance('a', 20) + advance('b', 40), m40.ascender - m40.descender},
             Case{"<size=40>A</size>\nb", std::max(advance('A', 40), advance('b', 20)),
                  m40.ascender + from40To20 - m20.descender},
             // The empty middle line stands in the larger size.
             Case{"a\n<size=40>\n</size>b", std::max(advance('a', 20), advance('b', 20)),
                  m20.lineHeight + m40.ascender + from40To20 - m20.descender},
             // An empty last line is as tall as the size it ends in.
             Case{"<size=40>a\n", advance('a', 40), m40.lineHeight + m40.ascender - m40.descender},
             Case{"", 0, m20.ascender - m20.descender},
         }) {
        SCOPED_TRACE(c.text);
        label->setText(c.text);
        EXPECT_EQ(label->preferredSize(), Vector2(static_cast<float>(c.width), static_cast<float>(c.height)));
    }

    // Glyphs of the second line sit on its own baseline, from the top
    // edge of the 300 x 100 rectangle (y 50).
    label->setText("<size=40>A</size>\nb");
    // The line break places no glyph, so index 1 is the "b".
    ASSERT_EQ(label->glyphs().size(), 2u);
    const GlyphAtlas::Entry& b = font->atlas().Get('b', 20);
    const float baseline = 50.0f - static_cast<float>(m40.ascender + from40To20);
    // The entry's top is the distance from the baseline up to the bitmap's upper edge, so it is
    // added to the baseline.
    EXPECT_EQ(label->glyphs()[1].rect.yMax(), baseline + static_cast<float>(b.top));
    EXPECT_EQ(label->glyphs()[1].rect.width, static_cast<float>(b.width));
}

TEST_F(LabelTest, SpritesStandInTheLineAsBoxesOfTheTextSize) {
    // Twice as wide as high, so at text size 40 the sprite takes 80 x 40.
    Texture wide("Wide", 64, 32);
    TextSpriteSheet sprites;
    sprites.sprites = {{"Box", nullptr, Color(0, 0, 1, 1)}, {"Wide", &wide, Color::White}};
    label->setText("a<sprite name=Box>b<size=40><sprite name=Wide>");
    // The size tag needs no sheet and is hidden already, while the sprite tags stay as text.
    EXPECT_EQ(label->shownText(), U"a<sprite name=Box>b<sprite name=Wide>") << "no sheet: shown as written";
    label->setSpriteSheet(&sprites);
    // Each sprite counts as one character, U+FFFC, so glyph indices still follow the shown text.
    EXPECT_EQ(label->shownText(), U"a\uFFFCb\uFFFC");
    const auto& glyphs = label->glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    const int a = font->atlas().Get('a', 20).advance, b = font->atlas().Get('b', 20).advance;
    // A placed glyph points at the sheet's own element, so the sheet's list must not be rebuilt
    // while the layout is in use.
    EXPECT_EQ(glyphs[1].sprite, &sprites.sprites[0]);
    EXPECT_EQ(glyphs[1].rect.xMin(), -150.0f + static_cast<float>(a));
    EXPECT_EQ(glyphs[1].rect.width, 20.0f);
    EXPECT_EQ(glyphs[1].rect.height, 20.0f);
    EXPECT_EQ(glyphs[3].sprite, &sprites.sprites[1]);
    EXPECT_EQ(glyphs[3].rect.width, 80.0f) << "as wide as the texture's aspect makes it";
    EXPECT_EQ(glyphs[3].rect.height, 40.0f);
    EXPECT_EQ(label->preferredSize().x, static_cast<float>(a + 20 + b + 80));

    // Drawn in their own colour, with the face only.
    label->setColor(Color(0, 1, 0, 0.5f));
    label->material().EnableKeyword(Label::OutlineKeyword);
    label->material().SetFloat(Shader::PropertyToID(Label::OutlineWidthProperty), 0.1f);
    pipeline.Render();
    const auto& quads = backend.lastList().overlay;
    // Only the two letters get the eight outline quads each; then come the four faces in text
    // order. Index 16 is the "a" and index 17 the box.
    ASSERT_EQ(quads.size(), 8u * 2u + 4u);
    const OverlayQuad& box = quads[8 * 2 + 1];
    EXPECT_EQ(box.texture, nullptr);
    EXPECT_FALSE(box.coverage);
    // The label's green does not reach the sprite, but its alpha does: 1 * 0.5.
    EXPECT_EQ(box.color, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(quads.back().texture, &wide);
    EXPECT_EQ(quads.back().uv, Vector4(0, 0, 1, 1));
}

TEST_F(LabelTest, SpanColoursAndStylesColourTheirGlyphs) {
    TextStyleSheet styles;
    styles.styles = {{"turquoise", "<color=#40E0D0>", "</color>"}};
    // The text is set before the style sheet, so the label must read its markup again once the
    // sheet arrives.
    label->setText("a<color=#FF000080>b</color>3<style=turquoise>/5</style>");
    label->setStyleSheet(&styles);
    label->setColor(Color(0, 1, 0, 0.5f));
    pipeline.Render();
    const auto& quads = backend.lastList().overlay;
    ASSERT_EQ(quads.size(), 5u);
    const Color turquoise(Color32{0x40, 0xE0, 0xD0, 0xFF});
    struct Case {
        std::size_t quad;
        Color color;
    };
    // A span's colour replaces the label's red, green and blue, while the two alphas multiply:
    // 0x80 is 128, and 128 / 255 * 0.5 is about 0.25.
    for (const Case& c : {Case{0, Color(0, 1, 0, 0.5f)}, Case{1, Color(1, 0, 0, 128.0f / 255.0f * 0.5f)},
                          Case{2, Color(0, 1, 0, 0.5f)}, Case{3, Color(turquoise.r, turquoise.g, turquoise.b, 0.5f)},
                          Case{4, Color(turquoise.r, turquoise.g, turquoise.b, 0.5f)}}) {
        SCOPED_TRACE(c.quad);
        const Color got = quads[c.quad].color;
        EXPECT_NEAR(got.r, c.color.r, 1e-6f);
        EXPECT_NEAR(got.g, c.color.g, 1e-6f);
        EXPECT_NEAR(got.b, c.color.b, 1e-6f);
        EXPECT_NEAR(got.a, c.color.a, 1e-6f);
        EXPECT_TRUE(quads[c.quad].coverage);
    }
    // The face tint multiplies the span's colour too.
    label->material().SetColor(Shader::PropertyToID(Label::FaceColorProperty), Color(0.5f, 1, 1, 1));
    pipeline.Render();
    EXPECT_NEAR(backend.lastList().overlay[1].color.r, 0.5f, 1e-6f);
    // The tags move no glyph.
    std::vector<Rect> tagged;
    // The rectangles are copied because the next setText replaces the label's glyphs.
    for (const Label::PlacedGlyph& g : label->glyphs())
        tagged.push_back(g.rect);
    label->setText("ab3/5");
    ASSERT_EQ(label->glyphs().size(), tagged.size());
    for (std::size_t i = 0; i < tagged.size(); ++i)
        EXPECT_EQ(label->glyphs()[i].rect, tagged[i]);
}

TEST_F(LabelTest, ClonesGetTheirOwnMaterial) {
    TextStyleSheet styles;
    TextSpriteSheet sprites;
    label->setStyleSheet(&styles);
    label->setSpriteSheet(&sprites);
    label->material().EnableKeyword(Label::OutlineKeyword);
    auto* copy = SceneManager::active()->Instantiate(*label, label->transform()->parent());
    // The sheets are shared by pointer between the label and its clone, whereas the material is
    // copied with its keywords and is then independent.
    EXPECT_EQ(copy->styleSheet(), &styles);
    EXPECT_EQ(copy->spriteSheet(), &sprites);
    EXPECT_TRUE(copy->material().IsKeywordEnabled(Label::OutlineKeyword));
    copy->material().DisableKeyword(Label::OutlineKeyword);
    EXPECT_TRUE(label->material().IsKeywordEnabled(Label::OutlineKeyword));
}

TEST(GlyphAtlasTest, GrowsWhenFullAndKeepsGlyphsWhereTheyAre) {
    auto font = Font::Load(FontPath);
    GlyphAtlas atlas(*font, 64);
    // Held by value, because the entry's texture coordinates change when the atlas grows, and the
    // old ones are compared further down.
    const GlyphAtlas::Entry first = atlas.Get(U'W', 40);
    const int height = atlas.texture().height();
    for (char32_t c = U'a'; c <= U'z'; ++c)
        atlas.Get(c, 40);
    EXPECT_GT(atlas.texture().height(), height);
    EXPECT_GT(atlas.generation(), 0);
    const GlyphAtlas::Entry again = atlas.Get(U'W', 40);
    // Growth must not move pixels. A glyph 32 pixels up a texture 64 high has uv.y 0.5; at a
    // height of 128 it has 0.25, and both multiply back to 32.
    EXPECT_EQ(again.width, first.width);
    // Same pixels, now a smaller share of the taller texture.
    EXPECT_NEAR(again.uv.y * static_cast<float>(atlas.texture().height()), first.uv.y * static_cast<float>(height),
                1e-3f);
    // Coverage landed in the texture (bottom row first).
    const auto& px = atlas.texture().pixels();
    int inked = 0;
    // Four bytes make a pixel and the coverage is in the last of them, hence the start at 3.
    for (std::size_t i = 3; i < px.size(); i += 4)
        inked += px[i] > 0;
    EXPECT_GT(inked, 100);
}

// The store's price fallback asks this before showing a price text.
TEST_F(LabelTest, GlyphCoverageAnswersWhetherTheFontHasAGlyphForEveryCharacter) {
    struct Row {
        const char* text;
        bool shown;
    } rows[] = {
        {"", true},
        {"$4.99", true},
        {"4,99\xE2\x80\xAF\xE2\x82\xAC", true}, // narrow no-break space, euro sign
        {"1\n2", true},                         // a line break needs no glyph
        {"\xE5\x86\x86 120", false},            // a CJK yen sign the font lacks
        {"4.99 \xE5\x86\x86", false},           // one missing character is enough
        {"4.99\xC3", false},                    // ill-formed UTF-8
    };
    for (const Row& row : rows)
        EXPECT_EQ(GlyphCoverage::Covers(*label, row.text), row.shown) << row.text;
    // This comes after the rows because they need the font; without one even plain digits are not
    // covered.
    label->setFont(nullptr);
    EXPECT_FALSE(GlyphCoverage::Covers(*label, "$4.99")) << "no font shows nothing";
}

// A row made at run time under a view takes the view's font and sheets
// when it is laid out (its own sheet stays), and draws; with no defaults
// above it a label stays blank.
TEST_F(LabelTest, ALabelWithoutAFontTakesTheDefaultsAboveIt) {
    TextStyleSheet styles, ownStyles;
    TextSpriteSheet sprites;
    SceneObject* row = RectTransform::Create("Row", canvas->transform());
    RectTransform::Of(row)->setSizeDelta({300, 100});
    auto* made = RectTransform::Create("Amount", row->transform())->AddComponent<Label>();
    // Set before any defaults exist, to show later that they fill in what is missing and do not
    // overwrite.
    made->setStyleSheet(&ownStyles);
    made->setText("600");
    pipeline.Render();
    EXPECT_TRUE(made->glyphs().empty()) << "no defaults yet";
    // The defaults sit on the canvas object, two levels above the label, so the search has to pass
    // the row.
    auto* defaults = canvas->sceneObject()->AddComponent<LabelDefaults>();
    defaults->styleSheet = &styles;
    defaults->spriteSheet = &sprites;
    EXPECT_TRUE(made->glyphs().empty()) << "defaults without a font give nothing";
    defaults->font = font;
    pipeline.Render();
    EXPECT_EQ(made->font(), font);
    EXPECT_EQ(made->styleSheet(), &ownStyles);
    EXPECT_EQ(made->spriteSheet(), &sprites);
    EXPECT_EQ(made->glyphs().size(), 3u);
    std::size_t glyphQuads = 0;
    // Solid boxes and sprites have coverage off, so this counts text quads alone.
    for (const OverlayQuad& q : backend.lastList().overlay)
        glyphQuads += q.coverage ? 1 : 0;
    EXPECT_EQ(glyphQuads, 3u) << "the fixture's own label is empty: the row's three glyphs";
}
