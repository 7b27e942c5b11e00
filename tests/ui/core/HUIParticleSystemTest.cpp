// The canvas particle graphic: how it takes over its particle system and
// the quad it makes of each particle.
#include "ui/core/HUIParticleSystem.h"

#include "EffectsFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/VertexHelper.h"
#include "engine/vfx/ParticleSystem.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

class HUIParticleSystemTest : public EffectsFixture {
protected:
    // One particle born at the object's origin, lifetime 2 s.
    HUIParticleSystem* Make(int maxParticles = 10, float rotation = 0.0f) {
        Engine::SceneObject* object = Element("Sparks");
        object->SetActive(false);
        system = object->AddComponent<Engine::ParticleSystem>();
        system->maxParticles = maxParticles;
        system->startLifetime = 2.0f;
        system->startSize = 10.0f;
        system->startRotation = rotation;
        system->bursts = {{0.0f, 1}};
        graphic = object->AddComponent<HUIParticleSystem>();
        object->SetActive(true);
        return graphic;
    }
    // Advancing the system by hand does not go through a frame, so the mesh is marked dirty first
    // to have it rebuilt from the current particles. The vertices are copied out and stay valid
    // after later rebuilds.
    std::vector<Engine::UIVertex> Quad() {
        graphic->SetVerticesDirty();
        const Engine::VertexHelper& built = graphic->mesh();
        std::vector<Engine::UIVertex> v(static_cast<std::size_t>(built.currentVertCount()));
        for (int i = 0; i < built.currentVertCount(); ++i)
            built.PopulateUIVertex(v[static_cast<std::size_t>(i)], i);
        return v;
    }

    Engine::ParticleSystem* system = nullptr;
    HUIParticleSystem* graphic = nullptr;
};

TEST_F(HUIParticleSystemTest, InitializingTakesTheSystemOver) {
    struct Row {
        int maxParticles;
        int kept;
    };
    // The rows stand above, at and below the limit of 14000: a larger count is cut to it, and a
    // smaller one is kept, not raised.
    for (const Row row : {Row{20000, 14000}, Row{14000, 14000}, Row{50, 50}}) {
        Make(row.maxParticles);
        EXPECT_EQ(system->maxParticles, row.kept);
    }
    // These checks look at the object made for the last row, the one with 50 particles.
    EXPECT_FALSE(system->rendererEnabled) << "drawn only by the graphic";
    EXPECT_EQ(system->scalingMode, Engine::ParticleSystem::ScalingMode::Hierarchy);
    ASSERT_NE(graphic->material(), nullptr);
    EXPECT_EQ(graphic->material()->shader(), HUIParticleSystem::FallbackShader);

    // The component is added while its object is inactive, so the search for a particle system,
    // and the switching off when there is none, happen on activation.
    Engine::SceneObject* bare = Element("Bare");
    bare->SetActive(false);
    auto* lonely = bare->AddComponent<HUIParticleSystem>();
    bare->SetActive(true);
    EXPECT_FALSE(lonely->enabled()) << "no particle system";
}

// A 4 x 2 sheet over the whole sheet with a linear frame curve: at half of
// its life a particle shows frame 4.
TEST_F(HUIParticleSystemTest, TheSheetFrameFollowsTheParticlesLife) {
    Make();
    Engine::ParticleTextureSheetAnimation& sheet = system->textureSheetAnimation;
    sheet.enabled = true;
    sheet.numTilesX = 4;
    sheet.numTilesY = 2;
    // Two keys from (0, 0) to (1, 1) with tangents of 1 make a straight line, so the curve's value
    // equals the share of life spent.
    sheet.frameOverTimeCurve = Engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    // Make already initialized the graphic while the sheet was still off, so it has to initialize
    // again to count the 4 × 2 tiles.
    ASSERT_TRUE(graphic->Initialize());
    EXPECT_EQ(graphic->textureSheetAnimationFrames(), 8);
    system->Play();
    // The first step only brings the particle to life; the second ages it to about 1 s of its 2 s.
    system->Advance(0.001f); // the burst
    system->Advance(1.0f);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(system->particles()[0].age, 1.0f, 0.002f);
    const auto quad = Quad();
    ASSERT_EQ(quad.size(), 4u);
    // Half of 8 frames is frame 4, which is column 4 % 4 = 0 and row 4 / 4 = 1. Each tile is 0.25
    // wide and 0.5 high, so u runs from 0 to 0.25 and v from 0.5 to 1.
    const Engine::Vector4 expected[] = {{0, 0.5f, 0, 0}, {0, 1, 0, 0}, {0.25f, 1, 0, 0}, {0.25f, 0.5f, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].uv0.x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(quad[i].uv0.y, expected[i].y, 1e-5f) << i;
    }
}

TEST_F(HUIParticleSystemTest, CornersFollowTheParticlesRotation) {
    struct Row {
        float rotation;
        Engine::Vector2 corners[4];
    };
    const float s = 5.0f;
    // A square turned by 90 degrees covers the same area, so only the order of its corners shows
    // the turn. Positive angles turn clockwise: the first corner goes from (-5, -5) to (-5, 5).
    const Row rows[] = {
        {0.0f, {{-s, -s}, {-s, s}, {s, s}, {s, -s}}},
        {90.0f, {{-s, s}, {s, s}, {s, -s}, {-s, -s}}},
    };
    for (const Row& row : rows) {
        Make(10, row.rotation);
        system->Play();
        system->Advance(0.1f);
        const auto quad = Quad();
        ASSERT_EQ(quad.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad[i].position.x, row.corners[i].x, 1e-4f) << row.rotation << " " << i;
            EXPECT_NEAR(quad[i].position.y, row.corners[i].y, 1e-4f) << row.rotation << " " << i;
        }
    }
}

TEST_F(HUIParticleSystemTest, AnotherMaterialInitializesAgainOnTheNextFrame) {
    Make();
    auto other = std::make_shared<Engine::Material>("UI/Particles/Alpha", "Other");
    // Raised behind the graphic's back, this count shows whether the system is taken over again:
    // only another initialization brings it down to 14000.
    system->maxParticles = 30000;
    graphic->setMaterial(other);
    // The setter alone does not switch the material in use; the change waits for the next frame,
    // here one of zero length.
    EXPECT_NE(graphic->currentMaterial(), other);
    Frame(0.0);
    EXPECT_EQ(graphic->currentMaterial(), other);
    EXPECT_EQ(system->maxParticles, 14000) << "the system taken again";
}

} // namespace
