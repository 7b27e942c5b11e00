// Services a scene owns (the application state machine and its run state)
// held weakly by class-wide providers: through the composition root, during
// a run, the tutorial's hints see the run's game mode, the coin explosion
// reads the run's coins and blob shadows find its runner; the providers'
// own rule (the live service while its owner lives, nothing after) is
// checked on small owners.
#include "StartupHarness.h"
#include "app/root/BindingHelpers.h"
#include "app/states/AppRunState.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/VectorUtil.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/scene/SceneManager.h"
#include "engine/vfx/ParticleSystem.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/ObstacleEffect.h"
#include "interactables/SimpleMovingObstacle.h"
#include "interactables/SimpleTrainObstacle.h"
#include "interactables/TriggeredMovingObstacle.h"
#include "localization/StringIDKey.h"
#include "rendering/CoinExplosionVFX.h"
#include "rendering/FlashWarning.h"
#include "rendering/VFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "run/NormalRunMode.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "run/level/TutorialHintTrigger.h"
#include "ui/run/IngameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

bool InNormalRun(const StartupHarness& game) {
    auto* machine = game.machine();
    auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
}

// The game started to its menu, then a new run into its normal state;
// null when either does not come.
Run::IRun* StartNormalRun(StartupHarness& game) {
    game.Start();
    if (game.StepUntilMenu(600) <= 0) return nullptr;
    auto controller = Service::Get<Run::IGameController>();
    if (!controller->TryStartNewRun(Run::RunIntro::Skip, false)) return nullptr;
    for (int frame = 0; frame < 600 && !InNormalRun(game); ++frame)
        game.Step();
    return InNormalRun(game) ? controller->currentRun() : nullptr;
}

TEST(SceneOwnedServicesStartupTest, HintsCoinExplosionsAndBlobShadowsSeeTheCurrentRun) {
    StartupHarness game("scene-owned");
    Run::IRun* run = StartNormalRun(game);
    ASSERT_NE(run, nullptr);
    Engine::Transform* runner = run->level()->character()->transform();
    Engine::Collider* body = runner->sceneObject()->GetComponentInChildren<Engine::Collider>(true);
    ASSERT_NE(body, nullptr);

    // A hint entered in the normal run shows on its in-run screen.
    auto* hint = game.runtime->scenes().CreateObject("Hint")->AddComponent<Run::Level::TutorialHintTrigger>();
    hint->_hintType = Run::Level::TutorialHintTrigger::TutorialHints::Text;
    hint->_hintText = Localization::StringIDKey("StartRunButton");
    hint->OnTriggerEnter(*body);
    auto* mode = dynamic_cast<Run::NormalRunMode*>(run->gameMode());
    ASSERT_NE(mode, nullptr);
    auto* screen = dynamic_cast<UI::Run::IngameScreen*>(mode->ingameScreen());
    ASSERT_NE(screen, nullptr);
    const auto& texts = screen->shownTexts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Tap to run"; }),
              texts.end());

    // The runner's coin explosion bursts a fifth of the run's coins (100
    // coins: 20) and sounds through the game's audio.
    Economy::CurrencyParameters* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    ASSERT_NE(coins, nullptr);
    auto* explosion = runner->sceneObject()->GetComponentInChildren<Rendering::CoinExplosionVFX>(true);
    ASSERT_NE(explosion, nullptr) << "the runner's template holds its coin explosion";
    EXPECT_EQ(explosion->_coinParameters, coins);
    EXPECT_FLOAT_EQ(explosion->_coinSpawnFactor, 0.2f);
    ASSERT_NE(explosion->_particleSystem, nullptr);
    EXPECT_NE(explosion->coinExplosionAudioInstance(), nullptr);
    const int before = run->runData()->GetEventVariableForCurrency(*coins).value();
    ASSERT_LE(before, 100);
    run->runData()->AddCurrency(*coins, 100 - before);
    ASSERT_EQ(run->runData()->GetEventVariableForCurrency(*coins).value(), 100);
    explosion->Play(0.0f);
    ASSERT_FALSE(explosion->_particleSystem->bursts.empty());
    EXPECT_EQ(explosion->_particleSystem->bursts.front().count, 20);
    EXPECT_TRUE(explosion->_particleSystem->isPlaying());
    EXPECT_TRUE(explosion->coinExplosionAudioInstance()->isPlaying());

    // An obstacle's shadow just ahead of the runner fades in.
    Engine::SceneObject* obstacle = game.runtime->scenes().CreateObject("Obstacle");
    obstacle->transform()->setPosition(runner->position() + Engine::Vector3(0.0f, 0.0f, 10.0f));
    Engine::SceneObject* shadow = game.runtime->scenes().CreateObject("BlobShadow", obstacle->transform());
    shadow->SetActive(false);
    auto* projector = shadow->AddComponent<Engine::Projector>();
    projector->setMaterial(std::make_shared<Engine::Material>("Projector", "Blob"));
    auto* enabler = shadow->AddComponent<Interactables::BlobShadowEnabler>();
    enabler->_projector = projector;
    shadow->SetActive(true);
    game.Step(2);
    EXPECT_TRUE(enabler->projectorOn()) << "the shadow found the run's runner";
}

TEST(SceneOwnedServicesStartupTest, TheCarsHeadlightWarnsOnceThroughTheGamesAudio) {
    StartupHarness game("headlight-warning");
    Run::IRun* run = StartNormalRun(game);
    ASSERT_NE(run, nullptr);
    Engine::Transform* runner = run->level()->character()->transform();

    // The car of the shipped chunk names its warning sound.
    Engine::SceneObject* chunk = Engine::Resources::current().LoadTemplate("Level/Chunks/Main_Straight_90");
    ASSERT_NE(chunk, nullptr);
    const auto* shipped = chunk->GetComponentInChildren<Rendering::FlashWarning>(true);
    ASSERT_NE(shipped, nullptr) << "the chunk's car has a headlight";
    EXPECT_EQ(shipped->_warningAudio, "Obstacles/VehicleWarning");

    // A headlight with that sound, woken in the running game, has it made by
    // the game's audio and sounds it once for a runner in its lane.
    Engine::SceneObject* light = game.runtime->scenes().CreateObject("Headlight");
    light->SetActive(false);
    light->AddComponent<Engine::MeshRenderer>();
    auto* warning = light->AddComponent<Rendering::FlashWarning>();
    warning->_warningAudio = shipped->_warningAudio;
    light->SetActive(true);
    ASSERT_TRUE(warning->warningAudioExists());
    // Several flash cycles (about a game second each) after the first sound.
    int plays = 0;
    bool wasPlaying = false;
    double firstPlay = -1.0;
    warning->Init(runner);
    for (int frame = 0; frame < 1500; ++frame) {
        light->transform()->setPosition(runner->position() + Engine::Vector3(0.0f, 0.0f, 5.0f));
        game.Step();
        plays += warning->warningAudioPlaying() && !wasPlaying;
        wasPlaying = warning->warningAudioPlaying();
        if (firstPlay < 0.0 && plays > 0) firstPlay = Rendering::VFX::GameSecondsNow();
        if (firstPlay >= 0.0 && Rendering::VFX::GameSecondsNow() > firstPlay + 3.0) break;
    }
    ASSERT_GE(firstPlay, 0.0) << "the warning never sounded";
    EXPECT_GT(Rendering::VFX::GameSecondsNow(), firstPlay + 3.0);
    EXPECT_TRUE(warning->flashing());
    EXPECT_EQ(plays, 1);
}

// Whether the game's audio plays a looping clip of that name anywhere, or,
// given an object, at that object (the track's own obstacles sound too,
// wherever the generated track has put them): a sound follows its
// obstacle's model.
bool Looping(const std::string& clip, const Engine::Transform* at = nullptr) {
    std::vector<Engine::AudioSource*> sources;
    Engine::SceneObject::FindObjectsOfType(sources, true);
    return std::any_of(sources.begin(), sources.end(), [&](const Engine::AudioSource* source) {
        const bool here = !at || Engine::Distance(source->transform()->position(), at->position()) < 0.5f;
        return source->isPlaying() && source->loop() && source->clip() && source->clip()->name == clip && here;
    });
}

// The first obstacle of that kind in a shipped chunk, copied into the
// running game at the spot of a holder standing in for its chunk (moving
// the holder moves the meeting point, as a chunk does) and set up with the
// runner.
template <class T>
T* ShippedObstacle(const char* chunkPath, Run::Character::ICharacter* runner, Engine::Vector3 at) {
    Engine::SceneObject* chunk = Engine::Resources::current().LoadTemplate(chunkPath);
    const T* shipped = chunk ? chunk->GetComponentInChildren<T>(true) : nullptr;
    if (!shipped) return nullptr;
    Engine::SceneObject* holder = Engine::SceneManager::active()->CreateObject("Chunk");
    holder->transform()->setPosition(at);
    Engine::SceneObject* copy =
        Engine::SceneManager::active()->Instantiate(*shipped->sceneObject(), holder->transform());
    copy->transform()->setLocalPosition(Engine::Vector3(0.0f));
    T* obstacle = copy->GetComponent<T>();
    obstacle->DoInit(runner);
    return obstacle;
}

TEST(SceneOwnedServicesStartupTest, TheShippedMovingObstaclesAndCameraPoleSoundThroughTheGamesAudio) {
    StartupHarness game("obstacle-sounds");
    Run::IRun* run = StartNormalRun(game);
    ASSERT_NE(run, nullptr);
    Run::Character::ICharacter* character = run->level()->character();
    Engine::Transform* runner = character->transform();
    // Beside the runner's lane, so nothing of this stands in its way.
    const Engine::Vector3 aside(2.0f, 0.0f, 0.0f);
    constexpr float Dt = 1.0f / 60.0f;

    {
        SCOPED_TRACE("car");
        auto* car = ShippedObstacle<Interactables::SimpleMovingObstacle>(
            "Level/Chunks/Main_Straight_90", character, runner->position() + aside + Engine::Vector3(0, 0, 40));
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->_audioDefinition, "Obstacles/VehicleEngine");
        game.Step();
        car->DoUpdate(Dt, true);
        EXPECT_TRUE(Looping("VehicleEngine", car->modelRoot())) << "the car's engine runs from its set-up";
        car->DoDemolish(false);
        game.Step();
        EXPECT_FALSE(Looping("VehicleEngine", car->modelRoot())) << "and stops when it is demolished";
    }
    {
        SCOPED_TRACE("train");
        auto* train = ShippedObstacle<Interactables::SimpleTrainObstacle>(
            "Level/Chunks/Main_Easy_Straight60_1", character, runner->position() + aside + Engine::Vector3(0, 0, 40));
        ASSERT_NE(train, nullptr);
        EXPECT_NE(train->flashWarning(), nullptr) << "the locomotive has a headlight";
        game.Step();
        EXPECT_TRUE(Looping("TrainEngine"));
        // Pass after pass with the meeting point just ahead of the runner,
        // so the train is within the passing distance at once: about one
        // pass in three roars.
        int passes = 0;
        for (; passes < 40 && !train->passingSoundPlaying(); ++passes) {
            train->transform()->parent()->setPosition(runner->position() + aside + Engine::Vector3(0, 0, 1));
            train->OnChunkEntered();
            train->DoUpdate(Dt, true);
            EXPECT_TRUE(train->hasPassed());
            game.Step();
        }
        EXPECT_TRUE(train->passingSoundPlaying()) << "no pass of " << passes << " sounded";
        EXPECT_GT(passes, 0);
    }
    {
        SCOPED_TRACE("triggered barrier");
        auto* barrier = ShippedObstacle<Interactables::TriggeredMovingObstacle>(
            "Level/Chunks/Main_Easy_Straight90_2", character, runner->position() + aside + Engine::Vector3(0, 0, 60));
        ASSERT_NE(barrier, nullptr);
        game.Step();
        EXPECT_TRUE(Looping("BarrierMoving"));
        using Interactables::ObstacleEffect;
        for (Engine::Behaviour* effect : {barrier->_initialWarningEffect, barrier->_startingEffect,
                                          barrier->_movingEffect, barrier->_onFinishedEffect}) {
            ASSERT_NE(effect, nullptr);
            EXPECT_FALSE(ObstacleEffect::IsPlaying(effect));
        }
        // Between the start (40) and end (22) of its move: warned, started
        // and moving.
        barrier->transform()->setPosition(runner->position() + aside + Engine::Vector3(0, 0, 30));
        barrier->DoUpdate(Dt, true);
        EXPECT_TRUE(ObstacleEffect::IsPlaying(barrier->_initialWarningEffect));
        EXPECT_TRUE(ObstacleEffect::IsPlaying(barrier->_startingEffect));
        EXPECT_TRUE(ObstacleEffect::IsPlaying(barrier->_movingEffect));
        EXPECT_FALSE(ObstacleEffect::IsPlaying(barrier->_onFinishedEffect));
        barrier->transform()->setPosition(runner->position() + aside + Engine::Vector3(0, 0, 10));
        barrier->DoUpdate(Dt, true);
        EXPECT_FALSE(ObstacleEffect::IsPlaying(barrier->_movingEffect));
        EXPECT_TRUE(ObstacleEffect::IsPlaying(barrier->_onFinishedEffect)) << "down";
    }
    {
        SCOPED_TRACE("camera pole");
        auto* pole = ShippedObstacle<Interactables::CameraPoleObstacle>(
            "Level/Chunks/Main_Easy_Fork90_5", character, runner->position() + Engine::Vector3(1.5f, 0, 30));
        ASSERT_NE(pole, nullptr);
        EXPECT_EQ(pole->_enrageAudio, "Obstacles/CameraEnrage");
        pole->SetEnraged(true);
        EXPECT_TRUE(pole->enrageSoundPlaying()) << "within 2 units across";
    }
}

struct Owned {
    int value = 7;
};

TEST(SceneOwnedServicesStartupTest, AScenesServiceIsHeldWeaklyWhileItsOwnerLives) {
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    Owned owned;
    Engine::SceneObject* owner = runtime.scenes().CreateObject("Owner");
    std::shared_ptr<Owned> service = App::Root::Bindings::Unowned(&owned, owner);
    Owned part;
    std::shared_ptr<Owned> ofService = App::Root::Bindings::Unowned(&part, service);
    auto weakly = App::Root::Bindings::Weakly(service);
    auto weakPart = App::Root::Bindings::Weakly(ofService);
    auto provider = App::Root::Bindings::WeakProvider(service);
    EXPECT_EQ(weakly(), &owned);
    EXPECT_EQ(weakPart(), &part);
    EXPECT_EQ(provider().get(), &owned);

    Engine::SceneObject::Destroy(owner);
    runtime.RunFrame();
    EXPECT_EQ(weakly(), nullptr);
    EXPECT_EQ(weakPart(), nullptr) << "a part goes with its service's owner";
    EXPECT_EQ(provider(), nullptr);
    EXPECT_EQ(owned.value, 7) << "the service is not deleted by the container's handle";

    // A service the container made goes when its last owner lets go.
    auto made = std::make_shared<Owned>();
    auto weakMade = App::Root::Bindings::Weakly(made);
    EXPECT_EQ(weakMade(), made.get());
    made.reset();
    EXPECT_EQ(weakMade(), nullptr);

    // A pointer nobody owns cannot be watched: refused rather than empty.
    EXPECT_THROW(App::Root::Bindings::Weakly(App::Root::Bindings::Unowned(&owned)), Engine::InvalidOperationError);
}

} // namespace
} // namespace Vellgate::Tests
