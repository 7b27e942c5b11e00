#pragma once
// Tests against the local test backend: one backend for the whole suite,
// and the settings answer it serves (a JSON body that stays fresh for an
// hour).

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
    static Tools::TestBackend::ScriptedAnswer SettingsAnswer(std::string body) {
        Tools::TestBackend::ScriptedAnswer answer;
        answer.body = std::move(body);
        answer.contentType = "application/json";
        answer.headers.emplace_back(
            "Expires", *Online::Http::Headers::ConvertValue(Engine::MachineClock().utcNow() + Engine::TimeSpan::FromHours(1)));
        return answer;
    }

    static inline Tools::TestBackend::TestBackend* backend = nullptr;
};

} // namespace Vellgate::Tests
