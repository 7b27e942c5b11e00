// The hand-made effects as recorded state: the ghost trail's spacing and
// shared pose, the matcap blender's pulse and fades, the headlight warning's
// distances and sound, the full-screen quad and the rotor light.
#include "core/app/RoutineUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/IMovingObstacleContext.h"
#include "interactables/IObstacleSound.h"
#include "interactables/MovingObstacleServices.h"
#include "rendering/CharacterTrail.h"
#include "rendering/CharacterTrailObject.h"
#include "rendering/FlashWarning.h"
#include "rendering/FullScreenQuad.h"
#include "rendering/MatcapBlender.h"
#include "rendering/RenderingTypes.h"
#include "rendering/RotorLightEffect.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Rendering;
using Engine::SceneObject;
using Engine::Vector3;

// Sets up the shared ground for all effects: a runtime whose replayed clock steps by 0.1 seconds,
// and a separate game time, gameSeconds, that VFX reads through a function. Calling RunFrames
// directly leaves the game time standing; Frames moves both.
class CustomEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{0.1}));
        VFX::InitializeType([this] { return gameSeconds; });
    }
    // The runtime goes first, so the scene's components are gone before the type-wide state they
    // use is cleared. That state outlives a test, and the VFX function holds this fixture, so
    // leaving it set would hand the next test a dangling pointer.
    void TearDown() override {
        runtime.reset();
        VFX::ResetTypeForTests();
        CharacterTrail::InitializeType({});
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Screen::ResetForTests();
        Engine::Time::Reset();
    }
    // Frames of 0.1 game seconds.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Game time moves before the frame runs, so the frame already sees the new time.
            gameSeconds += 0.1;
            runtime->RunFrames(1);
        }
    }

    // Builds a ghost template and a one-triangle body, and fills in the trail while its model is
    // inactive, so that activation finds the fields set. The trail starts at z 0, which makes the
    // later position the gap to fill. The body member is overwritten on each call and so refers to
    // the latest trail.
    CharacterTrail* Trail(float interval, int maxObjects = 5) {
        Engine::SceneObject* ghost = Engine::SceneManager::active()->CreateTemplate("Ghost");
        auto* ghostObject = ghost->AddComponent<CharacterTrailObject>();
        ghostObject->_bodyFilter =
            SceneObject::Create("Body", ghost->transform())->AddComponent<Engine::MeshRenderer>();
        SceneObject* model = SceneObject::Create("Model");
        model->SetActive(false);
        body = model->AddComponent<Engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<Engine::Mesh>("Body");
        mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
        mesh->SetTriangles({0, 1, 2});
        body->setMesh(mesh);
        auto* trail = model->AddComponent<CharacterTrail>();
        trail->_interval = interval;
        trail->_maxObjects = maxObjects;
        trail->_bodyRenderer = body;
        trail->_trailTemplate = ghost;
        model->SetActive(true);
        return trail;
    }
    // Collects the z of the ghosts now showing, skipping the hidden ones that stay in the trail's
    // list. Sorting makes the result independent of the order in which ghosts were handed out.
    std::vector<float> ActiveGhostZ(const CharacterTrail& trail) const {
        std::vector<float> z;
        for (const CharacterTrailObject* g : trail.ghosts())
            if (g->sceneObject()->activeSelf()) z.push_back(g->transform()->position().z);
        std::sort(z.begin(), z.end());
        return z;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    double gameSeconds = 0.0;
    Engine::SkinnedMeshRenderer* body = nullptr;
};

TEST_F(CustomEffectsTest, AFrameOfHalfAUnitLeavesFiveGhostsDenserTowardTheRunnerSharingOnePose) {
    CharacterTrail* trail = Trail(0.2f);
    trail->transform()->setPosition({0, 0, 0.5f});
    runtime->RunFrames(1);
    const std::vector<float> z = ActiveGhostZ(*trail);
    // Each ghost covers a fifth of what is left of the gap: 0.2 of 0.5 gives 0.1, 0.2 of the
    // remaining 0.4 gives 0.18, then 0.244, 0.2952 and 0.33616. The steps shrink, so the ghosts
    // crowd toward the runner.
    const std::vector<float> expected{0.1f, 0.18f, 0.244f, 0.2952f, 0.33616f};
    ASSERT_EQ(z.size(), expected.size());
    for (std::size_t i = 0; i < z.size(); ++i)
        EXPECT_NEAR(z[i], expected[i], 1e-5f);
    // The trail remembers where the last ghost was put, not where the runner stands, so the gap
    // left over from 0.33616 to 0.5 is still there for later frames.
    EXPECT_NEAR(trail->lastSpawnPosition().z, 0.33616f, 1e-5f);
    EXPECT_EQ(body->bakeCount(), 1);
    // The skinned body is baked once for the frame and the mesh is shared. A set of pointers shows
    // it: a ghost with its own copy, or with no mesh at all, would make the count larger than one.
    std::set<const Engine::Mesh*> poses;
    for (const CharacterTrailObject* g : trail->ghosts())
        poses.insert(g->_bodyFilter->mesh().get());
    EXPECT_EQ(poses.size(), 1u);

    // A world shift carries the last ghost's place with it.
    trail->OnWorldReset({0, 0, -100});
    EXPECT_NEAR(trail->lastSpawnPosition().z, -99.66384f, 1e-3f);
    // Disabled: every ghost hides at once.
    trail->setEnabled(false);
    EXPECT_TRUE(ActiveGhostZ(*trail).empty());
}

TEST_F(CustomEffectsTest, StepsOutsideTheirRangeAreClampedAndAFrameSpawnsAtMostMaxObjects) {
    CharacterTrail* wide = Trail(2.0f);
    wide->transform()->setPosition({0, 0, 5});
    runtime->RunFrames(1);
    EXPECT_EQ(ActiveGhostZ(*wide).size(), 1u) << "a step of 2 is clamped to 1: one ghost closes the gap";
    EXPECT_NEAR(wide->lastSpawnPosition().z, 5.0f, 1e-5f);

    CharacterTrail* fine = Trail(0.01f, 5);
    // A step this small would need far more than five ghosts to close the gap, so it is the limit
    // on objects that ends the spawning here.
    fine->transform()->setPosition({0, 0, 0.5f});
    runtime->RunFrames(1);
    EXPECT_EQ(ActiveGhostZ(*fine).size(), 5u);
    // The second call to Trail replaced body, so this counts the bakes of the fine trail alone.
    EXPECT_EQ(body->bakeCount(), 1);
}

TEST_F(CustomEffectsTest, GhostsFadeOverTheirLifetimeShortenedBySpeed) {
    // The speed function must be set before the ghosts spawn. At speed 2 the lifetime of 0.4
    // becomes 0.4 / 2 = 0.2 seconds, so the three frames further down, 0.3 seconds in all, outlast
    // every ghost.
    CharacterTrail::InitializeType([] { return 2.0f; });
    CharacterTrail* trail = Trail(0.2f);
    trail->_lifetime = 0.4f;
    trail->transform()->setPosition({0, 0, 0.3f});
    Frames(1);
    ASSERT_FALSE(ActiveGhostZ(*trail).empty());
    EXPECT_FLOAT_EQ(trail->ghosts()[0]->lifetime(), 0.2f);
    Frames(3);
    EXPECT_TRUE(ActiveGhostZ(*trail).empty());
}

class MatcapTest : public CustomEffectsTest {
protected:
    // Makes a renderer with its own material and a blender that draws its copy from the source
    // material. The fields are filled before activation, because that is when the blender swaps
    // the material in.
    MatcapBlender* Blender() {
        SceneObject* o = SceneObject::Create("Model");
        o->SetActive(false);
        renderer = o->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(own);
        auto* b = o->AddComponent<MatcapBlender>();
        b->_sourceMaterial = source;
        b->_targetRenderers = {renderer};
        // A straight line from 0 to 1 returns its input, so the pulse's value grows by exactly the
        // 0.1 seconds of a frame.
        b->_pulseCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        o->SetActive(true);
        return b;
    }
    std::shared_ptr<Engine::Material> own = std::make_shared<Engine::Material>("Toon", "Own");
    std::shared_ptr<Engine::Material> source = std::make_shared<Engine::Material>("Toon", "Matcap");
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MatcapTest, EnablingGivesACopyWithTheKeywordAndDisablingGivesTheOwnMaterialBack) {
    MatcapBlender* b = Blender();
    ASSERT_NE(renderer->sharedMaterial(), own);
    EXPECT_TRUE(renderer->sharedMaterial()->IsKeywordEnabled("BLEND_MATCAPS"));
    // The keyword is switched on in the copy alone. Were it set on the source, everything else
    // using that material would change too.
    EXPECT_FALSE(source->IsKeywordEnabled("BLEND_MATCAPS"));
    b->SetBlend(0.25f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat(Engine::Shader::PropertyToID("_MatcapBlend")), 0.25f);
    b->setEnabled(false);
    // Compares pointers: the renderer gets back the very material it had before, not an equal copy
    // of it.
    EXPECT_EQ(renderer->sharedMaterial(), own);
}

TEST_F(MatcapTest, ASoftDisableFromHalfWithFadeTimeOneReachesZeroInHalfASecond) {
    MatcapBlender* b = Blender();
    // The fade time counts for the whole way from 1 to 0, so starting at 0.5 takes five frames of
    // 0.1 and not ten. Stretching the full second over the remaining half would leave the value at
    // 0.25 after those five frames.
    b->SetBlendValue(0.5f);
    b->SoftDisableBlend();
    Frames(3);
    EXPECT_GT(b->currentValue(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(b->currentValue(), 0.0f);
    // The blend itself has to reach 0 as well. During a pulse it is mapped to begin at 0.05, and a
    // fade that ended on that floor would leave a trace of the matcap.
    EXPECT_FLOAT_EQ(b->blend(), 0.0f);

    // No fade time: done at the next frame, never a 0/0.
    b->_fadeOutTime = 0.0f;
    b->SetBlendValue(1.0f);
    b->SoftDisableBlend();
    Frames(1);
    EXPECT_FLOAT_EQ(b->currentValue(), 0.0f);
}

TEST_F(MatcapTest, ThePlayModeIsADesignerFieldByName) {
    Engine::TypeRegistry registry;
    RegisterRenderingTypes(registry);
    // The field is looked up by its name, and its type must carry the enum's names and numbers.
    // Renaming the field or renumbering a mode therefore breaks this test, as it would any data
    // that refers to them.
    const Engine::FieldInfo* field = registry.Register<MatcapBlender>().FindField("_playMode");
    ASSERT_NE(field, nullptr);
    const Engine::EnumInfo* modes = field->type().enumInfo();
    ASSERT_NE(modes, nullptr);
    ASSERT_NE(modes->FindByName("FlashOnEnable"), nullptr);
    EXPECT_EQ(modes->FindByName("FlashOnEnable")->value, 2);
    EXPECT_EQ(modes->FindByName("PulseOnEnable")->value, 1);
    EXPECT_EQ(modes->FindByName("Controlled")->value, 0);
}

TEST_F(MatcapTest, PulsingTwiceDoesNotRestartThePulse) {
    MatcapBlender* b = Blender();
    b->ToggleMatcapPulse(true);
    Frames(3);
    const float before = b->currentValue();
    // Asking for a pulse that is already running has to change nothing: the next frame adds its
    // 0.1 to the earlier value, where a restart would fall back toward zero.
    b->ToggleMatcapPulse(true);
    Frames(1);
    EXPECT_NEAR(b->currentValue(), before + 0.1f, 1e-4f);
    // The pulse's value is squeezed into the range 0.05 to 1 before it becomes the blend, so a
    // value of 0.4 gives 0.05 + 0.38 = 0.43.
    EXPECT_NEAR(b->blend(), 0.05f + 0.95f * b->currentValue(), 1e-4f);
}

// Makes the headlight's sound from its definition and counts what it is
// asked to do.
class WarningSounds final : public Vellgate::Interactables::IMovingObstacleContext {
public:
    // Passes each call on to the owner's counters, so the counts can still be read once the sound
    // is gone; the owner must outlive it. It reports that it is not playing at all times, so a
    // single Play has to come from the warning's own memory and not from asking the sound.
    class Sound final : public Vellgate::Interactables::IObstacleSound {
    public:
        explicit Sound(WarningSounds& owner) : _owner(owner) {}
        bool isPlaying() const override { return false; }
        void Play() override { ++_owner.plays; }
        void Stop() override { ++_owner.stops; }
        void SetVolume(float) override {}
        void Release() override { ++_owner.releases; }

    private:
        WarningSounds& _owner;
    };
    Engine::Transform* RunnerTransform(Vellgate::Run::Character::ICharacter*) const override { return nullptr; }
    float gameSpeed() const override { return 0.0f; }
    float gameDeltaTime() const override { return 0.0f; }
    // Records each request, so the length of definitions is the number of sounds made.
    std::unique_ptr<Vellgate::Interactables::IObstacleSound> CreateSound(const std::string& definition,
                                                                         Engine::Transform* follow) override {
        definitions.push_back(definition);
        followed = follow;
        return std::make_unique<Sound>(*this);
    }
    void AssignRandomTrainMeshes(Engine::MeshRenderer*, const std::vector<Engine::MeshRenderer*>&,
                                 Engine::MeshRenderer*) override {}
    void ShakeCamera(const Vellgate::Interactables::ObstacleCameraShake&) override {}

    std::vector<std::string> definitions;
    Engine::Transform* followed = nullptr;
    int plays = 0;
    int stops = 0;
    int releases = 0;
};

class FlashWarningTest : public CustomEffectsTest {
protected:
    // The services are set before the light goes active, since the sound is made from them during
    // this set-up. The light stands at x 0.5 and z 0, so the runner's z gives the distance and its
    // x the lane offset in the tests below.
    void SetUp() override {
        CustomEffectsTest::SetUp();
        Vellgate::Interactables::MovingObstacleServices::InitializeType([this] { return &sounds; });
        runner = SceneObject::Create("Runner")->transform();
        SceneObject* light = SceneObject::Create("Headlight");
        light->SetActive(false);
        light->transform()->setPosition({0.5f, 0, 0});
        lightRenderer = light->AddComponent<Engine::MeshRenderer>();
        beam = SceneObject::Create("Beam", light->transform());
        warning = light->AddComponent<FlashWarning>();
        warning->_warningAudio = "VehicleWarning";
        light->SetActive(true);
        warning->Init(runner);
    }
    // The base goes first here, unlike the usual order: destroying the runtime destroys the
    // warnings, which may still release their sounds, and both the services and the counters are
    // there until that is done.
    void TearDown() override {
        CustomEffectsTest::TearDown();
        Vellgate::Interactables::MovingObstacleServices::ResetTypeForTests();
    }
    WarningSounds sounds;
    Engine::Transform* runner = nullptr;
    Engine::MeshRenderer* lightRenderer = nullptr;
    SceneObject* beam = nullptr;
    FlashWarning* warning = nullptr;
};

TEST_F(FlashWarningTest, FlashesAtFourteenUnitsAndShowsItsDefaultAtSixteen) {
    EXPECT_FALSE(lightRenderer->enabled()) << "Init switches the flash off";
    // An x of 0.9 is 0.4 away from the light and still counts as its lane, so distance alone
    // decides: 16 units is too far and the light shows its default look.
    runner->setPosition({0.9f, 0, -16});
    Frames(1);
    EXPECT_FALSE(warning->flashing());
    EXPECT_TRUE(lightRenderer->enabled());
    EXPECT_TRUE(beam->activeSelf());
    runner->setPosition({0.9f, 0, -14});
    Frames(1);
    // At 14 units the flash begins with its dark half, which is why the renderer and the beam are
    // both off in the first flashing frame.
    EXPECT_TRUE(warning->flashing());
    EXPECT_FALSE(lightRenderer->enabled());
    EXPECT_FALSE(beam->activeSelf());
    // Another lane (x 1.2 against 0.5): no flash.
    warning->Init(runner);
    // Five units is well within reach, so only the offset of 0.7 holds the flash back. With the
    // 0.4 accepted above, the lane's limit lies between the two.
    runner->setPosition({1.2f, 0, -5});
    Frames(1);
    EXPECT_FALSE(warning->flashing());
}

TEST_F(FlashWarningTest, TheSoundIsMadeOnceFromItsDefinitionAndPlaysOncePerInitAcrossRepeatedCycles) {
    EXPECT_EQ(sounds.definitions, std::vector<std::string>{"VehicleWarning"});
    EXPECT_EQ(sounds.followed, warning->transform());
    runner->setPosition({0.0f, 0, -5});
    // Forty frames are 4 seconds, long enough for several flashes. The sound is tied to a flag
    // that stays set through all of them.
    for (int i = 0; i < 40; ++i)
        Frames(1);
    EXPECT_EQ(sounds.plays, 1) << "several flash cycles, one sound";
    EXPECT_TRUE(warning->hasPlayedAudio());
    // Cleanup stops the sound and disables the component but keeps the sound itself. The next Init
    // clears the flag and gets the warning running again, so the same instance plays a second
    // time.
    warning->Cleanup();
    EXPECT_EQ(sounds.stops, 1);
    EXPECT_FALSE(warning->enabled());
    warning->Init(runner);
    EXPECT_FALSE(warning->hasPlayedAudio());
    for (int i = 0; i < 40; ++i)
        Frames(1);
    EXPECT_EQ(sounds.plays, 2);
    EXPECT_EQ(sounds.definitions.size(), 1u) << "one instance for every Init";
    // The sound is released with its owner, and this is looked for after one more frame, by when
    // the object is gone.
    Engine::Object::Destroy(warning->sceneObject());
    Frames(1);
    EXPECT_EQ(sounds.releases, 1);
}

TEST_F(FlashWarningTest, TheSoundStaysSilentInAnotherLaneAndWithoutADefinition) {
    // The flash starts in the lane; the runner has left it by the second
    // flash, where the sound would come.
    runner->setPosition({0.0f, 0, -5});
    // Two frames start the flash but do not reach the point where the sound is due, so the lane is
    // checked a second time at that point and the runner is found outside it.
    Frames(2);
    EXPECT_TRUE(warning->flashing());
    runner->setPosition({1.2f, 0, -5});
    for (int i = 0; i < 10; ++i)
        Frames(1);
    EXPECT_EQ(sounds.plays, 0);
    SceneObject* quiet = SceneObject::Create("Quiet");
    auto* silent = quiet->AddComponent<FlashWarning>();
    EXPECT_FALSE(silent->warningAudioExists());
    // Still the one definition from SetUp: a warning without a definition does not ask for a sound
    // at all.
    EXPECT_EQ(sounds.definitions.size(), 1u);
    silent->Init(runner);
    runner->setPosition({0.0f, 0, -5});
    for (int i = 0; i < 10; ++i)
        Frames(1);
    // The flash works without a sound. The first light is still in the scene and may play now that
    // the runner is back in its lane, so the silent warning is asked itself instead of the shared
    // play count.
    EXPECT_TRUE(silent->flashing());
    EXPECT_FALSE(silent->hasPlayedAudio());
}

TEST_F(CustomEffectsTest, TheQuadFillsTheViewAtTheFarClipOrItsDistance) {
    Engine::Screen::Device d;
    d.width = 1600;
    d.height = 800;
    // The screen is twice as wide as high, and at 90 degrees the view is 2 * d high at distance d,
    // because the tangent of 45 degrees is 1. The quad is thus 2 * d by 4 * d.
    Engine::Screen::Configure(d);
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->setFieldOfView(90.0f);
    camera->setFarClipPlane(100.0f);
    SceneObject* holder = SceneObject::Create("Holder", cameraObject->transform());
    Engine::Transform* quad = SceneObject::Create("Quad", holder->transform())->transform();
    auto* filler = holder->AddComponent<FullScreenQuad>();
    filler->_quad = quad;
    filler->Place();
    // The quad sits just inside the far clip plane of 100, as one exactly on it could be clipped
    // away.
    EXPECT_NEAR(quad->localPosition().z, 99.99f, 1e-3f);
    EXPECT_NEAR(quad->localScale().y, 2.0f * 99.99f, 1e-2f);
    EXPECT_NEAR(quad->localScale().x, 4.0f * 99.99f, 1e-2f);
    // Without the far clip the quad uses its own distance, 10 unless set, and is sized for it: 2 *
    // 10 = 20 high.
    filler->_followFarClip = false;
    filler->Place();
    EXPECT_NEAR(quad->localPosition().z, 10.0f, 1e-4f);
    EXPECT_NEAR(quad->localScale().y, 20.0f, 1e-3f);
}

// The rotor is at the origin and the camera on its negative z side. The scale falls evenly with
// the angle between the light and the camera as seen from the rotor: 1 at 0 degrees, 0.5 at 45, 0
// at 90, and it stays 0 beyond. A cosine would give about 0.71 at 45 degrees, so the halfway check
// tells the two apart.
TEST_F(CustomEffectsTest, RotorLightsShrinkOnTheFarSideOfTheirRotor) {
    SceneObject* cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->setPosition({0, 0, -10});
    SceneObject* rotor = SceneObject::Create("Rotor");
    SceneObject* light = SceneObject::Create("Light", rotor->transform());
    auto* effect = light->AddComponent<RotorLightEffect>();
    effect->_animateColor = true;
    effect->_facingColor = {1, 0, 0, 1};
    effect->_nonFacingColor = {0, 0, 1, 1};
    auto* lightRenderer = light->AddComponent<Engine::MeshRenderer>();
    (void)lightRenderer;
    light->transform()->setLocalPosition({0, 0, -1}); // toward the camera
    // Applied directly for one camera, so no frame has to run between moving the light and reading
    // its scale.
    effect->ApplyFor(*camera);
    EXPECT_NEAR(light->transform()->localScale().x, 1.0f, 1e-4f);
    light->transform()->setLocalPosition({0, 0, 1}); // behind the rotor
    effect->ApplyFor(*camera);
    EXPECT_NEAR(light->transform()->localScale().x, 0.0f, 1e-4f);
    light->transform()->setLocalPosition({1, 0, -1}); // 45 of the visible 90 either side: halfway
    effect->ApplyFor(*camera);
    EXPECT_NEAR(light->transform()->localScale().x, 0.5f, 1e-3f);
    light->transform()->setLocalPosition({1, 0, 0}); // a quarter round is the edge
    effect->ApplyFor(*camera);
    EXPECT_NEAR(light->transform()->localScale().x, 0.0f, 1e-4f);
}

} // namespace
