// AudioPlayer's component events and trigger layers, and the mixer
// snapshot trigger driven by the physics step.
#include "app/audio/AudioPlayer.h"

#include "AudioFixture.h"
#include "app/audio/AudioMixerSnapshotTrigger.h"
#include "app/audio/StateBasedAudioData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "run/DataTriggerDetection.h"

namespace {

using namespace AudioTest;
using Player = Vellgate::App::Audio::AudioPlayer;

// Adds a physics world to the audio fixture. The tests step it by hand, so trigger contacts are
// worked out exactly where a test calls Step.
class AudioPlayerTest : public AudioFixture {
protected:
    AudioPlayerTest() { physics = std::make_unique<Engine::PhysicsWorld>(); }
    ~AudioPlayerTest() override {
        // The runtime is shut down here, while the physics world still exists. Left to the base
        // destructor, the scene with its colliders would come down after that world was gone.
        runtime->Shutdown();
        physics.reset();
    }
    // Builds the speaker inactive, so the event sets, the layers and the definition are in place
    // before activation raises the first events; otherwise a player set to start on Enable would
    // miss them. The looped 2 s clip does not end by itself, so a silent player was stopped or
    // never started.
    Player* MakePlayer(std::int32_t playOn, std::int32_t stopOn, std::uint32_t layers = 0) {
        auto* object = Engine::SceneObject::Create("Speaker");
        object->SetActive(false);
        auto* player = object->AddComponent<Player>();
        player->_audioDefinition = &Define(AudioPlayMode::Loop, &fx, false, longClip.get());
        player->_playOn = playOn;
        player->_stopOn = stopOn;
        player->_triggerLayers = layers;
        object->AddComponent<Engine::BoxCollider>()->setIsTrigger(true);
        object->SetActive(true);
        return player;
    }
    static bool Playing(const Player* p) { return p->instance() && p->instance()->isPlaying(); }

    std::unique_ptr<Engine::PhysicsWorld> physics;
};

TEST_F(AudioPlayerTest, PlaysWhileActiveAndStopsOnDeactivation) {
    MakeSystem();
    auto* player = MakePlayer(Player::Enable, Player::Disable);
    EXPECT_TRUE(Playing(player));
    player->sceneObject()->SetActive(false);
    EXPECT_FALSE(Playing(player));
    // The instance outlives the stop and gives back only its source, which is why the next
    // activation can play it again.
    EXPECT_EQ(player->instance()->source(), nullptr) << "the source goes back to the pool";
    player->sceneObject()->SetActive(true);
    EXPECT_TRUE(Playing(player)) << "the kept instance plays again";
}

TEST_F(AudioPlayerTest, OtherEventsFollowTheSets) {
    MakeSystem();
    auto* onFirstFrame = MakePlayer(Player::FirstFrame, Player::Destroy);
    // An empty stop set: no event stops this player.
    auto* onCreated = MakePlayer(Player::Created, 0);
    EXPECT_FALSE(Playing(onFirstFrame));
    EXPECT_TRUE(Playing(onCreated));
    Frames(1);
    EXPECT_TRUE(Playing(onFirstFrame));
    // The frame that follows gives the destruction time to be carried out, with Destroy as the
    // event that stops the sound.
    Engine::Object::Destroy(onFirstFrame);
    Frames(1);
    SUCCEED() << "destroy released the instance without touching freed memory";
}

TEST_F(AudioPlayerTest, TriggerEventsCountOnlyForChosenLayers) {
    MakeSystem();
    struct Case {
        int layer;
        bool plays;
    };
    const int character = 9;
    // The mask is 1 << 9, or 512. Layers 0 and 31 are the two ends of the 32-bit range, and
    // neither has its bit set in it.
    for (const Case c : {Case{character, true}, Case{0, false}, Case{31, false}}) {
        auto* player = MakePlayer(Player::TriggerEnter, Player::TriggerExit, 1u << character);
        // Players from earlier rounds stay in the scene, so each gets its own place, x = 900, 0
        // and 3100, and a runner touches only the player of its own round.
        player->transform()->setPosition({100.0f * static_cast<float>(c.layer), 0, 0});
        auto* other = Engine::SceneObject::Create("Runner");
        other->setLayer(c.layer);
        other->AddComponent<Engine::SphereCollider>();
        other->transform()->setPosition(player->transform()->position());
        physics->Step();
        EXPECT_EQ(Playing(player), c.plays) << "layer " << c.layer;
        // Lifting the runner out of the box makes the next step report the exit. For the layers
        // that were not chosen the player has to stay silent here as well.
        other->transform()->setPosition({0, 50, 0});
        physics->Step();
        EXPECT_FALSE(Playing(player)) << "layer " << c.layer;
        Engine::Object::Destroy(other);
    }
}

TEST_F(AudioPlayerTest, MissingDefinitionThrows) {
    MakeSystem();
    auto* object = Engine::SceneObject::Create("Speaker");
    auto* player = object->AddComponent<Player>();
    EXPECT_THROW(player->Play(), Engine::ArgumentError);
}

TEST_F(AudioPlayerTest, SnapshotTriggerRegistersWhileTheRunnerIsInside) {
    using Vellgate::App::Audio::AudioMixerSnapshotTrigger;
    using Vellgate::App::Audio::StateBasedAudioData;
    auto data = std::make_shared<StateBasedAudioData>();
    data->_fallbackMixerSnapshot = &defaultSnapshot;
    // Zone2 is answered by the second entry. The first is null and the fallback is another
    // snapshot, so finding the lowered one proves that the right slot was read.
    data->_rooftopsMixerSnapshots = {nullptr, &lowered};
    // The first provider holds its own shared pointer and so keeps the data alive; the second only
    // lends the fixture's selector.
    AudioMixerSnapshotTrigger::InitializeType(
        [data] { return data; }, [this] { return std::shared_ptr<IMixerSnapshotSelector>(&selector, [](auto*) {}); });

    auto* area = Engine::SceneObject::Create("Area");
    // Inactive until world, zone and collider are set, as in MakePlayer.
    area->SetActive(false);
    auto* trigger = area->AddComponent<AudioMixerSnapshotTrigger>();
    trigger->_world = Vellgate::Level::LevelWorld::Rooftops;
    trigger->_zone = Vellgate::Level::LevelZone::Zone2;
    area->AddComponent<Engine::BoxCollider>()->setIsTrigger(true);
    area->SetActive(true);
    EXPECT_EQ(trigger->dataObject().value(), &lowered);

    auto* runner = Engine::SceneObject::Create("Runner");
    runner->AddComponent<Vellgate::Run::DataTriggerDetection>();
    runner->AddComponent<Engine::SphereCollider>();
    physics->Step();
    EXPECT_EQ(selector.activeDataProvider(), trigger);
    runner->transform()->setPosition({0, 10, 0});
    physics->Step();
    // No system was made and nothing else was registered, so the selector has nothing to fall back
    // on.
    EXPECT_EQ(selector.activeDataProvider(), nullptr);
    // The class-wide providers capture this fixture and must not outlive the test.
    AudioMixerSnapshotTrigger::ResetTypeForTests();
}

} // namespace
