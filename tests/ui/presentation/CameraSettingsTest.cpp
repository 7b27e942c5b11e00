// A rendered image's camera record: the field of view kept for narrow
// targets and its cache, the fresh and default records, what the copy for
// an animation takes, the record put on a real camera, and the animation
// stepped by the frames of a real runtime; the packed sprite's rectangle
// its material is told.
#include "ui/presentation/CameraSettings.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/CameraSettingsAnimation.h"
#include "ui/presentation/PackedSpriteHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

using namespace Vellgate::UI::Presentation;
using Engine::CameraClearFlags;
using Engine::Color;
using Engine::Vector3;

namespace {

TEST(CameraSettingsTest, ANarrowTargetKeepsTheReferenceWidthAndTheAnswerIsCachedUntilTheFieldChanges) {
    // Degrees in one radian: dividing an angle by it gives radians for tan, multiplying turns the
    // result of atan back into degrees.
    const float degrees = 180.0f / std::numbers::pi_v<float>;
    // The first row has aspect 0.5, below the reference 0.56239015. Half of 35 is 17.5 degrees
    // with tangent 0.3153; times 1.1248 that is 0.3546, whose angle is 19.53 degrees, so the full
    // field is 39.05. The wide target, at aspect 2, keeps its 35 degrees.
    const struct {
        float width, height, expected;
    } rows[] = {
        {100.0f, 200.0f, 2.0f * std::atan(std::tan(17.5f / degrees) * 0.56239015f / 0.5f) * degrees},
        {200.0f, 100.0f, 35.0f},
        {56.239015f, 100.0f, 35.0f}, // the reference aspect itself
        {1.0f, 0.0f, 35.0f},         // no height: nothing to adjust to
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        // A new record for each row, so no answer cached for an earlier size can stand in for this
        // one.
        CameraSettings settings;
        EXPECT_NEAR(settings.GetAdjustedFieldOfView(row.width, row.height), row.expected, 1e-3f);
    }
    // Pins the formula of the table to a plain number, which the rest of the tests then use as
    // their expected value.
    EXPECT_NEAR(rows[0].expected, 39.05f, 0.01f);

    // Needed only from here on: the rows above work on bare numbers, while the target below is a
    // scene object.
    Engine::Runtime runtime;
    auto* target = Engine::RectTransform::Of(Engine::RectTransform::Create("Target"));
    // The same 100 by 200 as the first row, so the overload that takes a rectangle must give the
    // same 39.05.
    target->setSizeDelta({100.0f, 200.0f});
    CameraSettings settings;
    EXPECT_NEAR(settings.GetAdjustedFieldOfView(*target), 39.05f, 0.01f);
    // The size stays as it is and only the field changes. Half is now 20 degrees, tangent 0.3640,
    // times 1.1248 gives 0.4094 and a full field of about 44.5; a stale cache would still say
    // 39.05.
    settings.fieldOfView = 40.0f;
    const float wider = settings.GetAdjustedFieldOfView(*target);
    EXPECT_GT(wider, 44.0f) << "a changed field is computed anew";
    EXPECT_EQ(settings.GetAdjustedFieldOfView(*target), wider) << "and then answered from the cache";
}

TEST(CameraSettingsTest, AFreshRecordClearsDepthOnlyTheDefaultOneSolidTransparentBlackAndTheCopyKeepsNoFlag) {
    // Among the fields compared here the two records differ in the clear flags alone, so the
    // shared values are checked in one loop.
    const CameraSettings fresh;
    const CameraSettings byDefault = CameraSettings::GetDefault();
    EXPECT_EQ(fresh.clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(byDefault.clearFlags, CameraClearFlags::SolidColor);
    for (const CameraSettings* s : {&fresh, &byDefault}) {
        EXPECT_EQ((std::tuple{s->nearClipPlane, s->farClipPlane, s->fieldOfView, s->backgroundColor}),
                  (std::tuple{0.1f, 15.0f, 35.0f, Color(0, 0, 0, 0)}));
        EXPECT_FALSE(s->adjustFieldOfViewFromScreenAspect);
    }

    // Each field set here differs from its default, so a value that the copy or the reset treats
    // wrongly stands out.
    CameraSettings designed;
    designed.adjustFieldOfViewFromScreenAspect = true;
    designed.fieldOfView = 50.0f;
    designed.clearFlags = CameraClearFlags::Nothing;
    designed._cameraTransformSetup.position = Vector3(1, 2, 3);
    // The copy takes the field of view, the clear flags and the placement but leaves the aspect
    // flag false, although the source has it on.
    const CameraSettings copy = CameraSettings::CopyOf(designed);
    EXPECT_EQ((std::tuple{copy.fieldOfView, copy.clearFlags, copy._cameraTransformSetup.position}),
              (std::tuple{50.0f, CameraClearFlags::Nothing, Vector3(1, 2, 3)}));
    EXPECT_FALSE(copy.adjustFieldOfViewFromScreenAspect);
    // The reset is the mirror image of the copy: the placement goes back to zero while the aspect
    // flag survives. The copy was checked before this, so the reset can't blur that result.
    designed.ResetToDefault();
    EXPECT_TRUE(designed.adjustFieldOfViewFromScreenAspect) << "a reset keeps the aspect flag";
    EXPECT_EQ(designed._cameraTransformSetup.position, Vector3(0.0f));
}

TEST(CameraSettingsTest, TheRecordGoesOnTheCameraWithTheAdjustedFieldAndItsPlacement) {
    Engine::Runtime runtime;
    auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto* target = Engine::RectTransform::Of(Engine::RectTransform::Create("Target"));
    target->setSizeDelta({100.0f, 200.0f});
    CameraSettings settings = CameraSettings::GetDefault();
    // With the flag on, the field that reaches the camera is not the record's 35 but the one
    // adjusted to the target's aspect.
    settings.adjustFieldOfViewFromScreenAspect = true;
    // Away from the default 15, so the camera's far plane shows that the value came from this
    // record.
    settings.farClipPlane = 40.0f;
    settings._cameraTransformSetup.position = Vector3(0, 1, -5);
    // The target supplies only the shape for the field of view; planes, colour, clear flags and
    // placement come from the record.
    settings.ApplySettingsToCamera(*camera, target);
    EXPECT_EQ(
        (std::tuple{camera->clearFlags(), camera->nearClipPlane(), camera->farClipPlane(), camera->backgroundColor()}),
        (std::tuple{CameraClearFlags::SolidColor, 0.1f, 40.0f, Color(0, 0, 0, 0)}));
    EXPECT_NEAR(camera->fieldOfView(), 39.05f, 0.01f);
    EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 1, -5));
}

TEST(CameraSettingsTest, TheAnimationStepsEachFrameClampsItsCurveAndAZeroDurationEndsInTheFirstStep) {
    Engine::Runtime runtime;
    CameraSettings from, to;
    from.fieldOfView = 30.0f;
    to.fieldOfView = 50.0f;
    to._cameraTransformSetup.rotation = Vector3(0, 90, 0);
    // Set only on the end record. The animated record must keep its own 15, which shows that the
    // far plane is left out of the blend.
    to.farClipPlane = 99.0f;
    // The curve ends at 1.3. Unclamped, the field would finish at 30 + 1.3 * 20 = 56 degrees;
    // clamped to 1 it stops at 50.
    Engine::AnimationCurve overshoot;
    overshoot.AddKey(0.0f, 0.0f);
    overshoot.AddKey(1.0f, 1.3f);

    // The zero and negative durations run no frames at all, so the end values must be in place
    // when Animate returns. The third row runs 120 frames, two seconds at 60 a second, for an
    // animation of one second.
    const struct {
        float duration;
        const Engine::AnimationCurve* curve;
        int frames;
        float fieldOfView;
    } rows[] = {{0.0f, nullptr, 0, 50.0f}, {-1.0f, nullptr, 0, 50.0f}, {1.0f, &overshoot, 120, 50.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.duration);
        // Declared before the animation, which goes on writing to it after Animate has returned.
        // Locals are destroyed in reverse order, so the record outlives its writer.
        CameraSettings image;
        CameraSettingsAnimation animation;
        animation.Animate(image, from, to, row.duration, row.curve, false);
        runtime.RunFrames(row.frames);
        EXPECT_EQ(image.fieldOfView, row.fieldOfView) << "at the end record, not beyond it";
        EXPECT_EQ(image._cameraTransformSetup.rotation, Vector3(0, 90, 0));
        EXPECT_EQ(image.farClipPlane, 15.0f) << "planes are not animated";
    }

    CameraSettings image;
    // Outside the range from 30 to 50, so a run that wrongly began at the record's own value would
    // still be far above 40 after ten frames.
    image.fieldOfView = 70.0f;
    CameraSettingsAnimation animation;
    animation.Animate(image, from, to, 1.0f, nullptr, false);
    // A sixth of the one-second run at 60 frames a second; a straight blend would be near 33.3
    // degrees.
    runtime.RunFrames(10);
    EXPECT_GT(image.fieldOfView, 30.0f);
    EXPECT_LT(image.fieldOfView, 40.0f) << "from the given start, not where the record was";
    const float reached = image.fieldOfView;
    // The last argument makes the record's present state the start in place of the given one; with
    // false the field would jump back to 30. The check allows more than the reached value because
    // the first step is taken inside the call.
    animation.Animate(image, from, to, 1.0f, nullptr, true);
    EXPECT_GE(image.fieldOfView, reached) << "started again from where it is";
    animation.Stop();
    // Read after Stop, so the ten frames that follow must leave exactly this value.
    const float stopped = image.fieldOfView;
    runtime.RunFrames(10);
    EXPECT_EQ(image.fieldOfView, stopped);
}

// The sprite's normalized place in its packed texture goes on the image's
// material every frame; without a material or a texture nothing is written,
// and two images sharing one material leave the one updated last.
TEST(CameraSettingsTest, PackedSpriteHelperWritesTheSpritesNormalizedRectangleOnTheMaterialEachFrame) {
    Engine::Runtime runtime;
    // Width and height differ, so dividing a coordinate by the wrong side gives a wrong number.
    auto atlas = std::make_shared<Engine::Texture>("Atlas", 256, 128);
    auto shared = std::make_shared<Engine::Material>("UI/Default");
    // Builds an image on the shared atlas and the shared material. The helper is added last and is
    // handed nothing, so it has to find the image on its own object.
    auto image = [&](const char* name, Engine::Rect rect) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name);
        auto* graphic = object->AddComponent<Engine::Image>();
        graphic->setTexture(atlas);
        graphic->setSpriteRect(rect);
        graphic->setMaterial(shared);
        object->AddComponent<PackedSpriteHelper>();
        return graphic;
    };
    Engine::Image* first = image("First", Engine::Rect(64, 32, 64, 32));
    runtime.RunFrame();
    // The vector holds two corners, not a corner and a size: 64/256 and 32/128 give 0.25 and 0.25,
    // then (64+64)/256 and (32+32)/128 give 0.5 and 0.5.
    EXPECT_EQ(shared->GetVector(PackedSpriteHelper::rectID()), Engine::Vector4(0.25f, 0.25f, 0.5f, 0.5f));

    // Both helpers now write to one material in the same frame, and the one created later wins:
    // 128/256 = 0.5 across and 128/128 = 1 up.
    image("Second", Engine::Rect(0, 0, 128, 128));
    runtime.RunFrame();
    EXPECT_EQ(shared->GetVector(PackedSpriteHelper::rectID()), Engine::Vector4(0.0f, 0.0f, 0.5f, 1.0f))
        << "the one updated last in the frame";

    // A new material, because the shared one already has the property and could not show that
    // nothing was written.
    auto own = std::make_shared<Engine::Material>("UI/Default");
    first->setMaterial(own);
    first->setTexture(nullptr);
    runtime.RunFrame();
    EXPECT_FALSE(own->HasProperty(PackedSpriteHelper::rectID())) << "no texture: nothing written";
    first->setTexture(atlas);
    // Without a sprite rectangle the whole texture counts as the sprite, so the corners are 0, 0
    // and 1, 1.
    first->setSpriteRect(std::nullopt);
    runtime.RunFrame();
    EXPECT_EQ(own->GetVector(PackedSpriteHelper::rectID()), Engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f))
        << "a sprite filling its texture";
    // Ties the helper's id to the shader's property name; a renamed property would otherwise go
    // unnoticed by the checks above, which use the helper's own id.
    EXPECT_EQ(Engine::Shader::PropertyToID("_SpriteRect"), PackedSpriteHelper::rectID());
}

} // namespace
