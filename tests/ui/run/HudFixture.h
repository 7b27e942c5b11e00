#pragma once
// The HUD widgets' test bed: the runtime on a headless clock of 1/64 s
// frames with a tween manager on its loop, and elements made by name.

#include "core/app/RoutineUtil.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {

class HudFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 64.0f;

    HudFixture() { Vellgate::Core::App::RoutineUtil::ResetForTests(); }
    ~HudFixture() override {
        runtime.Shutdown();
        Vellgate::Core::App::RoutineUtil::ResetForTests();
        Engine::Time::setTimeScale(1.0f);
    }

    Engine::RectTransform& Element(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Engine::RectTransform::Of(Engine::RectTransform::Create(name, parent));
    }
    // Frames until the predicate holds (at most limit); how many ran.
    template <class P>
    int FramesUntil(P predicate, int limit = 2000) {
        int frames = 0;
        while (!predicate() && frames < limit) {
            runtime.RunFrame();
            ++frames;
        }
        return frames;
    }
    static int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds / Frame - 1e-4f)); }

    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>(1.0 / 64.0)};
    Engine::TweenManager tweens{&runtime.loop()};
};

} // namespace Vellgate::Tests
