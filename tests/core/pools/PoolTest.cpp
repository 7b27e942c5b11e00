/*
 * Exercises object pools against a live engine Runtime: how objects are copied from a template,
 * handed out, taken back and reused, and what happens when they are misused or destroyed in
 * between. Token's hooks append to a list, which lets a test tell a new copy from a reused one and
 * see the order of the pool's calls. A test has its own Runtime and template, but PoolFactory's
 * state is static and is therefore reset before and after it. The last tests cover the factory's
 * lookups and a pool with one instance per template.
 */
#include "core/pools/Pool.h"

#include "core/logging/Log.h"
#include "core/pools/PoolFactory.h"
#include "core/pools/PooledSceneObject.h"
#include "core/pools/TemplateInstancePool.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Vellgate::Core::Pools;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

// A pickup-like object whose hooks record what the pool did and whose
// OnSpawned resets its run state, as real pooled objects do.
class Token : public PooledSceneObject {
public:
    Token() = default;
    Token(const Token&) = default;
    void OnCreated() override { calls.push_back("created"); }
    // Runs on reuse as well as on first use, so state left by the previous user has to be undone
    // here and not in OnCreated, which runs once per copy.
    void OnSpawned() override {
        calls.push_back("spawned");
        collected = false;
        value = 1;
    }
    void OnDespawned() override { calls.push_back("despawned"); }

    // No hook clears this list, so it grows over the object's whole life. A test either compares
    // the full history or clears the list first.
    std::vector<std::string> calls;
    bool collected = false;
    int value = 1;
};

// A pooled type that is not a Token, used to provoke the type mismatch errors.
class Other : public PooledSceneObject {
public:
    Other() = default;
    Other(const Other&) = default;
};

// The scalar part comes first: w is 1 and x, y and z are 0.
const Quaternion Identity(1.0f, 0.0f, 0.0f, 0.0f);

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        PoolFactory::ResetForTests();
        tokenTemplate = runtime.scenes().CreateTemplate("Token");
        tokenTemplate->AddComponent<Token>();
        // The scale of 2 differs from the 5 passed to Get below, so the result shows which of the
        // two was applied.
        tokenTemplate->transform()->setLocalScale(Vector3(2.0f));
    }
    // The runtime member still exists at this point, so the factory is reset before the scenes
    // behind its pools go away.
    void TearDown() override { PoolFactory::ResetForTests(); }

    // The count is how many objects a preload puts into the pool; with 0, the first Get has to
    // create one.
    PoolData Data(int allocCount) {
        PoolData d;
        d.allocCount = allocCount;
        d.template_ = tokenTemplate;
        return d;
    }

    Engine::Runtime runtime;
    Engine::SceneObject* tokenTemplate = nullptr;
};

TEST_F(PoolTest, FirstGetCreatesThenReuseOnlySpawns) {
    Pool<Token> pool(Data(0), nullptr);
    auto* parent = runtime.scenes().CreateObject("Parent")->transform();
    Token* t = pool.Get(parent, Vector3(1, 2, 3), Identity, Vector3(5.0f));
    EXPECT_EQ(t->calls, (std::vector<std::string>{"created", "spawned"}));
    EXPECT_EQ(t->poolReference(), &pool);
    EXPECT_EQ(t->transform()->parent(), parent);
    EXPECT_EQ(t->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(t->transform()->localScale(), Vector3(2.0f)) << "a new copy keeps its template's scale";

    // Despawn finds its way back through the object's pool reference, so no Put is called here.
    // The object ends up inactive, without a parent and counted by the pool.
    t->Despawn();
    EXPECT_FALSE(t->active());
    EXPECT_EQ(t->transform()->parent(), nullptr);
    EXPECT_EQ(pool.inactiveCount(), 1);
    // Cleared so that the list shows just what the second Get did; another "created" would mean a
    // new copy had been made.
    t->calls.clear();
    Token* again = pool.Get(parent, Vector3(4, 5, 6), Identity, Vector3(5.0f));
    EXPECT_EQ(again, t);
    EXPECT_EQ(t->calls, (std::vector<std::string>{"spawned"}));
    EXPECT_TRUE(t->active());
    EXPECT_EQ(t->transform()->position(), Vector3(4, 5, 6));
    EXPECT_EQ(t->transform()->localScale(), Vector3(5.0f)) << "a reused one takes the scale";
}

TEST_F(PoolTest, PreloadFillsOnceWithoutSpawning) {
    Pool<Token> pool(Data(3), nullptr);
    pool.PreloadEntries();
    // Repeating the call must add nothing: the count stays at 3 and does not become 6.
    pool.PreloadEntries();
    EXPECT_EQ(pool.inactiveCount(), 3);
    Token* t = pool.Get(nullptr, Vector3(0.0f), Identity);
    // A preloaded object has been through created and despawned before its first use, so
    // OnDespawned must cope with an object that was never spawned.
    EXPECT_EQ(t->calls, (std::vector<std::string>{"created", "despawned", "spawned"}));
    EXPECT_EQ(pool.inactiveCount(), 2);
}

TEST_F(PoolTest, RecycledObjectIsFreshAndAStaleHandleIsCaught) {
    Pool<Token> pool(Data(0), nullptr);
    auto* parent = runtime.scenes().CreateObject("Chunk")->transform();
    // Half turns about two axes: exact in floats, and neither is the identity.
    const Quaternion aboutX(0.0f, 1.0f, 0.0f, 0.0f);
    const Quaternion aboutY(0.0f, 0.0f, 1.0f, 0.0f);
    Token* first = pool.Get(parent, Vector3(0.0f), aboutX);
    EXPECT_EQ(first->transform()->rotation(), aboutX);
    // Leaves state behind for the next spawn to undo; value, for example, has to go from 42 back
    // to 1.
    first->collected = true;
    first->value = 42;
    first->sceneObject()->setName("dirty");
    // A handle belongs to one spawn and not to an address. After recycling, second and first are
    // the same pointer, yet this handle still gives null while a new one resolves.
    PoolHandle<Token> stale = pool.HandleOf(first);
    ASSERT_EQ(stale.get(), first);

    first->Despawn();
    EXPECT_EQ(stale.get(), nullptr) << "back in the pool";
    Token* second = pool.Get(nullptr, Vector3(7, 0, 0), aboutY);
    ASSERT_EQ(second, first) << "the same instance, recycled";
    EXPECT_EQ(second->transform()->rotation(), aboutY) << "a recycled instance takes the new rotation";
    EXPECT_FALSE(second->collected);
    EXPECT_EQ(second->value, 1);
    EXPECT_TRUE(second->active());
    // The first spawn was under Chunk, so this shows that the old parent does not carry over when
    // null is passed.
    EXPECT_EQ(second->transform()->parent(), nullptr);
    EXPECT_EQ(stale.get(), nullptr) << "a handle from the earlier spawn stays stale";
    EXPECT_EQ(pool.HandleOf(second).get(), second);
}

TEST_F(PoolTest, InstanceDestroyedWithItsSceneIsNeverHandedOut) {
    Pool<Token> pool(Data(0), nullptr);
    Token* t = pool.Get(nullptr, Vector3(0.0f), Identity);
    auto handle = pool.HandleOf(t);
    t->Despawn();
    // The object is destroyed while it lies inactive in the pool, as happens when its scene goes
    // away. The pool is not told and has to notice by itself.
    runtime.scenes().Destroy(t->sceneObject());
    runtime.RunFrame();
    EXPECT_EQ(handle.get(), nullptr);
    Token* fresh = pool.Get(nullptr, Vector3(0.0f), Identity);
    ASSERT_NE(fresh, nullptr);
    // The history proves this is a new copy, since the old object had also been despawned.
    // Comparing addresses would prove nothing, because freed memory can be handed out again.
    EXPECT_EQ(fresh->calls, (std::vector<std::string>{"created", "spawned"}));
}

TEST_F(PoolTest, DoublePutIsCaughtByAnAssertion) {
    Pool<Token> pool(Data(0), nullptr);
    Token* t = pool.Get(nullptr, Vector3(0.0f), Identity);
    t->Despawn();
    // The statement runs in a child process and the pattern is matched against its error output,
    // so the pool in this process is not touched by the second Put.
    EXPECT_DEATH(pool.Put(t), "already in the pool");
}

// The texts are what a designer sees when a pool asset is set up wrong,
// so they are pinned as they are: the log line, then each error.
TEST_F(PoolTest, Failures) {
    using Vellgate::Core::Logging::Log;
    using Vellgate::Core::Logging::LogLevel;
    struct Line {
        LogLevel level;
        std::string tag;
        std::string text;
        // The defaulted comparison lets the whole log be checked as one vector, so an extra line
        // fails as well as a missing one.
        bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;
    // Declared after lines, which its handler refers to, and so destroyed before it.
    Engine::Subscription logged =
        Log::messageLogged().Subscribe([&](LogLevel level, const std::string& tag, std::string_view text) {
            lines.push_back({level, tag, std::string(text)});
        });

    const std::string missing = "Template for pool has not been set up in PoolDataCollection asset!";
    PoolData noTemplate;
    // A missing template is logged during construction, which does not throw; the error comes
    // later, from Get.
    auto empty = std::make_unique<Pool<Token>>(noTemplate, nullptr);
    // This template exists but has no Other component. Construction neither logs nor throws, and
    // the mismatch appears at the first Get.
    Pool<Other> mismatched(Data(0), nullptr);
    Pool<Token> pool(Data(0), nullptr);
    auto* other = runtime.scenes().CreateObject("O")->AddComponent<Other>();
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Error, "Pool:Token", missing}}));

    // The actions are stored as lambdas so that they run inside the try block below. Put goes
    // through IPool, whose parameter is not tied to Token, so the wrong type can be noticed only
    // at run time.
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string message;
    } cases[] = {
        {"Get without a template", [&] { empty->Get(nullptr, Vector3(0.0f), Identity); }, missing},
        {"template of another type", [&] { mismatched.Get(nullptr, Vector3(0.0f), Identity); },
         "The pool's template Token has no component of the pool's type"},
        {"Put of another type", [&] { static_cast<IPool&>(pool).Put(other); }, "Specified cast is not valid."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            // Reached when the action returns normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Engine::InvalidOperationError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST_F(PoolTest, FactoryRegistries) {
    auto a = PoolFactory::GetPoolForTemplate<Token>(tokenTemplate);
    // The same template and type give the same pool, so separate callers share its objects.
    EXPECT_EQ(PoolFactory::GetPoolForTemplate<Token>(tokenTemplate), a);
    EXPECT_EQ(a->inactiveCount(), 0) << "made on demand, not preloaded";
    EXPECT_THROW(PoolFactory::GetPoolForTemplate<Other>(tokenTemplate), Engine::InvalidOperationError);

    // Typed pools are not made on demand, and the Token pool fetched by template above does not
    // count as one. CreateTypedPool has to come first, and a second call for the same type throws
    // even though its data differs.
    EXPECT_THROW(PoolFactory::GetTypedPool<Token>(), Engine::ArgumentError);
    auto typed = PoolFactory::CreateTypedPool<Token>(Data(2));
    // Unlike the pool made by template, this one is preloaded at once, so its 2 objects are ready.
    EXPECT_EQ(typed->inactiveCount(), 2);
    EXPECT_EQ(PoolFactory::GetTypedPool<Token>(), typed);
    EXPECT_THROW(PoolFactory::CreateTypedPool<Token>(Data(0)), Engine::ArgumentError);
    EXPECT_EQ(PoolFactory::poolRoot()->sceneObject()->name(), "Pools");
}

TEST_F(PoolTest, TemplateInstancePoolHandsOutEachTemplateOnce) {
    auto* first = runtime.scenes().CreateTemplate("First");
    first->AddComponent<Token>();
    auto* second = runtime.scenes().CreateTemplate("Second");
    second->AddComponent<Token>();
    TemplateInstancePool<Token> pool({first, second});
    Token* a = pool.Get(nullptr, Vector3(0.0f), Identity);
    Token* b = pool.Get(nullptr, Vector3(0.0f), Identity);
    // Templates are used from the end of the list, so the first Get gives a copy of Second and the
    // next one a copy of First.
    EXPECT_EQ(a->sceneObject()->name(), "Second(Clone)");
    EXPECT_EQ(b->sceneObject()->name(), "First(Clone)");
    // Both instances are out, so the answer is null; callers have to check for it, since no
    // further copy is made.
    EXPECT_EQ(pool.Get(nullptr, Vector3(0.0f), Identity), nullptr);
    pool.Put(a);
    // A repeated Put throws here, where Pool stops on an assertion. The failed call must not add a
    // second entry for the instance.
    EXPECT_THROW(pool.Put(a), Engine::ArgumentError);
    // Only this instance was returned, so it comes out again, the same object and not a new copy.
    EXPECT_EQ(pool.Get(nullptr, Vector3(0.0f), Identity), a);
}

} // namespace
