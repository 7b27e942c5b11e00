// The pooled effect spawner: what it refuses, how it keeps its instance
// over a disable and enable in one frame, and when the instance goes back.
#include "rendering/PooledVFXSpawner.h"

#include "VFXFixture.h"
#include "core/pools/Pool.h"
#include "core/pools/PoolFactory.h"
#include "engine/scene/SceneManager.h"
#include "engine/vfx/TrailRenderer.h"
#include "rendering/PooledVFX.h"
#include "rendering/TrailVFX.h"

namespace Vellgate::Rendering::Testing {
namespace {

using Core::Pools::PoolFactory;

// Checks how a spawner takes an effect from a pool, holds it below itself and gives it back. The
// fixture builds a trail template and a spawner that uses it, and collects console messages so
// that refusals can be checked. Tests then call Play, stop or toggle the spawner and run frames,
// because a disabled spawner returns its instance a frame later and not at once. Whether the
// effect runs is read from the trail's emitting flag.
class PooledVFXSpawnerTest : public VFXTest {
protected:
    void SetUp() override {
        VFXTest::SetUp();
        // The callback captures the fixture, so TearDown unsubscribes before anything else.
        _console = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
    }
    void TearDown() override {
        _console.Unsubscribe();
        VFXTest::TearDown();
        // Pools are shared between tests, so they are emptied last, once the base has torn its
        // objects down.
        PoolFactory::ResetForTests();
    }
    // A trail effect: running while its trail emits.
    PooledVFX* TrailTemplate() {
        Engine::SceneObject* root = runtime->scenes().CreateTemplate("Sparks");
        root->AddComponent<Engine::TrailRenderer>();
        auto* pooled = root->AddComponent<PooledVFX>();
        // The pooled part needs to be told which effect it plays; here that is a trail on the same
        // object.
        pooled->_vfx = root->AddComponent<TrailVFX>();
        return pooled;
    }
    PooledVFXSpawner* Spawner(bool playOnEnable) {
        auto* spawner = Object("Spawner")->AddComponent<PooledVFXSpawner>();
        spawner->setPooledObjectTemplate(TrailTemplate());
        // Set when the component already exists, so the tests make the first Play call themselves.
        spawner->_playOnEnable = playOnEnable;
        return spawner;
    }
    static bool Emitting(PooledVFX* instance) { return instance->GetComponent<Engine::TrailRenderer>()->emitting(); }
    bool Logged(const std::string& part) const {
        for (const std::string& message : messages)
            if (message.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> messages;

private:
    Engine::Subscription _console;
};

TEST_F(PooledVFXSpawnerTest, RefusesATemplateThatIsNoPooledEffectAndPlaysNothingWithoutOne) {
    auto* spawner = Object("Spawner")->AddComponent<PooledVFXSpawner>();
    spawner->Play();
    EXPECT_TRUE(Logged("No pooled effect template is assigned"));
    EXPECT_EQ(spawner->instance(), nullptr);

    PooledVFX* effect = TrailTemplate();
    spawner->setPooledObjectTemplate(effect);
    // Poolable but not an effect: the spawner must refuse it and keep what it had.
    auto* plain = runtime->scenes().CreateTemplate("Plain")->AddComponent<Core::Pools::PooledSceneObject>();
    spawner->setPooledObjectTemplate(plain);
    EXPECT_TRUE(Logged("not a pooled effect and not compatible"));
    EXPECT_EQ(spawner->pooledObjectTemplate(), effect) << "the old template stays";
}

TEST_F(PooledVFXSpawnerTest, ADisableAndEnableInOneFrameKeepsTheInstanceAndReplaysIt) {
    PooledVFXSpawner* spawner = Spawner(true);
    spawner->Play();
    PooledVFX* instance = spawner->instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(Emitting(instance));
    EXPECT_EQ(instance->transform()->parent(), spawner->transform());
    // Stopped by hand so that the trail can be emitting again below only if the spawner replayed
    // it.
    instance->Stop();

    spawner->sceneObject()->SetActive(false);
    spawner->sceneObject()->SetActive(true);
    // Enough frames for the return planned by the disable to have happened, had enabling not
    // called it off.
    Frames(2);
    EXPECT_EQ(spawner->instance(), instance);
    EXPECT_TRUE(instance->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(Emitting(instance)) << "enabling with _playOnEnable replays it";
}

TEST_F(PooledVFXSpawnerTest, WithoutPlayOnEnableADisabledSpawnerReturnsItsInstanceTheNextFrame) {
    PooledVFXSpawner* spawner = Spawner(false);
    spawner->Play();
    PooledVFX* instance = spawner->instance();
    spawner->sceneObject()->SetActive(false);
    EXPECT_EQ(spawner->instance(), instance) << "not in the frame of the disable";
    Frames(1);
    EXPECT_EQ(spawner->instance(), nullptr);
    EXPECT_FALSE(instance->sceneObject()->activeSelf());
    // Detached from the spawner, so the waiting instance does not share the spawner's later fate.
    EXPECT_EQ(instance->transform()->parent(), nullptr);
    EXPECT_TRUE(Emitting(instance)) << "returned without being stopped";

    spawner->sceneObject()->SetActive(true);
    EXPECT_EQ(spawner->instance(), nullptr) << "enabling alone plays nothing";
    spawner->Play();
    // Getting the same instance proves that it really went back to the pool and was not merely let
    // go.
    EXPECT_EQ(spawner->instance(), instance) << "the pool gives the same instance back";
}

TEST_F(PooledVFXSpawnerTest, StopAndDespawnAndDisablePlay) {
    PooledVFXSpawner* spawner = Spawner(false);
    spawner->Play();
    PooledVFX* instance = spawner->instance();
    spawner->StopAndDespawn(false);
    // The trail counts as running only while it emits, so stopping it also ends it and there is
    // nothing to wait for.
    EXPECT_FALSE(Emitting(instance));
    EXPECT_EQ(spawner->instance(), nullptr) << "a stopped trail has ended, so it goes back at once";
    EXPECT_FALSE(instance->sceneObject()->activeSelf());

    spawner->Play();
    // DisablePlay comes while an instance is out; once ReleaseEffect has followed, the spawner
    // must be empty without a frame passing.
    spawner->DisablePlay();
    spawner->ReleaseEffect();
    EXPECT_EQ(spawner->instance(), nullptr) << "returned at once";
    spawner->Play();
    EXPECT_EQ(spawner->instance(), nullptr);
    // Neither a direct Play nor a disable and enable lifts the block.
    spawner->sceneObject()->SetActive(false);
    spawner->sceneObject()->SetActive(true);
    EXPECT_EQ(spawner->instance(), nullptr) << "there is no way back";
}

} // namespace
} // namespace Vellgate::Rendering::Testing
