// The obstacle life cycle the chunk drives, the pass-by triggers' reuse,
// the design-time checks and the blob shadow's fade.
#include "core/app/RoutineUtil.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/BlobShadowEnabler.h"
#include "interactables/StaticObstacle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// Counts what the base hands on to its kinds.
class Probe : public StaticObstacle {
public:
    bool needsUpdate() const override { return wantsUpdates; }
    bool wantsUpdates = true;
    int updates = 0, physicsDemolitions = 0;

protected:
    void OnUpdate(float, bool) override { ++updates; }
    // Counts and then calls the base, so the physics case still goes through the real demolition
    // steps.
    void DoDemolishPhysics() override {
        ++physicsDemolitions;
        StaticObstacle::DoDemolishPhysics();
    }
};

// A static obstacle that would count updates if it ever got one.
class QuietStatic : public StaticObstacle {
public:
    // needsUpdate is not overridden here, so a count of 0 shows the static obstacle's own answer
    // at work.
    int updates = 0;

protected:
    void OnUpdate(float, bool) override { ++updates; }
};

class ObstacleTest : public ::testing::Test {
protected:
    // Builds the obstacle with its collider already present but not handed over, so the first
    // DoInit has to find it. root, model and collider are overwritten on each call and refer to
    // the newest barrier.
    template <class T = Probe>
    T* Barrier(bool allowPhysics = true) {
        root = SceneObject::Create("Barrier");
        root->transform()->setLocalPosition(Vector3(0.0f, 0.0f, 5.0f));
        collider = root->AddComponent<Engine::BoxCollider>();
        model = SceneObject::Create("Model", root->transform());
        auto* obstacle = root->AddComponent<T>();
        obstacle->_modelRoot = model->transform();
        obstacle->_allowDemolishWithPhysics = allowPhysics;
        return obstacle;
    }
    Engine::Runtime runtime;
    SceneObject* root = nullptr;
    SceneObject* model = nullptr;
    Engine::BoxCollider* collider = nullptr;
};

TEST_F(ObstacleTest, APhysicsDemolitionThatIsForbiddenIsAPlainOne) {
    struct Case {
        bool allowPhysics, usingPhysics;
        int physicsDemolitions;
    };
    // The physics step needs both flags; the other three combinations take the plain path, and all
    // four must still end demolished, hidden and without collision.
    const Case cases[] = {{false, true, 0}, {false, false, 0}, {true, false, 0}, {true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowPhysics) + std::to_string(c.usingPhysics));
        Probe* obstacle = Barrier(c.allowPhysics);
        int demolished = 0;
        auto subscription = obstacle->onDemolished().Subscribe([&](Obstacle& o) {
            EXPECT_EQ(&o, obstacle);
            ++demolished;
        });
        obstacle->DoInit(nullptr);
        obstacle->DoDemolish(c.usingPhysics);
        EXPECT_EQ(obstacle->physicsDemolitions, c.physicsDemolitions);
        EXPECT_TRUE(obstacle->isDemolished());
        EXPECT_FALSE(collider->enabled());
        EXPECT_FALSE(model->activeSelf());
        EXPECT_EQ(demolished, 1);
    }
}

TEST_F(ObstacleTest, DemolishedUntilTheNextInitWhichRestoresThePlacement) {
    Probe* obstacle = Barrier(true);
    // The first init records (0, 0, 5) and scale 1; the changes below must not replace that
    // record.
    obstacle->DoInit(nullptr);
    root->transform()->setLocalPosition(Vector3(3.0f, 1.0f, 9.0f)); // thrown about by the demolition
    root->transform()->setLocalScale(Vector3(2.0f));
    obstacle->DoDemolish(true);
    // Despawning ends initialisation but leaves the demolished flag and the disabled collider as
    // they are.
    obstacle->DoChunkDespawned();
    EXPECT_TRUE(obstacle->isDemolished()) << "only initialisation clears it";
    EXPECT_FALSE(collider->enabled());
    obstacle->DoInit(nullptr);
    EXPECT_FALSE(obstacle->isDemolished());
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(root->transform()->localPosition(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(root->transform()->localScale(), Vector3(1.0f));

    // Barrier has moved root on to this new obstacle. Without physics demolition no placement is
    // restored, so the x = 1 set before the second init remains.
    Probe* fixed = Barrier(false);
    fixed->DoInit(nullptr);
    root->transform()->setLocalPosition(Vector3(1.0f, 0.0f, 5.0f));
    fixed->DoInit(nullptr);
    EXPECT_EQ(root->transform()->localPosition(), Vector3(1.0f, 0.0f, 5.0f)) << "never touched without physics";
}

TEST_F(ObstacleTest, UpdatesRunOnlyBetweenInitAndDespawnForKindsThatNeedThem) {
    Probe* obstacle = Barrier();
    obstacle->DoUpdate(0.02f, true);
    EXPECT_EQ(obstacle->updates, 0) << "not initialised yet";
    obstacle->DoInit(nullptr);
    obstacle->DoUpdate(0.02f, true);
    EXPECT_EQ(obstacle->updates, 1);
    obstacle->DoDemolish(false);
    // The model was hidden by the demolition; despawning shows it again and clears isInitialized,
    // and the update below must then have no effect.
    obstacle->DoChunkDespawned();
    EXPECT_FALSE(obstacle->isInitialized());
    EXPECT_TRUE(model->activeSelf()) << "the despawned chunk shows its model again";
    obstacle->DoUpdate(0.02f, true);
    EXPECT_EQ(obstacle->updates, 1);

    auto* quiet = Barrier<QuietStatic>();
    quiet->DoInit(nullptr);
    quiet->DoUpdate(0.02f, true);
    EXPECT_EQ(quiet->updates, 0) << "a static obstacle needs no updates";
}

TEST_F(ObstacleTest, TheFirstInitFillsTheModelRootAndColliders) {
    // Built without Barrier so that _modelRoot is unset; DoInit then falls back to the obstacle's
    // own transform.
    root = SceneObject::Create("Bare");
    auto* own = root->AddComponent<Engine::BoxCollider>();
    auto* child = SceneObject::Create("Part", root->transform())->AddComponent<Engine::BoxCollider>();
    auto* obstacle = root->AddComponent<Probe>();
    obstacle->DoInit(nullptr);
    EXPECT_EQ(obstacle->modelRoot(), root->transform());
    // The search covers the root as well as its children, and the root's collider comes first.
    EXPECT_EQ(obstacle->colliders(), (std::vector<Engine::Collider*>{own, child}));

    auto* none = SceneObject::Create("Decal")->AddComponent<Probe>();
    none->_noColliders = true;
    none->DoInit(nullptr);
    EXPECT_TRUE(none->colliders().empty());
}

TEST_F(ObstacleTest, TheDesignTimeChecks) {
    EXPECT_STREQ(Obstacle::ModelRootWarning,
                 "Consider assigning a model root (which is not the obstacle root Transform).\nHaving no model root, "
                 "or using the obstacle root Transform, can lead to undesirable behaviour.");
    EXPECT_STREQ(Obstacle::CollidersWarning, "Invalid colliders");
    EXPECT_STREQ(Obstacle::NestedObstacleGroupWarning,
                 "This obstacle contains nested obstacles that are not in the same object group as this obstacle. "
                 "Consider assigning them to the same group");

    Probe* obstacle = Barrier();
    EXPECT_TRUE(obstacle->ValidateModelRoot(model->transform()));
    EXPECT_FALSE(obstacle->ValidateModelRoot(root->transform()));
    EXPECT_FALSE(obstacle->ValidateModelRoot(nullptr));
    EXPECT_TRUE(obstacle->ValidateColliders({collider}));
    EXPECT_FALSE(obstacle->ValidateColliders({}));
    // The flag turns an empty list from an error into the expected state; nothing else changes
    // between the two calls.
    obstacle->_noColliders = true;
    EXPECT_TRUE(obstacle->ValidateColliders({}));

    // Inner sits two levels down and keeps its default group, so the mismatch must be found
    // through Model and in an inactive object.
    obstacle->_objectGroup = ObjectGroup::Second;
    SceneObject* inner = SceneObject::Create("Inner", model->transform());
    inner->SetActive(false);
    auto* nested = inner->AddComponent<Probe>();
    EXPECT_FALSE(obstacle->ValidateNestedObstacleGroups(ObjectGroup::Second)) << "inactive ones count too";
    nested->_objectGroup = ObjectGroup::Second;
    EXPECT_TRUE(obstacle->ValidateNestedObstacleGroups(ObjectGroup::Second));
}

// A runner, a shared material and a fixed frame length drive the shadows: tests move the runner,
// run frames, then read the projector and the fade.
class BlobShadowTest : public ::testing::Test {
protected:
    // 0.125 is exact in binary, and four frames make up the 0.5 s fade, so the expected fractions
    // come out even.
    static constexpr double Delta = 0.125;

    void SetUp() override {
        Engine::Time::Reset();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
        runner = SceneObject::Create("Runner")->transform();
        // The lookup reads runner and runnerPresent when called, so a test can end the run later
        // by clearing the flag.
        BlobShadowEnabler::InitializeType([this] { return runnerPresent ? runner : nullptr; });
        shared = std::make_shared<Engine::Material>("Projector", "Blob");
    }
    void TearDown() override {
        // The runtime goes first, while the lookup its shadows use is still set; the lookup
        // captures the fixture and must be gone before the fixture is.
        runtime.reset();
        BlobShadowEnabler::ResetTypeForTests();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
    }
    BlobShadowEnabler* Shadow(Vector3 obstaclePosition) {
        SceneObject* obstacle = SceneObject::Create("Obstacle");
        obstacle->transform()->setPosition(obstaclePosition);
        SceneObject* object = SceneObject::Create("Shadow", obstacle->transform());
        // Kept inactive until projector and material are assigned, so the first enable finds both.
        object->SetActive(false);
        auto* projector = object->AddComponent<Engine::Projector>();
        projector->setMaterial(shared);
        auto* enabler = object->AddComponent<BlobShadowEnabler>();
        enabler->_projector = projector;
        object->SetActive(true);
        return enabler;
    }
    // Call this while the projector is on: without a copy there is no material to read.
    float Fade(const BlobShadowEnabler* enabler) const {
        return enabler->materialInstance()->GetFloat(Engine::Shader::PropertyToID("_FadeMultiplier"));
    }
    void Frames(int n) { runtime->RunFrames(n); }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Transform* runner = nullptr;
    bool runnerPresent = true;
    std::shared_ptr<Engine::Material> shared;
};

TEST_F(BlobShadowTest, OnWithinRangeFadingInAndOnOncePassed) {
    BlobShadowEnabler* shadow = Shadow({0, 0, 40});
    Frames(1);
    EXPECT_FALSE(shadow->projectorOn()) << "40 ahead is beyond 30";
    // 40 - 10 = 30 lies exactly on the limit and still counts as in range.
    runner->setPosition({0, 0, 10});
    Frames(1);
    ASSERT_TRUE(shadow->projectorOn());
    EXPECT_NE(shadow->materialInstance(), shared.get()) << "a copy is faded, never the shared material";
    EXPECT_EQ(shadow->_projector->material().get(), shadow->materialInstance());
    // The frame that switches the projector on adds no fade time yet.
    EXPECT_FLOAT_EQ(Fade(shadow), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(Fade(shadow), 0.5f) << "two frames of 0.125 s of the 0.5 s fade";
    // Six frames are 0.75 s, which unclamped would give 1.5; the fade stops at 1.
    Frames(4);
    EXPECT_FLOAT_EQ(Fade(shadow), 1.0f);

    // The shadow is now 160 behind the runner, well over 30, so the range limit applies only
    // ahead.
    runner->setPosition({0, 0, 200});
    Frames(1);
    EXPECT_TRUE(shadow->projectorOn()) << "the runner has passed: it stays on";
    // The obstacle is at height 0, so it is 6 above the runner; height switches off even a passed
    // shadow, and the projector gets the shared material back.
    runner->setPosition({0, -6, 200});
    Frames(1);
    EXPECT_FALSE(shadow->projectorOn()) << "more than 5 above the runner";
    EXPECT_EQ(shadow->_projector->material(), shared);
}

TEST_F(BlobShadowTest, CopiesGoBackToThePoolForTheNextShadow) {
    BlobShadowEnabler* first = Shadow({0, 0, 5});
    Frames(1);
    const Engine::Material* copy = first->materialInstance();
    ASSERT_NE(copy, nullptr);
    // Disabling hands the copy back; spares are kept per shared material, here going from 0 to 1
    // and back to 0 when the second shadow takes it.
    first->sceneObject()->SetActive(false);
    EXPECT_FALSE(first->projectorOn());
    EXPECT_EQ(BlobShadowEnabler::SpareCopies(shared.get()), 1);

    BlobShadowEnabler* second = Shadow({0, 0, 6});
    Frames(1);
    EXPECT_EQ(second->materialInstance(), copy) << "the spare copy is reused";
    EXPECT_EQ(BlobShadowEnabler::SpareCopies(shared.get()), 0);
    // The lookup now returns null, so the shadow goes off although the runner is still within
    // range.
    runnerPresent = false;
    Frames(1);
    EXPECT_FALSE(second->projectorOn()) << "no run, no shadow";
}

} // namespace
