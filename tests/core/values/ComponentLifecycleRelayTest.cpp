/*
 * Drives the relay component through a real Engine::Runtime: callbacks are pushed into its public
 * lists, frames are run or the object is switched, and a log or a counter shows which callbacks
 * ran and in what order. The second test changes a list from inside one of its own callbacks.
 */
#include "core/values/ComponentLifecycleRelay.h"

#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vellgate::Core::Values::ComponentLifecycleRelay;

class ComponentLifecycleRelayTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Console::setEcho(false); }

    std::vector<std::string> log;
    Engine::Runtime runtime;
};

TEST_F(ComponentLifecycleRelayTest, RelaysEachEngineCallback) {
    auto* object = runtime.scenes().CreateObject("relay");
    auto* relay = object->AddComponent<ComponentLifecycleRelay>();
    relay->OnUpdate.push_back([this] { log.push_back("update"); });
    relay->OnAfterUpdate.push_back([this] { log.push_back("after"); });
    relay->OnPhysicsStep.push_back([this] { log.push_back("physics"); });
    relay->OnEnabled.push_back([this] { log.push_back("enabled"); });
    relay->OnDisabled.push_back([this] { log.push_back("disabled"); });

    runtime.RunFrames(3);
    EXPECT_NE(std::find(log.begin(), log.end(), "physics"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "after"), log.end());
    const auto update = std::find(log.begin(), log.end(), "update");
    const auto after = std::find(log.begin(), log.end(), "after");
    // A missing "update" would make find return end, which is not below "after", so this also
    // proves that update ran.
    EXPECT_LT(update, after);

    log.clear();
    object->SetActive(false);
    // Expected to log nothing: four switches give three entries, because enabling a relay on an
    // inactive object is no change.
    relay->setEnabled(true);
    object->SetActive(true);
    relay->setEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"disabled", "enabled", "disabled"}));
}

TEST_F(ComponentLifecycleRelayTest, SeveralOrNoCallbacksAndChangesDuringACall) {
    auto* relay = runtime.scenes().CreateObject("relay")->AddComponent<ComponentLifecycleRelay>();
    runtime.RunFrame(); // nothing assigned: nothing happens

    int calls = 0;
    relay->OnUpdate.push_back([&calls] { ++calls; });
    relay->OnUpdate.push_back([relay, &calls] {
        ++calls;
        // The pushes can move the vector's storage, so a relay that ran its functions in place
        // would lose the running one.
        for (int i = 0; i < 64; ++i) {
            relay->OnUpdate.push_back(nullptr); // grows the list under the running call
        }
    });
    relay->OnUpdate.push_back([relay] { relay->OnUpdate.clear(); });
    runtime.RunFrame();
    // The first two callbacks add one each; the third then empties the list, nulls included.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(relay->OnUpdate.empty());
    runtime.RunFrame();
    EXPECT_EQ(calls, 2);
}

} // namespace
