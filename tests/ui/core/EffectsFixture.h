#pragma once
// A runtime on a fixed frame clock with tweens on the frame loop and an
// injected real-time stopwatch source that tests move by hand, so real and
// game time can run apart (game time stopped at time scale 0).

#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Stopwatch.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::UI::Core::Testing {

class EffectsFixture : public ::testing::Test {
protected:
    explicit EffectsFixture(double frameSeconds = 1.0 / 60.0)
        : runtime(std::make_unique<Engine::HeadlessClock>(frameSeconds)), tweens(&runtime.loop()) {
        Engine::Time::Reset();
        Engine::Stopwatch::SetSource([this] { return realMs; });
    }
    ~EffectsFixture() override {
        Engine::Stopwatch::ResetSource();
        Engine::Time::Reset();
    }

    // One frame, with realStepMs of real time passing before it.
    void Frame(double realStepMs) {
        realMs += realStepMs;
        runtime.RunFrame();
    }
    void Frames(int count, double realStepMs) {
        for (int i = 0; i < count; ++i)
            Frame(realStepMs);
    }

    Engine::SceneObject* Element(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::RectTransform::Create(name, parent);
    }
    Engine::Image* ImageOn(Engine::SceneObject* object, Engine::Color color = Engine::Color::White) {
        auto* image = object->AddComponent<Engine::Image>();
        image->setColor(color);
        return image;
    }

    double realMs = 0.0;
    Engine::Runtime runtime;
    Engine::TweenManager tweens;
};

} // namespace Vellgate::UI::Core::Testing
