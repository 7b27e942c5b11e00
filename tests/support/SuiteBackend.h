#pragma once
// Tests against the local test backend: one backend for the whole suite,
// its scripts and request log cleared before each test, and the settings
// answer it serves (a JSON body fresh for a while on the HTTP layer's
// machine clock).

#include "engine/platform/MachineClock.h"
#include "online/http/Headers.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {

class SuiteBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        backend = new Tools::TestBackend::TestBackend();
        backend->Start();
    }
    static void TearDownTestSuite() {
        backend->Stop();
        delete backend;
        backend = nullptr;
    }
    void SetUp() override {
        backend->ClearScripts();
        backend->ClearLog();
    }
    // A negative freshFor makes the answer stale at once, so the next
    // download asks again.
    static Tools::TestBackend::ScriptedAnswer
    SettingsAnswer(std::string body, Engine::TimeSpan freshFor = Engine::TimeSpan::FromHours(1)) {
        Tools::TestBackend::ScriptedAnswer answer;
        answer.body = std::move(body);
        answer.contentType = "application/json";
        answer.headers.emplace_back("Expires",
                                    *Online::Http::Headers::ConvertValue(Engine::MachineClock().utcNow() + freshFor));
        return answer;
    }

    static inline Tools::TestBackend::TestBackend* backend = nullptr;
};

} // namespace Vellgate::Tests
