#pragma once
// A running engine on a scripted frame clock for the app tests, with the
// static helpers reset around each test and the console recorded.

#include "core/app/ApplicationState.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::App::Testing {

class AppTest : public ::testing::Test {
protected:
    static constexpr double Delta = 0.25; // exact in binary: no rounding in the time sums

    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        ApplicationState::ResetForTests();
        RoutineUtil::ResetForTests();
        _console = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                _messages.push_back({message, type});
            });
    }
    void TearDown() override {
        _runtime.reset();
        ApplicationState::ResetForTests();
        RoutineUtil::ResetForTests();
        _console.Unsubscribe();
        Engine::Time::Reset();
    }

    void Play() {
        _runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
    }
    void Frames(int n) { _runtime->RunFrames(n); }

    // Objects with that name among the roots of every loaded scene.
    int CountObjects(const std::string& name) const {
        int count = 0;
        auto& scenes = _runtime->scenes();
        std::vector<Engine::SceneObject*> roots;
        for (int i = 0; i < scenes.sceneCount(); ++i)
            scenes.GetSceneAt(i)->GetRootObjects(roots);
        scenes.dontDestroyOnLoadScene().GetRootObjects(roots);
        for (auto* r : roots)
            if (r->name() == name) ++count;
        return count;
    }
    // Loads a fresh scene in place of all others.
    void ChangeScene(const std::string& path) {
        _runtime->scenes().RegisterScene(path, [](Engine::Scene&) {});
        _runtime->scenes().LoadScene(path, Engine::LoadSceneMode::Single);
        Frames(1);
    }

    struct Message {
        std::string text;
        Engine::LogType type;
    };
    std::vector<Message> _messages;
    std::unique_ptr<Engine::Runtime> _runtime;

private:
    Engine::Subscription _console;
};

} // namespace Vellgate::Core::App::Testing
