/*
 * Checks how pooled spawners take instances from a pool and give them back, by counting those that
 * are out. A test builds a template, hands it to a spawner, calls Load and then Spawn, and usually
 * Despawn. Nested spawning is checked with a template that contains a spawner of itself. A second
 * fixture gives the spawner a list of shader keywords and checks that they reach the instance's
 * material but not the shared one. The counter and the pools are shared by the tests, so the base
 * fixture clears the first on entry and the second on exit.
 */
#include "level/art/PooledSceneObjectSpawner.h"

#include "core/pools/PoolFactory.h"
#include "core/pools/PooledSceneObject.h"
#include "engine/base/Errors.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/art/RendererMaterialCustomizedPooledSceneObjectSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Level::Art;
using Engine::Vector3;
using Vellgate::Core::Pools::PooledSceneObject;
using Vellgate::Core::Pools::PoolFactory;

// Counts the instances of its kind that are out of their pools.
class CountedObject : public PooledSceneObject {
public:
    // Declaring the copy constructor below suppresses the implicit default constructor, so it has
    // to be asked for.
    CountedObject() = default;
    CountedObject(const CountedObject&) = default;
    void OnSpawned() override { ++out; }
    void OnDespawned() override { --out; }
    // Static, so that instances at all depths of a chain add to the same number. It also survives
    // from one test to the next, which is why the fixture sets it to zero.
    static inline int out = 0;
};

class SpawnerFixture : public ::testing::Test {
protected:
    SpawnerFixture() { CountedObject::out = 0; }
    // Runs while runtime is still alive, because members are destroyed after the destructor body.
    ~SpawnerFixture() override { PoolFactory::ResetForTests(); }

    // A template that holds a spawner of itself: every instance asks for
    // one more, so only the nesting limit ends the chain.
    CountedObject* SelfNestingTemplate() {
        Engine::SceneObject* root = runtime.scenes().CreateTemplate("Chain");
        auto* object = root->AddComponent<CountedObject>();
        auto* inner = Engine::SceneObject::Create("Inner", root->transform())->AddComponent<PooledSceneObjectSpawner>();
        // The template points at its own root object, which closes the loop. The inner spawner's
        // own nesting limit is left at its default, so a test varies only the limit of the
        // outermost spawner.
        inner->_template = object;
        inner->_containsNestedSpawners = true;
        return object;
    }
    // Sets the fields first and calls Load last, so the spawner returned is ready for Spawn.
    PooledSceneObjectSpawner* Spawner(PooledSceneObject* templateObject, bool nested, int maxNesting = 10) {
        auto* spawner = Engine::SceneObject::Create("Spawner")->AddComponent<PooledSceneObjectSpawner>();
        spawner->_template = templateObject;
        spawner->_containsNestedSpawners = nested;
        spawner->_maxNestingLevel = maxNesting;
        spawner->Load();
        return spawner;
    }

    Engine::Runtime runtime;
};

// With nested set, instances is maxNesting + 1, the spawner's own object plus one for each level
// below it. Without it, the count is 1 whatever the limit.
struct NestingCase {
    const char* name;
    int maxNesting;
    bool nested;
    int instances;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SpawnerFixture.
class Nesting : public SpawnerFixture, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(Nesting, SpawnsDownToTheLimitAndDespawnsWhatItSpawned) {
    const NestingCase& c = GetParam();
    PooledSceneObjectSpawner* top = Spawner(SelfNestingTemplate(), c.nested, c.maxNesting);
    top->Spawn();
    EXPECT_EQ(CountedObject::out, c.instances);
    top->Despawn();
    EXPECT_EQ(CountedObject::out, 0) << "the unspawned spawner at the limit despawns nothing";
    // A second Despawn finds nothing to return. If it ran the hook again, the counter would drop
    // to -1.
    top->Despawn();
    EXPECT_EQ(CountedObject::out, 0);
    top->Spawn();
    EXPECT_EQ(CountedObject::out, c.instances) << "the same instances come back from the pool";
}

// A limit of 2 gives the top object and two nested ones, 3 in all, and a limit of 10 gives 11. The
// lambda turns the name into the test's suffix, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spawners, Nesting,
                         ::testing::Values(NestingCase{"LimitZeroSpawnsOnlyItsOwn", 0, true, 1},
                                           NestingCase{"WithoutNestedFlag", 10, false, 1},
                                           NestingCase{"LimitTwo", 2, true, 3},
                                           NestingCase{"DefaultLimit", 10, true, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerFixture, EmptyTemplatesAndUnloadedSpawnersSpawnNothing) {
    Engine::SceneObject* root = runtime.scenes().CreateTemplate("Holder");
    auto* holder = root->AddComponent<CountedObject>();
    // This inner spawner has no template, so although the outer one is told to look for nested
    // spawners, the count stops at the holder itself.
    Engine::SceneObject::Create("Empty", root->transform())->AddComponent<PooledSceneObjectSpawner>();
    PooledSceneObjectSpawner* top = Spawner(holder, true);
    top->Spawn();
    EXPECT_EQ(CountedObject::out, 1);
    top->Despawn();
    EXPECT_EQ(CountedObject::out, 0);

    auto* unloaded = Engine::SceneObject::Create("Unloaded")->AddComponent<PooledSceneObjectSpawner>();
    unloaded->_template = holder;
    // The template is set but Load was not called, so Spawn must take nothing.
    unloaded->Spawn();
    EXPECT_EQ(CountedObject::out, 0);
    EXPECT_EQ(unloaded->poolObjectInstance(), nullptr);
}

TEST_F(SpawnerFixture, ResetLocalScaleBringsBackUnitScale) {
    Engine::SceneObject* root = runtime.scenes().CreateTemplate("Box");
    auto* box = root->AddComponent<CountedObject>();
    // Both passes set the scale to 3 on a spawned instance, return it and take it out again. With
    // the reset on it comes back as 1, and with it off the 3 is still there, so a pooled instance
    // otherwise keeps its scale.
    for (bool reset : {true, false}) {
        PooledSceneObjectSpawner* spawner = Spawner(box, false);
        spawner->_resetLocalScale = reset;
        spawner->Spawn();
        spawner->poolObjectInstance()->transform()->setLocalScale(Vector3(3.0f));
        spawner->Despawn();
        spawner->Spawn();
        EXPECT_FLOAT_EQ(spawner->poolObjectInstance()->transform()->localScale().x, reset ? 1.0f : 3.0f);
        spawner->Despawn();
    }
}

TEST_F(SpawnerFixture, InstancesArePlacedUnderTheSpawner) {
    Engine::SceneObject* root = runtime.scenes().CreateTemplate("Box");
    PooledSceneObjectSpawner* spawner = Spawner(root->AddComponent<CountedObject>(), false);
    // Moved before Spawn, so the instance has to take its place from the spawner and not from the
    // origin.
    spawner->transform()->setPosition(Vector3(1.0f, 2.0f, 3.0f));
    spawner->Spawn();
    Engine::Transform* placed = spawner->poolObjectInstance()->transform();
    EXPECT_EQ(placed->parent(), spawner->transform());
    EXPECT_EQ(placed->position(), Vector3(1.0f, 2.0f, 3.0f));
}

// ---- material customisation ------------------------------------------------------

class CustomizedFixture : public SpawnerFixture {
protected:
    // The base class and the members with initializers are ready before this body runs, so runtime
    // and shared can be used here.
    CustomizedFixture() {
        Engine::SceneObject* root = runtime.scenes().CreateTemplate("Sign");
        customizable = root->AddComponent<RendererMaterialCustomizedPoolObject>();
        auto* renderer = root->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(shared);
        shared->EnableKeyword("NEON");
        spawner =
            Engine::SceneObject::Create("Spawner")->AddComponent<RendererMaterialCustomizedPooledSceneObjectSpawner>();
        spawner->setPooledObjectTemplate(customizable);
    }
    // Loads and spawns on the call, so keywords have to be added before it. Returns null when no
    // instance was spawned.
    Engine::MeshRenderer* SpawnedRenderer() {
        spawner->Load();
        spawner->Spawn();
        auto* instance = spawner->poolObjectInstance();
        return instance ? instance->transform()->sceneObject()->GetComponent<Engine::MeshRenderer>() : nullptr;
    }
    // Appends in the given order and keeps duplicates, which the order test relies on.
    void Keywords(std::vector<std::pair<std::string, bool>> entries) {
        for (auto& [keyword, enable] : entries)
            spawner->_customization._keywords.push_back({keyword, enable});
    }

    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Standard", "Sign");
    RendererMaterialCustomizedPoolObject* customizable = nullptr;
    RendererMaterialCustomizedPooledSceneObjectSpawner* spawner = nullptr;
};

TEST_F(CustomizedFixture, KeywordsApplyInOrderToTheInstancesOwnMaterial) {
    // Starting from NEON, the list gives NEON and DIRT, then DIRT, then nothing, then RAIN.
    Keywords({{"DIRT", true}, {"NEON", false}, {"DIRT", false}, {"RAIN", true}});
    Engine::MeshRenderer* renderer = SpawnedRenderer();
    ASSERT_NE(renderer, nullptr);
    // Asked before material() is called, so that call cannot influence the answer.
    ASSERT_TRUE(renderer->hasOwnMaterial());
    EXPECT_EQ(renderer->material()->shaderKeywords(), (std::vector<std::string>{"RAIN"}))
        << "a keyword listed twice ends in its last state";
    EXPECT_EQ(shared->shaderKeywords(), (std::vector<std::string>{"NEON"})) << "the shared material is untouched";
}

TEST_F(CustomizedFixture, NoKeywordsLeaveTheMaterialUnchanged) {
    Engine::MeshRenderer* renderer = SpawnedRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->drawnMaterial()->shaderKeywords(), (std::vector<std::string>{"NEON"}));
    EXPECT_EQ(shared->shaderKeywords(), (std::vector<std::string>{"NEON"}));
}

TEST_F(CustomizedFixture, ATemplateOfAnotherTypeIsRefusedAndNoneIsAccepted) {
    Engine::SceneObject* other = runtime.scenes().CreateTemplate("Plain");
    auto* plain = other->AddComponent<PooledSceneObject>();
    try {
        spawner->setPooledObjectTemplate(plain);
        // Reached only if the setter did not throw.
        FAIL() << "a plain pooled object was accepted";
    } catch (const Engine::ArgumentError& error) {
        // A result of 0 means the message begins with this text, so more may follow it.
        EXPECT_EQ(std::string(error.what()).find("Value must be a RendererMaterialCustomizedPoolObject"), 0u)
            << error.what();
        EXPECT_EQ(error.paramName(), "value");
    }
    // The refused call must leave the earlier template in place.
    EXPECT_EQ(spawner->pooledObjectTemplate(), customizable);

    spawner->setPooledObjectTemplate(nullptr);
    EXPECT_EQ(spawner->pooledObjectTemplate(), nullptr);
    EXPECT_EQ(SpawnedRenderer(), nullptr) << "a spawner without template spawns nothing";
}

} // namespace
