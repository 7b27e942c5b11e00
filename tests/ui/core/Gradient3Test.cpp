// The gradient effect as the canvas reads it: the graphic's mesh after the
// effect, for each type and blend.
#include "ui/core/Gradient3.h"

#include "EffectsFixture.h"
#include "engine/loop/Console.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Channels of exactly 0 or 1 become 0 or 255 as bytes, so the tests can compare these colours
// exactly, without a rounding tolerance.
const Engine::Color Red(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color Green(0.0f, 1.0f, 0.0f, 1.0f);
const Engine::Color Blue(0.0f, 0.0f, 1.0f, 1.0f);

class Gradient3Test : public EffectsFixture {
protected:
    // A 100 × 20 element centred on its pivot: x -50..50, y -10..10.
    Gradient3Test() {
        object = Element("Bar");
        auto* rect = Engine::RectTransform::Of(object);
        rect->setSizeDelta(Engine::Vector2(100.0f, 20.0f));
        image = ImageOn(object);
        effect = object->AddComponent<Gradient3>();
        Engine::Gradient g;
        // Colour keys pair a colour with its time, and alpha keys an alpha with its time. The
        // alpha keys sit at 0 and 1, where colour keys already stand, so by default they add no
        // band of their own.
        g.SetKeys({{Red, 0.0f}, {Green, 0.5f}, {Blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        effect->setEffectGradient(g);
    }
    // Call this again after each setter: the effect's changes show in the mesh built after them,
    // not in one read earlier.
    const Engine::VertexHelper& Mesh() { return image->mesh(); }
    static std::vector<int> Triangles(const Engine::VertexHelper& m) { return m.indices(); }

    Engine::SceneObject* object = nullptr;
    Engine::Image* image = nullptr;
    Gradient3* effect = nullptr;
};

TEST_F(Gradient3Test, GeneratedHorizontalBandsTheRectangleAtEveryKey) {
    effect->setGradientType(Gradient3::Type::GeneratedHorizontal);
    const auto& m = Mesh();
    ASSERT_EQ(m.currentVertCount(), 6);
    // Three keys make two bands of two triangles each. The indices run in strip order, so
    // neighbouring bands share the two vertices of the key between them.
    EXPECT_EQ(Triangles(m), (std::vector<int>{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
    const float xs[] = {-50.0f, 0.0f, 50.0f};
    const float us[] = {0.0f, 0.5f, 1.0f};
    const Engine::Color32 colours[] = {Engine::Color32(Red), Engine::Color32(Green), Engine::Color32(Blue)};
    for (int k = 0; k < 3; ++k) {
        for (int s = 0; s < 2; ++s) {
            // Each key k owns vertices 2k and 2k + 1, the bottom one first. The green key at 0.5
            // is k = 1, so it owns vertices 2 and 3, both at x = 0.
            const Engine::UIVertex& v = m.vertices()[static_cast<std::size_t>(2 * k + s)];
            EXPECT_FLOAT_EQ(v.position.x, xs[k]) << k;
            EXPECT_FLOAT_EQ(v.position.y, s == 0 ? -10.0f : 10.0f);
            EXPECT_FLOAT_EQ(v.uv0.x, us[k]);
            EXPECT_FLOAT_EQ(v.uv0.y, static_cast<float>(s));
            EXPECT_EQ(v.color, colours[k]);
        }
    }
}

TEST_F(Gradient3Test, GeneratedEntriesForLoneAlphaKeysAndMissingEnds) {
    Engine::Gradient g = effect->effectGradient();
    // The alpha key at 0.25 has no colour key beside it, so it must add an entry of its own: the
    // merged times are 0, 0.25, 0.5 and 1, two vertices each, 8 in all.
    g.setAlphaKeys({{1.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}});
    effect->setEffectGradient(g);
    effect->setGradientType(Gradient3::Type::GeneratedHorizontal);
    {
        const auto& m = Mesh();
        ASSERT_EQ(m.currentVertCount(), 8);
        // The second entry starts at vertex 2, at x = -50 + 0.25 × 100 = -25. An entry appended
        // after the colour keys instead of sorted in would not land here.
        EXPECT_FLOAT_EQ(m.vertices()[2].position.x, -25.0f) << "sorted second";
        EXPECT_EQ(m.vertices()[2].color, Engine::Color32(effect->effectGradient().Evaluate(0.25f)));
    }

    Engine::Gradient inner;
    // Colour and alpha keys share the times 0.2 and 0.8, so each pair counts once. With the ends
    // added, the entries are 0, 0.2, 0.8 and 1, which again makes 8 vertices.
    inner.SetKeys({{Red, 0.2f}, {Blue, 0.8f}}, {{1.0f, 0.2f}, {1.0f, 0.8f}});
    effect->setEffectGradient(inner);
    effect->setGradientType(Gradient3::Type::GeneratedVertical);
    const auto& m = Mesh();
    ASSERT_EQ(m.currentVertCount(), 8) << "end entries at 0 and 1";
    // For the vertical type the entries climb along y, so the first pair lies on the bottom edge
    // and the last pair on the top edge.
    EXPECT_FLOAT_EQ(m.vertices()[0].position.y, -10.0f);
    EXPECT_FLOAT_EQ(m.vertices()[0].position.x, -50.0f);
    EXPECT_FLOAT_EQ(m.vertices()[7].position.y, 10.0f);
    EXPECT_EQ(m.vertices()[0].color, Engine::Color32(Red)) << "the first key's colour";
    EXPECT_EQ(m.vertices()[7].color, Engine::Color32(Blue));
}

TEST_F(Gradient3Test, RadialAndDiamondFans) {
    effect->setGradientType(Gradient3::Type::Radial);
    {
        const auto& m = Mesh();
        // The rim takes vertices 0 to 63 and the centre comes last, at index 64; each rim vertex
        // accounts for one triangle.
        ASSERT_EQ(m.currentVertCount(), 65);
        EXPECT_EQ(m.currentIndexCount(), 64 * 3);
        EXPECT_EQ(m.vertices()[64].color, Engine::Color32(Red)) << "the centre takes the colour at 0";
        EXPECT_EQ(m.vertices()[0].color, Engine::Color32(Blue)) << "the rim on the x axis the colour at 1";
    }
    effect->setGradientType(Gradient3::Type::Diamond);
    const auto& m = Mesh();
    // The rectangle arrives as two separate triangles, hence six vertices with its shared corners
    // repeated, and each of the six gives one triangle with the centre.
    EXPECT_EQ(m.currentVertCount(), 7) << "six stream vertices and a centre";
    EXPECT_EQ(m.currentIndexCount(), 6 * 3);
}

TEST_F(Gradient3Test, FlatMeshGetsFiniteColours) {
    // With no width or height, a vertex has no relative position to look up in the gradient. The
    // expected result is the colour at 0 instead of a value from a division by zero.
    Engine::RectTransform::Of(object)->setSizeDelta(Engine::Vector2(0.0f, 0.0f));
    for (auto type : {Gradient3::Type::Radial, Gradient3::Type::Diamond, Gradient3::Type::Horizontal}) {
        effect->setGradientType(type);
        for (const Engine::UIVertex& v : Mesh().vertices()) {
            EXPECT_EQ(v.color, Engine::Color32(Red)) << "the colour at 0: " << static_cast<int>(type);
        }
    }
}

TEST_F(Gradient3Test, BlendsOverTheGraphicsOwnColour) {
    image->setColor(Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    Engine::Gradient g;
    // Both keys carry the same colour, so vertex 0 shows the blend alone, wherever it lies along
    // the gradient.
    g.SetKeys({{Engine::Color(0.8f, 0.2f, 0.0f, 1.0f), 0.0f}, {Engine::Color(0.8f, 0.2f, 0.0f, 1.0f), 1.0f}},
              {{1.0f, 0.0f}, {1.0f, 1.0f}});
    effect->setEffectGradient(g);
    struct Row {
        Gradient3::Blend blend;
        Engine::Color32 expected;
    };
    // The image's 0.5 is 128 as a byte. Add gives 204 + 128, capped at 255, for red, about 179 for
    // green and 128 for blue; Multiply gives 204 × 128 / 255, about 102, for red and about 26 for
    // green.
    const Row rows[] = {
        {Gradient3::Blend::Override, Engine::Color32(Engine::Color(0.8f, 0.2f, 0.0f, 1.0f))},
        {Gradient3::Blend::Add,
         Engine::Color32(255, Engine::Color32(Engine::Color(0.7f, 0.7f, 0.5f, 1.0f)).g, 128, 255)},
        {Gradient3::Blend::Multiply,
         Engine::Color32(Engine::Color(0.8f * 128 / 255.0f, 0.2f * 128 / 255.0f, 0.0f, 1.0f))},
    };
    for (const Row& row : rows) {
        effect->setBlendMode(row.blend);
        const Engine::Color32 c = Mesh().vertices()[0].color;
        // One step of tolerance allows for rounding to bytes at different points of the sum; alpha
        // is 1 on both sides and must come out exact.
        EXPECT_NEAR(c.r, row.expected.r, 1) << static_cast<int>(row.blend);
        EXPECT_NEAR(c.g, row.expected.g, 1) << static_cast<int>(row.blend);
        EXPECT_NEAR(c.b, row.expected.b, 1) << static_cast<int>(row.blend);
        EXPECT_EQ(c.a, 255);
    }
}

TEST_F(Gradient3Test, HorizontalShiftsByTheOffset) {
    // The image is left at its default white, so multiplying returns the gradient's own colour and
    // the shift can be read directly.
    effect->setBlendMode(Gradient3::Blend::Multiply);
    effect->setOffset(0.5f);
    const auto& m = Mesh();
    ASSERT_EQ(m.currentVertCount(), 4);
    // The offset is subtracted from the position: 0 - 0.5 falls below the range and is held at the
    // red key, while 1 - 0.5 lands on the green one.
    EXPECT_EQ(m.vertices()[0].color, Engine::Color32(Red)) << "left edge: the colour at -0.5, clamped";
    EXPECT_EQ(m.vertices()[2].color, Engine::Color32(Green)) << "right edge: the colour at 0.5";
}

TEST_F(Gradient3Test, SettersMarkDirtyAndUnknownTypesLeaveTheMeshAlone) {
    (void)Mesh();
    // Building the mesh first clears the dirty mark, so the mark seen next can only come from this
    // setter.
    effect->setOffset(effect->offset());
    EXPECT_TRUE(image->verticesDirty()) << "the same value still marks the mesh";
    (void)Mesh();
    effect->setBlendMode(effect->blendMode());
    EXPECT_TRUE(image->verticesDirty());

    // Declared before the subscription, the list is also destroyed after it, so the handler's
    // reference stays valid for as long as the subscription lives.
    std::vector<std::string> errors;
    auto subscription = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    // The value 9 names no gradient type. The image must keep its plain white quad of four
    // vertices, and setting the type and building the mesh must together log one error, not more.
    effect->setGradientType(static_cast<Gradient3::Type>(9));
    const auto& m = Mesh();
    EXPECT_EQ(m.currentVertCount(), 4);
    EXPECT_EQ(m.vertices()[0].color, Engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(errors, (std::vector<std::string>{"Unhandled gradient type '9'"}));
}

} // namespace
