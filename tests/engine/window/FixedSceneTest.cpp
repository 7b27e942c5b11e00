// The fixed scene: its draw list with the null back end, and its picture
// from the GL back end against the committed reference.
#include "FixedScene.h"

#include "SourceTree.h"
#include "WindowTestSupport.h"
#include "engine/base/Errors.h"
#include "engine/render/Bend.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/PngFile.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>

using namespace Engine;

namespace {

// Binary mode keeps the bytes as stored, with no line-end conversion. A file that cannot be opened
// gives an empty string, which then shows up as a difference from the list.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Row 0 is the bottom of the picture, as in screen space, so no flip is needed. The point must lie
// inside the image. At (30, 25) with a width of 270 the index is (25 * 270 + 30) * 4 = 27120.
// Channels come back as 0 to 1.
Vector4 Pixel(const RgbaImage& image, Vector2 at) {
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4u;
    return Vector4(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]) / 255.0f;
}

void ExpectColour(const RgbaImage& image, Vector2 at, Color expected, const char* what) {
    const Vector4 p = Pixel(image, at);
    // Two steps of an 8-bit channel, plus a little so that float rounding does not fail a
    // difference of exactly two. Alpha is not compared.
    const float tolerance = 2.0f / 255.0f + 1e-6f;
    EXPECT_NEAR(p.x, expected.r, tolerance) << what << " at " << at.x << ", " << at.y;
    EXPECT_NEAR(p.y, expected.g, tolerance) << what << " at " << at.x << ", " << at.y;
    EXPECT_NEAR(p.z, expected.b, tolerance) << what << " at " << at.x << ", " << at.y;
}

// Where a world point lands on screen once bent, by the camera's own math.
Vector2 Probe(const Camera& camera, Vector3 world) {
    // The bend comes before the projection, because the drawn vertices are moved while the
    // camera's own math knows nothing of it. It takes no bend argument and relies on the shader
    // globals, so Build must have run and the globals must not have been reset yet.
    const Vector3 bent = Bend::ApplyGlobal(world);
    const Vector3 s = camera.WorldToScreenPoint(bent);
    return {s.x, s.y};
}

} // namespace

TEST(FixedSceneTest, NullBackendRecordsTheGoldenDrawList) {
    Runtime runtime;
    NullRenderBackend backend;
    // Declared after the back end it points to, so it is destroyed first.
    RenderPipeline pipeline(runtime.loop(), &backend);
    FixedScene::Scene scene = FixedScene::Build();
    runtime.RunFrame();
    const std::string list = backend.lastList().Describe();
    const std::string golden =
        ReadText(TestSupport::SourcePath("tests/engine/window/reference/fixed_scene_draw_list.txt").string());
    // The actual list is written only on a difference, next to the other test output, where it can
    // be compared with the reference.
    if (list != golden) {
        const std::string actual = (TestSupport::TestOutputFolder() / "fixed_scene_draw_list.actual.txt").string();
        std::ofstream(actual, std::ios::binary) << list;
        ADD_FAILURE() << "the draw list differs from its reference; it is at " << actual;
    }
    // The culled box is not in it; the bar comes first of the overlay.
    EXPECT_EQ(list.find("Culled box"), std::string::npos);
    // The bar's rectangle worked out from its anchors: 135 - 110 = 25, 135 + 110 = 245, and 20 +
    // 50 = 70.
    EXPECT_NE(list.find("quad (25.0, 20.0)-(245.0, 70.0) colour (0.100, 0.100, 0.150, 1.000) flat"), std::string::npos);
    // One quad for the bar and one for each placed glyph; anything more in the overlay fails here.
    EXPECT_EQ(static_cast<int>(backend.lastList().overlay.size()), 1 + static_cast<int>(scene.label->glyphs().size()));
    EXPECT_EQ(backend.lastGlobals().GetVector(Shader::PropertyToID("_BendMultiplier")), FixedScene::BendMultiplier);
    // The screen settings and shader globals are static state that outlives the runtime, so they
    // are put back for the tests that follow.
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
}

// Gives each GL test its own offscreen window of the scene's size. The tests keep their Runtime
// and RenderPipeline as locals, which are gone before TearDown resets the static state and before
// the window, whose back end the pipeline points to, is destroyed.
class GlFixedSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(FixedScene::Width, FixedScene::Height, whyNot);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // window without checking it.
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    }
    void TearDown() override {
        Screen::ResetForTests();
        Shader::ResetGlobalsForTests();
    }
    std::string whyNot;
    std::unique_ptr<GameWindow> window;
};

TEST_F(GlFixedSceneTest, MatchesTheReferenceAndTheCameraMath) {
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    FixedScene::Scene scene = FixedScene::Build();
    runtime.RunFrame();
    RgbaImage image{FixedScene::Width, FixedScene::Height, window->backend().ReadPixels()};

    const ScreenshotResult result =
        ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/engine/window/reference/fixed_scene.png"),
                                      TestSupport::TestOutputFolder(), 2, 0.005);
    // The renderer's name is part of the message because GL implementations may rasterise edges
    // differently.
    EXPECT_TRUE(result.matches) << result.message << " (" << window->renderer() << ")";

    // Flat colours where the camera math puts the objects (all nearer than
    // the fog start).
    ExpectColour(image, Probe(*scene.camera, {-1.5f, 0.5f, -0.5f}), FixedScene::Red, "near box");
    // The probes aim at the middle of the side facing the camera: the green box is centred at z =
    // 6 with a depth of 1.5, so its front is at 6 - 0.75 = 5.25.
    ExpectColour(image, Probe(*scene.camera, {1.6f, 0.75f, 5.25f}), FixedScene::Green, "green box");
    ExpectColour(image, Probe(*scene.camera, {0.0f, 1.0f, 2.5f}), FixedScene::Magenta, "capsule");
    ExpectColour(image, {5.0f, 475.0f}, FixedScene::Sky, "sky");
    // Five pixels in from the bar's lower-left corner at (25, 20), clear of the centred label.
    ExpectColour(image, {30.0f, 25.0f}, FixedScene::Bar, "bar");

    // The box beyond its layer's distance left no yellow behind.
    int yellow = 0;
    // Yellow needs high red and green with low blue. The sky fails on red (102), the grey ground
    // on red and green, and the white label on blue.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        yellow += image.pixels[i] > 150 && image.pixels[i + 1] > 150 && image.pixels[i + 2] < 80;
    EXPECT_EQ(yellow, 0);

    // The label's ink lies inside its headless bounds (screen pixels).
    const Rect ink = scene.label->inkBounds();
    // The ink bounds are in the label's own space; the matrix takes them to the canvas's, which
    // here matches screen pixels. Two corners are enough because nothing is rotated.
    const Matrix4x4 m = scene.label->transform()->localToWorldMatrix();
    const Vector3 lo = Vector3(m * Vector4(ink.xMin(), ink.yMin(), 0, 1));
    const Vector3 hi = Vector3(m * Vector4(ink.xMax(), ink.yMax(), 0, 1));
    int inked = 0, outside = 0;
    // Covers exactly the bar's rectangle, the dark background that makes white text easy to tell
    // apart.
    for (int y = 20; y < 70; ++y)
        for (int x = 25; x < 245; ++x) {
            const Vector4 p = Pixel(image, {static_cast<float>(x), static_cast<float>(y)});
            // The bar's red is 0.1 and the text's is 1, so this keeps pixels that are about half
            // covered or more and skips faint antialiased edges.
            if (p.x < 0.5f) continue;
            ++inked;
            // The bounds are widened to whole pixels, since a partly covered pixel can still be
            // inked. With a right edge at 200.2, pixel 200 is inside and 201 is not.
            if (x < std::floor(lo.x) || x >= std::ceil(hi.x) || y < std::floor(lo.y) || y >= std::ceil(hi.y)) ++outside;
        }
    // Without this, a label that drew nothing would pass the check for ink outside its bounds.
    EXPECT_GT(inked, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(GlFixedSceneTest, ShaderBendAgreesWithTheCppBend) {
    std::vector<Vector3> points;
    // x runs over -3 to 3, y over 0 to 4 and z from -20 to 87.1, so there are points both behind
    // and ahead of the camera at z = -7.25.
    for (int i = 0; i < 64; ++i)
        points.push_back(
            {static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5), static_cast<float>(i) * 1.7f - 20.0f});
    // Both bend factors are nonzero with opposite signs, and the camera is off the origin on each
    // axis, so a swapped or dropped term shows. They are passed directly, so no scene or shader
    // globals are needed.
    const Vector4 bend(0.0023f, -0.0011f, 0.0f, 0.0f), camera(0.5f, 2.0f, -7.25f, 1.0f);
    const std::vector<Vector3> gpu = window->backend().BendOnGpu(points, bend, camera);
    // Must be fatal, because the loop below indexes the result by the number of points.
    ASSERT_EQ(gpu.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 cpu = Bend::Apply(points[i], bend, camera);
        // Near z = 87 neighbouring floats are about 7.6e-6 apart, so this allows hardly more than
        // one rounding step there.
        EXPECT_NEAR(gpu[i].x, cpu.x, 1e-5f) << i;
        EXPECT_NEAR(gpu[i].y, cpu.y, 1e-5f) << i;
        EXPECT_NEAR(gpu[i].z, cpu.z, 1e-5f) << i;
    }
}

TEST_F(GlFixedSceneTest, HeightFogThickensBelowItsStart) {
    Runtime runtime;
    RenderPipeline pipeline(runtime.loop(), &window->backend());
    FixedScene::Scene scene = FixedScene::Build();
    // Set after Build, which resets all the globals. The start lies above the end, so the fog
    // grows as height falls.
    Shader::SetGlobalFloat(Shader::PropertyToID("_HeightFogStart"), 5.0f);
    Shader::SetGlobalFloat(Shader::PropertyToID("_HeightFogEnd"), -5.0f);
    runtime.RunFrame();
    RgbaImage image{FixedScene::Width, FixedScene::Height, window->backend().ReadPixels()};
    // The near box's front centre is at height 0.5: fog 0.45 of the way.
    const Color fog(0.8f, 0.85f, 0.9f, 1.0f);
    // (5 - 0.5) / (5 - (-5)) = 0.45. Red therefore goes from 1 to 1 + (0.8 - 1) * 0.45 = 0.91, and
    // green from 0 to 0.3825. Distance fog adds nothing, as the face is nearer than its start at
    // 20.
    const float f = 0.45f;
    const Color expected(FixedScene::Red.r + (fog.r - FixedScene::Red.r) * f,
                         FixedScene::Red.g + (fog.g - FixedScene::Red.g) * f,
                         FixedScene::Red.b + (fog.b - FixedScene::Red.b) * f, 1.0f);
    ExpectColour(image, Probe(*scene.camera, {-1.5f, 0.5f, -0.5f}), expected, "fogged near box");
}

// The back end cannot see a texture's destruction, so it lets go of what has
// not been drawn for a while; a texture drawn again is uploaded again.
TEST_F(GlFixedSceneTest, TexturesNotDrawnForAWhileLeaveTheGpuAndComeBackWhenDrawn) {
    GlRenderBackend& backend = window->backend();
    // The back end may already hold textures of its own, so the checks compare with this count and
    // not with zero.
    const std::size_t before = backend.gpuTextureCount();
    ShaderProperties globals;
    auto texture = std::make_unique<Texture>("Red", 2, 2);
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 4; ++i)
        red.insert(red.end(), {255, 0, 0, 255});
    texture->SetPixels(red);

    DrawList withQuad;
    withQuad.screenWidth = FixedScene::Width;
    withQuad.screenHeight = FixedScene::Height;
    const float w = static_cast<float>(FixedScene::Width), h = static_cast<float>(FixedScene::Height);
    // The quad covers the whole window with the full texture, and its white tint leaves the
    // colours unchanged, so the centre pixel shows the texture. It holds a raw pointer, so the
    // texture must live until the last Render of this list.
    withQuad.overlay.push_back(OverlayQuad{{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}},
                                           Vector4{0, 0, 1, 1},
                                           Color(1, 1, 1, 1),
                                           texture.get(),
                                           false});
    DrawList empty;
    empty.screenWidth = withQuad.screenWidth;
    empty.screenHeight = withQuad.screenHeight;

    backend.Render(withQuad, globals);
    EXPECT_EQ(backend.gpuTextureCount(), before + 1);
    // Pins the exact limit: after UnusedTextureFrames frames without it the texture is still held,
    // and the one frame after the loop drops it.
    for (std::uint64_t i = 0; i < GlRenderBackend::UnusedTextureFrames; ++i)
        backend.Render(empty, globals);
    EXPECT_EQ(backend.gpuTextureCount(), before + 1) << "kept while recently drawn";
    backend.Render(empty, globals);
    EXPECT_EQ(backend.gpuTextureCount(), before) << "let go once unused for long enough";

    backend.Render(withQuad, globals);
    EXPECT_EQ(backend.gpuTextureCount(), before + 1);
    const std::vector<std::uint8_t> pixels = backend.ReadPixels();
    const std::size_t centre =
        (static_cast<std::size_t>(FixedScene::Height / 2) * FixedScene::Width + FixedScene::Width / 2) * 4;
    // The count alone would not show that the texels came back; a red centre does.
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0) << "uploaded again";
}

// Drawing a camera into a texture (a popup's grab at the end of a frame,
// after the frame was presented) leaves the frame the window shows, and
// ReadPixels reads, as it was drawn.
TEST_F(GlFixedSceneTest, DrawingIntoATextureLeavesThePresentedFrameAlone) {
    GlRenderBackend& backend = window->backend();
    ShaderProperties globals;
    const float w = static_cast<float>(FixedScene::Width), h = static_cast<float>(FixedScene::Height);
    DrawList frame;
    frame.screenWidth = FixedScene::Width;
    frame.screenHeight = FixedScene::Height;
    // A flat red quad without a texture, so that the frame differs clearly from the blue picture
    // drawn into the texture.
    frame.overlay.push_back(OverlayQuad{{Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}},
                                        Vector4{0, 0, 1, 1},
                                        Color(1, 0, 0, 1),
                                        nullptr,
                                        false});
    DrawList blue;
    blue.screenWidth = frame.screenWidth;
    blue.screenHeight = frame.screenHeight;
    // The pass contains nothing to draw, so its picture is just the clear colour. The identity
    // matrices only fill in the fields.
    CameraPass pass{};
    pass.pixelRect = Rect(0, 0, w, h);
    pass.clearFlags = CameraClearFlags::SolidColor;
    pass.backgroundColor = Color(0, 0, 1, 1);
    pass.view = pass.projection = Matrix4x4(1.0f);
    pass.farClipPlane = 100.0f;
    blue.cameras.push_back(pass);

    const std::size_t centre =
        (static_cast<std::size_t>(FixedScene::Height / 2) * FixedScene::Width + FixedScene::Width / 2) * 4;
    backend.Render(frame, globals);
    const std::vector<std::uint8_t> drawn = backend.ReadPixels();
    // Makes sure the red frame really was drawn; otherwise the later comparisons could pass on two
    // equally blank frames.
    ASSERT_EQ(drawn[centre], 255);
    // One target matches the window and one is far smaller, so a viewport or framebuffer left over
    // from the texture pass shows in either case.
    for (const auto& [name, width, height] :
         {std::tuple{"screen-sized", FixedScene::Width, FixedScene::Height}, std::tuple{"small", 8, 8}}) {
        SCOPED_TRACE(name);
        RenderTexture target(width, height, 24);
        backend.RenderToTexture(blue, globals, target);
        const std::vector<std::uint8_t>& got = target.pixels();
        const std::size_t middle = (static_cast<std::size_t>(height / 2) * width + width / 2) * 4;
        EXPECT_EQ(got[middle], 0);
        EXPECT_EQ(got[middle + 2], 255) << "the texture holds the camera's picture";
        // Compares every byte with the copy taken before the first texture pass, not just the
        // centre.
        EXPECT_EQ(backend.ReadPixels(), drawn) << "the frame is as it was drawn";
    }
}

// A window smaller than the logical screen draws at its own size: the
// frame is the window's, and it is the reference picture at that size
// (edges aside), not the logical frame shrunk afterwards.
TEST(GlDrawableSizeTest, AWindowHalfTheScreensSizeDrawsTheSceneAtItsOwnSize) {
    // SDL chooses its video driver when video starts, so the hint has to be set before the window
    // opens.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions options;
    options.logicalWidth = FixedScene::Width;
    options.logicalHeight = FixedScene::Height;
    options.windowWidth = FixedScene::Width / 2;
    options.windowHeight = FixedScene::Height / 2;
    options.hidden = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    std::string whyNot;
    auto window = GameWindow::Open(options, whyNot);
    ASSERT_NE(window, nullptr) << whyNot;
    EXPECT_EQ(window->backend().width(), FixedScene::Width / 2);
    EXPECT_EQ(window->backend().height(), FixedScene::Height / 2);
    {
        // The inner scope ends the runtime and the pipeline before the back end is resized and the
        // static state is reset.
        Runtime runtime;
        RenderPipeline pipeline(runtime.loop(), &window->backend());
        FixedScene::Scene scene = FixedScene::Build();
        runtime.RunFrame();
        const RgbaImage drawn{window->backend().width(), window->backend().height(), window->backend().ReadPixels()};
        const RgbaImage reference =
            PngFile::Read(TestSupport::SourcePath("tests/engine/window/reference/fixed_scene.png"));
        // Halves the reference by averaging blocks of 2 x 2 pixels, as something to compare the
        // small frame with. It relies on the reference being exactly twice the frame's size, 270 x
        // 480 against 135 x 240. The check below then allows one pixel in twenty to differ, 135 *
        // 240 / 20 = 1620.
        RgbaImage shrunk{drawn.width, drawn.height, std::vector<std::uint8_t>(drawn.pixels.size())};
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    // Pixel (1, 0) averages columns 2 and 3 of rows 0 and 1. The sum is at most 4
                    // * 255 = 1020, so it needs an int, and a quarter of it fits a byte again.
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            sum +=
                                reference.pixels
                                    [((static_cast<std::size_t>(2 * y + dy) * reference.width) + 2 * x + dx) * 4 + c];
                    shrunk.pixels[(static_cast<std::size_t>(y) * drawn.width + x) * 4 + c] =
                        static_cast<std::uint8_t>(sum / 4);
                }
        // Edges and glyphs land on other pixels at the other size.
        EXPECT_LE(ScreenshotComparison::CountDifferent(drawn, shrunk, 24),
                  static_cast<long long>(drawn.width) * drawn.height / 20);
    }
    window->backend().Resize(40, 60);
    EXPECT_EQ(window->backend().ReadPixels().size(), 40u * 60u * 4u) << "a resize makes the next frame that size";
    // A size of zero is refused with an exception, not clamped.
    EXPECT_THROW(window->backend().Resize(0, 60), ArgumentOutOfRangeError);
    // This test does not use the GL fixture, so it has to reset the static state itself.
    Screen::ResetForTests();
    Shader::ResetGlobalsForTests();
}
