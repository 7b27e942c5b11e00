#pragma once
// Challenge runs as the headless game plays them (vellgate --challenge
// <id>): the test backend answers with the sample settings, which schedule
// every challenge in the week of NetworkNow, and StartPilot puts the
// autopilot into a started game to play the event's runs from the menu.

#include "SampleSettings.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "app/states/Autopilot.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/VirtualClock.h"
#include "test-backend/NtpResponder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {

class ChallengeRunFlow : public SuiteBackendTest {
protected:
    // A Wednesday of a week the sample schedules run.
    static inline const Engine::DateTime NetworkNow{2024, 3, 6, 12, 0, 0, Engine::DateTimeKind::Utc};

    void SetUp() override {
        SuiteBackendTest::SetUp();
        responder.setTimeSource([] { return static_cast<double>(NetworkNow.ToUnixTimeMilliseconds()) / 1000.0; });
        responder.Start();
        const std::string body = TestSupport::SampleSettingsOnLocalTime();
        ASSERT_FALSE(body.empty());
        backend->Script("/api/v2/settings", SettingsAnswer(body));
    }
    void TearDown() override { responder.Stop(); }

    void UseNetwork(StartupHarness& game) {
        game.UseTestNetwork(backend->httpUrl("/"), responder.port(),
                            std::make_shared<Engine::VirtualClock>(NetworkNow, Engine::TimeSpan::FromHours(2)));
    }
    // The autopilot of a started game, steering through keys, set to play
    // the event's runs and then quit.
    static App::States::Autopilot* StartPilot(StartupHarness& game, const std::string& eventId, int seed,
                                              Engine::ScriptedInputSource& keys, int runs = 1) {
        Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
        game.runtime->scenes().DontDestroyOnLoad(pilotObject);
        auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
        pilot->challengeEventId = eventId;
        pilot->seed = static_cast<std::uint64_t>(seed);
        pilot->steeringInput = &keys;
        pilot->PlayAsSession();
        pilot->playSeconds = -1.0;
        pilot->runs = runs;
        return pilot;
    }

    Tools::TestBackend::NtpResponder responder;
};

} // namespace Vellgate::Tests
