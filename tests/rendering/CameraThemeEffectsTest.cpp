// The three camera-theme effects: fog globals, the skyline gradient and
// colour grading.
#include "RenderingTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/ColorCorrectionEffect.h"
#include "rendering/FogEffect.h"
#include "rendering/GeneratedLookup.h"
#include "rendering/SkylineEffect.h"

using namespace Vellgate::Rendering;
using Engine::Shader;

namespace {

// Sets only the two distances and leaves the other fog fields at their defaults, which the
// distance tests do not look at.
FogSettings Fog(float start, float end) {
    FogSettings fog;
    fog.fogStart = start;
    fog.fogEnd = end;
    return fog;
}

using ThemeEffectsTest = Testing::WorldLookTest;

} // namespace

// In the first case the end is 50 past the limit. It is cut to 100 and the start moves back by
// half of that, from 50 to 25, so the fog still builds up over a fair distance.
TEST_F(ThemeEffectsTest, FogPastItsLimitEndsThereAndItsStartMovesHalfAsFar) {
    struct Case {
        const char* name;
        bool limited;
        float start, end, writtenStart, writtenEnd;
    };
    const Case cases[] = {
        {"50..150 limited to 100", true, 50.0f, 150.0f, 25.0f, 100.0f},
        {"50..90 within the limit", true, 50.0f, 90.0f, 50.0f, 90.0f},
        {"limit off", false, 50.0f, 150.0f, 50.0f, 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh effect for every row, so a limit set by one row cannot carry over to the next.
        // The globals are shared, but each row writes both before reading them.
        FogEffect fog;
        // The limit is set first because it is worked into the distances when the settings are
        // applied.
        fog.LimitFogDistance(c.limited, 100.0f);
        fog.ApplyEffectSettings(Fog(c.start, c.end));
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(FogEffect::DistanceFogStartId()), c.writtenStart);
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(FogEffect::DistanceFogEndId()), c.writtenEnd);
    }
}

TEST_F(ThemeEffectsTest, BlendsAreLinearAndClampedToTheTarget) {
    FogEffect fog;
    FogSettings black = Fog(10.0f, 100.0f), white = Fog(30.0f, 300.0f);
    black.fogColor = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    white.fogColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // At 0.5 each figure is the mean of the two, so the end is (100 + 300) / 2 = 200.
    fog.ApplyEffectSettings(fog.Blend(black, white, 0.5f));
    EXPECT_FLOAT_EQ(Shader::GetGlobalColor(FogEffect::FogColorId()).r, 0.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(FogEffect::DistanceFogEndId()), 200.0f);
    // A fraction of 1.5 counts as 1. Without the clamp the start would run on to 40 instead of
    // stopping at 30.
    fog.ApplyEffectSettings(fog.Blend(black, white, 1.5f));
    EXPECT_FLOAT_EQ(Shader::GetGlobalColor(FogEffect::FogColorId()).g, 1.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(FogEffect::DistanceFogStartId()), 30.0f);
}

TEST_F(ThemeEffectsTest, TheSkylineGradientKeepsTheBackgroundsOtherProperties) {
    auto* background = Engine::SceneObject::Create("Background")->AddComponent<Engine::MeshRenderer>();
    const int other = Shader::PropertyToID("_Stars");
    Engine::MaterialPropertyBlock block;
    // A property the effect knows nothing about, put on the renderer beforehand. Setting a block
    // replaces the old one, so the effect has to start from the existing block and add to it, or
    // this value would be lost.
    block.SetFloat(other, 4.0f);
    background->SetPropertyBlock(block);
    SkylineEffect skyline(background);
    SkylineSettings settings;
    settings.topColor = Engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    settings.gradientTop = 0.75f;
    skyline.ApplyEffectSettings(settings);
    EXPECT_FLOAT_EQ(background->propertyBlock().GetFloat(other), 4.0f);
    EXPECT_FLOAT_EQ(background->propertyBlock().GetColor(Shader::PropertyToID("_GradientATop")).b, 0.6f);
    EXPECT_FLOAT_EQ(background->propertyBlock().GetFloat(Shader::PropertyToID("_GradientTop")), 0.75f);
}

TEST_F(ThemeEffectsTest, ColourGradingNeedsALookupAndTheQualitysPermission) {
    auto* grading = Engine::SceneObject::Create("Main")->AddComponent<ColorCorrectionComponent>();
    ColorCorrectionEffect effect(grading);
    const Engine::Texture oldLut("Old", 16, 16), newLut("New", 16, 16);

    // Empty settings hold no lookup, so there is nothing to grade with and the component is
    // switched off.
    effect.ApplyEffectSettings({});
    EXPECT_FALSE(grading->enabled());

    effect.ApplyEffectSettings({&newLut, nullptr, 0.0f}); // only a target: both lookups are it
    EXPECT_EQ(grading->lookupTexture, &newLut);
    EXPECT_EQ(grading->blendTexture, &newLut);
    EXPECT_TRUE(grading->enabled());

    // A blend that reached 1 shows the new target fully.
    effect.ApplyEffectSettings(effect.Blend({&oldLut, nullptr, 0.0f}, {&newLut, nullptr, 0.0f}, 1.0f));
    // The finished blend still names both textures: the old one as the base and the new one as the
    // target, with an amount of 1. It is not folded into a single lookup.
    EXPECT_EQ(grading->lookupTexture, &oldLut);
    EXPECT_EQ(grading->blendTexture, &newLut);
    EXPECT_FLOAT_EQ(grading->blendAmount, 1.0f);

    effect.SetEffectActive(false); // low quality keeps grading off on later applications
    EXPECT_FALSE(grading->enabled());
    // The settings hold a valid lookup, which alone would switch the component on. The withdrawn
    // permission has to win over it.
    effect.ApplyEffectSettings({&newLut, nullptr, 0.0f});
    EXPECT_FALSE(grading->enabled());
    // Giving the permission back is enough to switch grading on, without applying the settings
    // again, because the lookup from the last application is still in place.
    effect.SetEffectActive(true);
    EXPECT_TRUE(grading->enabled());

    // A null component is accepted, and applying settings to it does nothing.
    ColorCorrectionEffect withoutComponent(nullptr);
    withoutComponent.ApplyEffectSettings({&newLut, nullptr, 0.0f}); // nothing to do, nothing breaks
}

TEST_F(ThemeEffectsTest, AGeneratedLookupMapsBySaturationContrastAndTint) {
    GeneratedLookup lookup("Underground");
    const Engine::Color c(0.8f, 0.4f, 0.2f, 1.0f);
    for (float channel : {lookup.Map(c).r - c.r, lookup.Map(c).g - c.g, lookup.Map(c).b - c.b})
        EXPECT_NEAR(channel, 0.0f, 1e-6f); // neutral numbers leave colours alone
    // With no saturation all channels collapse to the weighted brightness: 0.2392 + 0.2348 +
    // 0.0228 = 0.4968.
    lookup._saturation = 0.0f;
    const float grey = 0.299f * 0.8f + 0.587f * 0.4f + 0.114f * 0.2f;
    EXPECT_NEAR(lookup.Map(c).g, grey, 1e-5f);
    // Back to neutral, so that the next figures show contrast and tint alone.
    lookup._saturation = 1.0f;
    lookup._contrast = 2.0f;
    lookup._tint = {1.0f, 1.0f, 0.5f};
    EXPECT_NEAR(lookup.Map(c).r, 1.0f, 1e-5f); // (0.8 - 0.5) x 2 + 0.5, clamped
    // Contrast takes blue to (0.2 - 0.5) x 2 + 0.5 = -0.1, which is clamped to 0, and a tint of
    // 0.5 leaves 0 as it is.
    EXPECT_NEAR(lookup.Map(c).b, 0.0f, 1e-5f);
    const Engine::Texture* strip = lookup.texture();
    // Ends the test on a null texture, because the following lines read through the pointer.
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width(), 256);
    EXPECT_EQ(strip->height(), 16);
    EXPECT_EQ(lookup.texture(), strip); // made once
}
