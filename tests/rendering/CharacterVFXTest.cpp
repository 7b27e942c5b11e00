// The runner's effects with real powerups: camera shakes by danger and
// death, landing dust, the gloves' expiring glow, the matcap tint's
// priority, the punch debris, the coin explosion, the dazed stars' anchor
// and the shader position.

#include "rendering/CharacterVFX.h"

#include "../run/RunPowerups.h"
#include "FakeMilestoneManager.h"
#include "PresentedRunner.h"
#include "TestUpgrades.h"
#include "engine/loop/Console.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/IDroneRideRunner.h"
#include "interactables/IObstacleSound.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupOrigin.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SpeedSuitPowerup.h"
#include "interactables/SpeedSuitPowerupData.h"
#include "level/MilestoneReachedEventArgs.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/CharacterShaderPosition.h"
#include "rendering/CoinExplosionVFX.h"
#include "rendering/GibVFX.h"
#include "rendering/ICharacterCamera.h"
#include "rendering/MatcapBlender.h"
#include "rendering/ToggleSceneObjectVFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Rendering;
using CollisionType = Vellgate::Run::Character::CollisionType;
using Direction = Vellgate::Level::Paths::RelativeDirection;
using Origin = Vellgate::Interactables::PowerupOrigin;
namespace I = Vellgate::Interactables;
// The run core's collision kinds by their stored values.
constexpr CollisionType Default{0}, StraightHigh{2}, HardLeft{8}, Fall{10};

using Runner = RenderingTest::PresentedRunner;

// Keeps the shakes in the order they came, so a test can check both which one was last and that no
// other was played.
class Camera final : public ICharacterCamera {
public:
    void Shake(const Vellgate::Run::Camera::CameraShakeParameters* parameters) override {
        shakes.push_back(parameters);
    }
    void PlayShieldHitEffect() override { ++shieldHits; }
    void PlaySpeedJuiceShieldHitEffect() override { ++speedJuiceHits; }
    std::vector<const Vellgate::Run::Camera::CameraShakeParameters*> shakes;
    int shieldHits = 0, speedJuiceHits = 0;
};

// Puts each effect on an object of its own, so that stopping or hiding one cannot touch another.
// The scene keeps the object; callers get a plain pointer.
template <class T>
T* Effect(const char* name) {
    return Engine::SceneObject::Create(name)->AddComponent<T>();
}

// Opaque stand-ins: the effects only pass these on.
const auto* const StumbleShake = reinterpret_cast<const Vellgate::Run::Camera::CameraShakeParameters*>(0x10);
const auto* const DeathShake = reinterpret_cast<const Vellgate::Run::Camera::CameraShakeParameters*>(0x20);
const auto* const FallShake = reinterpret_cast<const Vellgate::Run::Camera::CameraShakeParameters*>(0x30);
// The tints are told apart by address alone, so the three values only need to differ from each
// other and from null. Nothing may read through them.
const auto* const OrangeTexture = reinterpret_cast<const Engine::Texture*>(0x100);
const auto* const ShieldTexture = reinterpret_cast<const Engine::Texture*>(0x200);
const auto* const SpeedSuitTexture = reinterpret_cast<const Engine::Texture*>(0x300);

// Wires a real powerup handler to a runner and a camera that only record. Tests start and end the
// powerups themselves and then read the result from the model, the tint or the camera.
class CharacterVFXTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        runtime = std::make_unique<Engine::Runtime>();
        powerups.shield = RunTest::MakePowerup<I::ShieldPowerup>();
        // Streaks a second into the suit, and one second back to normal.
        suitData.delayBeforeSpeedStreaks = 1.0f;
        suitData.durationToNormalityAfterPowerup = 1.0f;
        // Built by hand because it needs suitData, which it holds by address. The fixture declares
        // suitData before powerups, so the data is destroyed after them.
        powerups.speedSuit = std::make_shared<I::SpeedSuitPowerup>(TestSupport::MakeUpgrade({10.0f}), nullptr,
                                                                   &suitData, nullptr, nullptr);
        powerups.powerGloves = RunTest::MakePowerup<I::PowerGlovesPowerup>();
        powerups.droneRide = RunTest::MakePowerup<I::DroneRidePowerup>();
        handler = RunTest::HandlerInARun(powerups);
        // Has to come before Init(), as the runner is the only way the effects can reach the
        // powerups they follow.
        runner.handler = handler.get();

        Engine::SceneObject* modelObject = Engine::SceneObject::Create("Model");
        model = modelObject->AddComponent<CharacterModelVFX>();
        model->_matcapBlender = Effect<MatcapBlender>("Matcap");
        model->_powerGloveEffect = Effect<ToggleSceneObjectVFX>("Gloves");
        model->_powerGloveExpiringEffect = Effect<ToggleSceneObjectVFX>("GlovesExpiring");
        // The fixture keeps its own pointer to the stars, so a test can follow them from one
        // anchor to the other.
        stars = Engine::SceneObject::Create("Stars");
        model->_dazedStarsObject = stars;
        model->_aroundHeadStarsTransform = Engine::SceneObject::Create("Head")->transform();
        model->_fallUnderStarsTransform = Engine::SceneObject::Create("Under")->transform();

        vfx = Engine::SceneObject::Create("Runner")->AddComponent<CharacterVFX>();
        vfx->_stumbleCameraShake = StumbleShake;
        vfx->_deathCameraShake = DeathShake;
        vfx->_deathFallCameraShake = FallShake;
        vfx->_landingEffect = Effect<ToggleSceneObjectVFX>("Dust");
        // Half a second is exact in binary, so the landing test can hit the limit exactly with 1.5
        // - 1.0.
        vfx->_airTimeToTriggerDust = 0.5f;
        vfx->_powerGlovesGibEffect = Effect<GibVFX>("Gibs");
        vfx->_orangeMatcap = OrangeTexture;
        vfx->_shieldMatcap = ShieldTexture;
        vfx->_speedSuitMatcap = SpeedSuitTexture;
        // Called last, when the model and all the fields above are in place. A test that adds more
        // effects afterwards calls it again.
        vfx->Init(&runner, model, &camera);
    }
    void TearDown() override {
        runtime.reset();
        Engine::Console::Reset();
    }
    MatcapBlender& matcap() { return *model->_matcapBlender; }

    std::unique_ptr<Engine::Runtime> runtime;
    I::SpeedSuitPowerupData suitData;
    I::PowerupHandler::Powerups powerups;
    std::unique_ptr<I::PowerupHandler> handler;
    Runner runner;
    Camera camera;
    CharacterModelVFX* model = nullptr;
    Engine::SceneObject* stars = nullptr;
    CharacterVFX* vfx = nullptr;
};

TEST_F(CharacterVFXTest, TheFirstDangerShakesNoCameraAndLaterOnesDo) {
    // The first danger of a run turns the model's danger effect on but leaves the camera still.
    // Only after it has ended does the next one shake, so the list holds one entry and not two.
    runner.danger.Publish(true);
    EXPECT_TRUE(camera.shakes.empty());
    EXPECT_TRUE(model->dangerEffectActive());
    runner.danger.Publish(false);
    runner.danger.Publish(true);
    EXPECT_EQ(camera.shakes, (std::vector{StumbleShake}));
}

TEST_F(CharacterVFXTest, ADeathShakesByItsKindAndPutsTheStarsUnderTheirAnchor) {
    runner.death.Publish(StraightHigh);
    EXPECT_EQ(camera.shakes.back(), DeathShake);
    EXPECT_TRUE(stars->activeSelf());
    // A death against something high and straight ahead puts the stars under the second anchor,
    // while one from the side puts them around the head. The stars are moved, not made anew, so a
    // second death must take them from the first anchor.
    EXPECT_EQ(stars->transform()->parent(), model->_fallUnderStarsTransform);
    runner.death.Publish(HardLeft);
    EXPECT_EQ(stars->transform()->parent(), model->_aroundHeadStarsTransform);
    // A fall has a shake of its own in place of the common death shake.
    runner.death.Publish(Fall);
    EXPECT_EQ(camera.shakes.back(), FallShake);

    std::vector<std::string> messages;
    auto logs = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    // A skin may come without stars. The death must then still go through and leave a message
    // instead of reaching into null.
    model->_dazedStarsObject = nullptr;
    runner.death.Publish(Default);
    EXPECT_THAT(messages,
                ::testing::Contains(::testing::HasSubstr("Dazed star object not set on current selected character")));
}

TEST_F(CharacterVFXTest, LandingDustNeedsMoreThanTheAirTime) {
    VFX& dust = *vfx->_landingEffect;
    runner.clock = 1.0f;
    runner.groundedChanged.Publish(false);
    // The time in the air must be longer than the limit: 1.5 - 1.0 is exactly 0.5 and raises no
    // dust, while the next jump lasts 2.01 - 1.5 = 0.51 and does.
    runner.clock = 1.5f; // exactly the air time
    runner.groundedChanged.Publish(true);
    EXPECT_EQ(dust.playCount(), 0);
    runner.groundedChanged.Publish(false);
    runner.clock = 2.01f;
    runner.groundedChanged.Publish(true);
    EXPECT_EQ(dust.playCount(), 1);
}

TEST_F(CharacterVFXTest, TheGlovesExpireAtThreeSecondsAndTheNormalGlowStaysOff) {
    powerups.powerGloves->Start(Origin::Pickup);
    EXPECT_TRUE(model->_powerGloveEffect->isPlaying());
    // The limit itself belongs to the expiring glow: 3.01 seconds left is still normal, 3.0 is
    // not.
    vfx->OnPowerGlovesTimeLeft(3.01f);
    EXPECT_FALSE(model->_powerGloveExpiringEffect->isPlaying());
    vfx->OnPowerGlovesTimeLeft(3.0f);
    EXPECT_TRUE(model->_powerGloveExpiringEffect->isPlaying());
    // The normal glow is stopped by hand so that a restart would show. Turning the gloves on again
    // must not bring it back while the expiring glow is playing.
    model->_powerGloveEffect->Stop();
    model->SetPowerGlovesActive(true); // not restarted under the expiring glow
    EXPECT_FALSE(model->_powerGloveEffect->isPlaying());
    // The end of the gloves also turns off the expiring glow, which would otherwise outlast them.
    powerups.powerGloves->End();
    EXPECT_FALSE(model->_powerGloveExpiringEffect->isPlaying());
}

TEST_F(CharacterVFXTest, TheTintFollowsSpeedSuitThenShieldThenAFlash) {
    // The three powerups are started from the weakest claim on the tint to the strongest, so each
    // step has to replace the texture of the one before while that powerup is still running.
    powerups.powerGloves->Start(Origin::Pickup); // a fresh powerup flashes orange
    EXPECT_EQ(matcap().texture(), OrangeTexture);
    EXPECT_FALSE(matcap().pulsing());
    powerups.shield->Start(Origin::Pickup);
    EXPECT_EQ(matcap().texture(), ShieldTexture);
    EXPECT_FLOAT_EQ(matcap().blend(), 1.0f);
    powerups.speedSuit->Start(Origin::Pickup); // full speed outranks the shield
    EXPECT_EQ(matcap().texture(), SpeedSuitTexture);
    EXPECT_TRUE(matcap().pulsing());
    // The suit has not ended yet, but it is past full speed and gives up its claim. The shield is
    // still running, so its tint returns, and without the pulse.
    powerups.speedSuit->OnUpdate(20.0f); // its time is up: slowing down hands back to the shield
    EXPECT_EQ(matcap().texture(), ShieldTexture);
    EXPECT_FALSE(matcap().pulsing());
    // The tint fades only when nobody claims it any more, so all three must end before the last
    // check.
    powerups.speedSuit->End();
    powerups.shield->End();
    powerups.powerGloves->End();
    EXPECT_TRUE(matcap().softDisabling()); // fading out from where it stands
}

// The drone ride's rider as the powerup counts its contacts.
class Rider final : public I::IDroneRideRunner {
public:
    // The ride can start without a real runner behind it: the movement calls do nothing, the
    // heights are 0 and the pointers null. Only the obstacle event matters to the test.
    void DisableCollisions() override {}
    void EnableCollisions() override {}
    void TryEnableCollisions() override {}
    void GoToNearestPath(std::int32_t, float) override {}
    float rideBaseHeight() const override { return 0.0f; }
    float rideStartHeight() const override { return 0.0f; }
    float rideForwardPosition() const override { return 0.0f; }
    Engine::Transform* droneRidePickupAnchor() override { return nullptr; }
    Vellgate::Run::Character::ICharacter* rideCharacter() override { return nullptr; }
    Engine::EventView<Engine::Collider&> droneRideObstacleHit() override { return hit.view(); }
    Engine::Event<Engine::Collider&> hit;
};

TEST_F(CharacterVFXTest, TheSuitsTheRidesTheMilestonesAndTheHackBallsEventsReachTheirEffects) {
    // Both are locals that the type refers to after InitializeType(), which is why the test resets
    // the type before it returns.
    TestSupport::FakeMilestoneManager milestones;
    Engine::Event<> hackBall;
    // The root's answer: here, a milestone at 1000 pays a coin bag.
    CharacterVFX::InitializeType(
        {[&] { return &milestones; },
         [](const Vellgate::Level::MilestoneReachedEventArgs& e) { return e.distance == 1000; }, hackBall.view()});
    // SetUp() ran Init() before these effects and the milestone source were there. They are set
    // first and Init() is called again so that it finds them.
    vfx->_speedStreaksVFX = Effect<ToggleSceneObjectVFX>("Streaks");
    vfx->_milestoneCelebrationEffect = Effect<ToggleSceneObjectVFX>("Celebration");
    vfx->_coinBagPickupEffect = Effect<ToggleSceneObjectVFX>("CoinBag");
    vfx->_genericPickupEffect = Effect<ToggleSceneObjectVFX>("Sparkle");
    vfx->Init(&runner, model, &camera);

    powerups.speedSuit->Start(Origin::Pickup);
    EXPECT_FALSE(vfx->_speedStreaksVFX->isPlaying()) << "not before the suit enables its streaks";
    // The streaks start one second into the suit, as suitData says, so 1.5 s is past the delay.
    // The 20 s after that use up the suit's time and stop them.
    powerups.speedSuit->OnUpdate(1.5f);
    EXPECT_TRUE(vfx->_speedStreaksVFX->isPlaying());
    powerups.speedSuit->OnUpdate(20.0f);
    EXPECT_FALSE(vfx->_speedStreaksVFX->isPlaying());

    Rider rider;
    // The rider is set before the ride starts, so that its obstacle event can be followed from the
    // beginning.
    powerups.droneRide->setRider(&rider);
    powerups.droneRide->Start(Origin::Pickup);
    Engine::BoxCollider* box = Engine::SceneObject::Create("Obstacle")->AddComponent<Engine::BoxCollider>();
    rider.hit.Publish(*box);
    // Exactly one, although Init() has run twice on this object: a contact must not be counted
    // once for each call.
    EXPECT_EQ(runner.droneDamaged, 1);

    // Every milestone celebrates, but the coin bag depends on the answer given above: 500 gets the
    // celebration alone, 1000 gets both. The play counts show that the second one played anew.
    milestones.reached.Publish(Vellgate::Level::MilestoneReachedEventArgs(500, nullptr));
    EXPECT_EQ(vfx->_milestoneCelebrationEffect->playCount(), 1);
    EXPECT_EQ(vfx->_coinBagPickupEffect->playCount(), 0);
    milestones.reached.Publish(Vellgate::Level::MilestoneReachedEventArgs(1000, nullptr));
    EXPECT_EQ(vfx->_milestoneCelebrationEffect->playCount(), 2);
    EXPECT_EQ(vfx->_coinBagPickupEffect->playCount(), 1);

    hackBall.Publish();
    EXPECT_EQ(vfx->_genericPickupEffect->playCount(), 1);
    CharacterVFX::ResetTypeForTests();
}

TEST_F(CharacterVFXTest, PunchDebrisFliesAlongTheRecentMoveDirection) {
    // The height of 0.3 must not matter, since the debris flies level. The sideways and forward
    // parts are both set, so a mix-up between them would show.
    runner.direction = {0.5f, 0.3f, 2.0f};
    runner.speed = 12.0f;
    vfx->OnDemolishedSingleObstacle();
    const float s = 12.0f;
    // Sideways is weighted by 1.2 and forward by a quarter of the speed: (0.6, 0, 6), about 6.03
    // long. Scaled to 1.5 * 12 = 18, that gives about (1.79, 0, 17.91), so at speed the pieces fly
    // mostly ahead.
    const Engine::Vector3 v{0.5f * 1.2f, 0.0f, 2.0f * s * 0.25f};
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    const Engine::Vector3 expected = v / length * (1.5f * s);
    const GibVFX& gibs = *vfx->_powerGlovesGibEffect;
    EXPECT_NEAR(gibs.moveDirection().x, expected.x, 1e-4f);
    EXPECT_FLOAT_EQ(gibs.moveDirection().y, 0.0f);
    EXPECT_NEAR(gibs.moveDirection().z, expected.z, 1e-4f);
    EXPECT_FLOAT_EQ(gibs.spreadMultiplier(), s);
    EXPECT_EQ(gibs.playCount(), 1);
}

TEST(CoinExplosionVFXTest, AHundredCoinsBurstTwentyParticles) {
    Engine::Runtime runtime;
    Engine::SceneObject* o = Engine::SceneObject::Create("Explosion");
    auto* particles = o->AddComponent<Engine::ParticleSystem>();
    auto* explosion = o->AddComponent<CoinExplosionVFX>();
    explosion->_particleSystem = particles;
    // The coin count comes from a function set on the type, which would otherwise outlive this
    // test, hence the reset at the end. One particle stands for five coins: 100 / 5 = 20.
    CoinExplosionVFX::InitializeType([](Vellgate::Economy::CurrencyParameters*) { return 100; });
    explosion->Play(0.0f);
    ASSERT_EQ(particles->bursts.size(), 1u);
    EXPECT_EQ(particles->bursts.front().count, 20);
    EXPECT_TRUE(explosion->isPlaying());
    explosion->Stop();
    EXPECT_FALSE(explosion->isPlaying());
    CoinExplosionVFX::ResetTypeForTests();
}

// The runner's explosion is made from its template: it bursts its own
// particles, not the template's.
TEST(CoinExplosionVFXTest, ACopyMadeFromItsTemplateBurstsItsOwnParticles) {
    Engine::Runtime runtime;
    Engine::SceneManager& scenes = *Engine::SceneManager::active();
    Engine::SceneObject* original = scenes.CreateTemplate("Explosion");
    auto* templateParticles = original->AddComponent<Engine::ParticleSystem>();
    // The field points at the template's own particle system. A copy that kept this pointer as it
    // is would burst the template's particles, so making the copy has to turn it towards the
    // matching part of the copy.
    original->AddComponent<CoinExplosionVFX>()->_particleSystem = templateParticles;
    CoinExplosionVFX::InitializeType([](Vellgate::Economy::CurrencyParameters*) { return 100; });
    Engine::SceneObject* made = scenes.Instantiate(*original);
    auto* copy = made->GetComponent<CoinExplosionVFX>();
    EXPECT_EQ(copy->_particleSystem, made->GetComponent<Engine::ParticleSystem>());
    copy->Play(0.0f);
    EXPECT_TRUE(copy->_particleSystem->isPlaying());
    // Looks at the template as well, because a copy that played both systems would pass the check
    // before.
    EXPECT_FALSE(templateParticles->isPlaying());
    CoinExplosionVFX::ResetTypeForTests();
}

// A skin's model made from its template switches its own stars and
// effects; the template stays as it was.
TEST(CharacterModelVFXTest, AModelMadeFromItsTemplateSwitchesItsOwnParts) {
    Engine::Runtime runtime;
    Engine::SceneManager& scenes = *Engine::SceneManager::active();
    Engine::SceneObject* original = scenes.CreateTemplate("Model");
    auto* templateVFX = original->AddComponent<CharacterModelVFX>();
    // Every part is a child of the template, so each one is copied with it and has a counterpart
    // in the copy that the fields can point to.
    templateVFX->_dazedStarsObject = scenes.CreateObject("Stars", original->transform());
    // Hidden from the start, so that showing the copy's stars can be told apart from showing the
    // template's.
    templateVFX->_dazedStarsObject->SetActive(false);
    templateVFX->_aroundHeadStarsTransform = scenes.CreateObject("Head", original->transform())->transform();
    templateVFX->_fallUnderStarsTransform = scenes.CreateObject("Under", original->transform())->transform();
    templateVFX->_cocoonModelEffect =
        scenes.CreateObject("Cocoon", original->transform())->AddComponent<ToggleSceneObjectVFX>();
    templateVFX->_hackBombs = {
        scenes.CreateObject("Bomb", original->transform())->AddComponent<ToggleSceneObjectVFX>()};

    auto* copy = scenes.Instantiate(*original)->GetComponent<CharacterModelVFX>();
    ASSERT_NE(copy, nullptr);
    // A part whose parent is the copy's root cannot be the template's. The bomb is held in a list,
    // so this also covers pointers inside a vector.
    Engine::Transform* root = copy->transform();
    for (const Engine::Transform* part :
         {copy->_dazedStarsObject->transform(), copy->_aroundHeadStarsTransform, copy->_fallUnderStarsTransform,
          copy->_cocoonModelEffect->transform(), copy->_hackBombs.at(0)->transform()})
        EXPECT_EQ(part->parent(), root);
    copy->ToggleDazedStarsActive(true, StraightHigh);
    EXPECT_EQ(copy->_dazedStarsObject->transform()->parent(), copy->_fallUnderStarsTransform);
    EXPECT_TRUE(copy->_dazedStarsObject->activeSelf());
    // The template's stars must not have moved or appeared, or the next model made from it would
    // start out dazed.
    EXPECT_EQ(templateVFX->_dazedStarsObject->transform()->parent(), original->transform());
    EXPECT_FALSE(templateVFX->_dazedStarsObject->activeSelf());
}

// The explosion's sound is made once it wakes, from its definition's name,
// follows the effect, plays with each burst and is given back with it.
TEST(CoinExplosionVFXTest, ItsSoundIsMadeOnWakingPlayedWithTheBurstAndGivenBack) {
    // Writes each call into a list that the test owns, so the order can still be read after the
    // sound is gone. Stop and Release are recorded apart, because the test expects the second
    // without the first.
    struct Sound final : Vellgate::Interactables::IObstacleSound {
        explicit Sound(std::vector<std::string>* calls) : calls(calls) {}
        bool isPlaying() const override { return false; }
        void Play() override { calls->push_back("play"); }
        void Stop() override { calls->push_back("stop"); }
        void SetVolume(float) override {}
        void Release() override { calls->push_back("release"); }
        std::vector<std::string>* calls;
    };
    // The lists are declared before the runtime and so outlive it, along with any sound that its
    // objects still hold when it is torn down.
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, Engine::Transform*>> made;
    auto maker = [&](const std::string& name,
                     Engine::Transform* follow) -> std::unique_ptr<Vellgate::Interactables::IObstacleSound> {
        made.emplace_back(name, follow);
        // An unknown name yields null, and the explosion has to carry on without sound.
        if (name != "Character/CoinExplosion") return nullptr; // unknown: the maker logs it
        return std::make_unique<Sound>(&calls);
    };
    CoinExplosionVFX::InitializeType([](Vellgate::Economy::CurrencyParameters*) { return 10; }, maker);
    Engine::Runtime runtime;
    for (const std::string& definition :
         {std::string("Character/CoinExplosion"), std::string("Missing"), std::string()}) {
        SCOPED_TRACE(definition);
        calls.clear();
        made.clear();
        Engine::SceneObject* o = Engine::SceneObject::Create("Explosion");
        // The name has to be in place before the component wakes, for that is when it asks for the
        // sound. With no name set, it does not ask at all.
        o->SetActive(false);
        auto* particles = o->AddComponent<Engine::ParticleSystem>();
        auto* explosion = o->AddComponent<CoinExplosionVFX>();
        explosion->_particleSystem = particles;
        explosion->_coinExplosionAudioDefinition = definition;
        EXPECT_TRUE(made.empty()) << "not before it wakes";
        o->SetActive(true);
        const bool known = definition == "Character/CoinExplosion";
        ASSERT_EQ(made.size(), definition.empty() ? 0u : 1u);
        if (!made.empty()) {
            // The sound follows the explosion's own transform, so it is heard wherever the effect
            // goes.
            EXPECT_EQ(made[0].second, o->transform());
        }
        EXPECT_EQ(explosion->coinExplosionAudioInstance() != nullptr, known);
        explosion->Play(0.0f);
        // Stopping the burst does not stop the sound: the expected list has two plays in a row and
        // no stop between them.
        explosion->Stop();
        explosion->Play(0.0f);
        // Ten coins at five to a particle make two, with or without a sound.
        EXPECT_EQ(particles->bursts.front().count, 2);
        // The sound is given back when the object is destroyed, and the frame that follows lets
        // this happen before the list is compared.
        Engine::Object::Destroy(o);
        runtime.RunFrames(1);
        const std::vector<std::string> expected =
            known ? std::vector<std::string>{"play", "play", "release"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
    }
    CoinExplosionVFX::ResetTypeForTests();
}

TEST(CharacterShaderPositionTest, TheRunnersPositionReachesTheShadersEveryFrame) {
    Engine::Runtime runtime;
    Engine::SceneObject* o = Engine::SceneObject::Create("Runner");
    o->AddComponent<CharacterShaderPosition>();
    o->transform()->setPosition({1.0f, 2.0f, 3.0f});
    runtime.RunFrames(1);
    // The position is read back through the same global id that the shaders use. The fourth
    // component is 0.
    const Engine::Vector4 p = Engine::Shader::GetGlobalVector(CharacterShaderPosition::characterWorldPositionId());
    EXPECT_EQ(p, (Engine::Vector4{1.0f, 2.0f, 3.0f, 0.0f}));
    // Moves the runner a second time, because a position sent only once, on waking, would pass the
    // first check.
    o->transform()->setPosition({4.0f, 0.0f, 9.0f});
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalVector(CharacterShaderPosition::characterWorldPositionId()).z, 9.0f);
}

} // namespace
