/*
 * Feeds ClampCameraHeightTrigger one collider per case and compares the calls its host receives
 * with the expected list. The host is reached through a provider bound on the type, so each case
 * rebinds it before making a fresh trigger. OnTriggerEnter is called directly, so no physics step
 * takes part.
 */
#include "run/camera/ClampCameraHeightTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/ITrackRunner.h"
#include "run/camera/ICameraHeightClamp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Vellgate::Run::Camera::ClampCameraHeightTrigger;

class Host : public Vellgate::Run::Camera::ICameraHeightClamp {
public:
    void SetClampCameraOverride(bool value) override { calls.push_back(value ? "on" : "off"); }
    void EndClampCameraOverride() override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

// Carrying this component is what sets the runner's object apart from the crate; the null
// character shows that the marker alone is enough.
struct RunnerMarker : Engine::Component, Vellgate::Level::ITrackRunner {
    Vellgate::Run::Character::ICharacter* asCharacter() override { return nullptr; }
};

TEST(ClampCameraHeightTriggerTest, TheRunnerEndsOrSetsTheHostsOverrideAndOthersDoNothing) {
    Engine::Runtime runtime;
    Host host;
    Engine::SceneObject* runnerObject = Engine::SceneObject::Create("Runner");
    runnerObject->AddComponent<RunnerMarker>();
    auto* runner = runnerObject->AddComponent<Engine::BoxCollider>();
    auto* other = Engine::SceneObject::Create("Crate")->AddComponent<Engine::BoxCollider>();
    struct Case {
        bool endOverride, overrideState;
        Engine::Collider* enters;
        bool withHost;
        std::vector<std::string> calls;
    };
    // The first case has both flags true and expects just "end", so ending the override wins over
    // setting its state.
    const Case cases[] = {
        {true, true, runner, true, {"end"}}, {false, true, runner, true, {"on"}}, {false, false, runner, true, {"off"}},
        {false, true, other, true, {}},      {false, true, runner, false, {}},
    };
    for (const Case& k : cases) {
        host.calls.clear();
        ClampCameraHeightTrigger::InitializeType(
            k.withHost ? std::function<Vellgate::Run::Camera::ICameraHeightClamp*()>([&] { return &host; }) : nullptr);
        auto* trigger = Engine::SceneObject::Create("Clamp")->AddComponent<ClampCameraHeightTrigger>();
        trigger->_endOverride = k.endOverride;
        trigger->_overrideState = k.overrideState;
        trigger->OnTriggerEnter(*k.enters);
        EXPECT_EQ(host.calls, k.calls) << k.endOverride << k.overrideState << k.withHost;
    }
    // The provider captures the local host by reference and is bound on the type, so it must be
    // dropped before host goes out of scope.
    ClampCameraHeightTrigger::InitializeType(nullptr);
}

} // namespace
