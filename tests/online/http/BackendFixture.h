/*
 * Gives the HTTP and online tests a fresh engine runtime and web client for each test, over a
 * backend shared by the suite. SetUp first resets the engine's process-wide state, then starts the
 * backend part and subscribes to the console, so messages from the runtime and client are captured
 * too. Tests build requests with Get, drive them by frames with FetchAsync, and look at the result
 * through Body and Logged. Derived fixtures must call this SetUp before their own and this
 * TearDown after it.
 */
#pragma once
// A running engine on a headless clock, one local backend for the whole
// suite, and the game's web client (gzip on, JSON then BSON formatters).

#include "SuiteBackend.h"
#include "core/app/RoutineUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/net/WebTransportSettings.h"
#include "engine/runtime/Runtime.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/RequestExtensions.h"
#include "online/http/WebClient.h"
#include "online/http/WebClientExtensions.h"
#include "test-backend/TestBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Online::Http::Testing {

class BackendTest : public Tests::SuiteBackendTest {
protected:
    void SetUp() override {
        Engine::Console::Reset();
        // Console output is shown only when VG_ECHO is set in the environment, to any value.
        Engine::Console::setEcho(std::getenv("VG_ECHO") != nullptr);
        Engine::Time::Reset();
        Core::App::RoutineUtil::ResetForTests();
        Engine::WebTransportSettings::ResetForTests();
        SuiteBackendTest::SetUp();
        _console = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
        client = std::make_shared<WebClient>();
        client->setDefaultAcceptGzip(true);
    }
    void TearDown() override {
        // The runtime goes first, while the state it may still use is in place; the resets and the
        // end of the console subscription follow.
        runtime.reset();
        Core::App::RoutineUtil::ResetForTests();
        Engine::WebTransportSettings::ResetForTests();
        _console.Unsubscribe();
        Engine::Time::Reset();
    }

    std::shared_ptr<IRequest> Get(const std::string& path) {
        return WebClientExtensions::CreateGet(*client, Engine::Uri(backend->httpUrl(path)));
    }
    // Runs frames until the request has finished (at most a minute of frames).
    void FetchAsync(const std::shared_ptr<IRequest>& request) {
        client->FetchResponseAsync(request);
        for (int i = 0; i < 60 * 60 && !request->isFinished(); ++i)
            runtime->RunFrame();
        // This leaves only FetchAsync, not the test that called it, so the caller still runs on
        // with an unfinished request.
        ASSERT_TRUE(request->isFinished());
    }
    std::string Body(const IRequest& request) const {
        const auto response = request.response();
        // No response and a response without bytes both read as an empty text.
        if (!response || !response->bytes()) return {};
        return std::string(response->bytes()->begin(), response->bytes()->end());
    }
    // Looks for the text anywhere within a single message, among all messages since SetUp or since
    // the test last cleared the list.
    bool Logged(const std::string& part) const {
        for (const auto& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<WebClient> client;
    std::vector<std::string> messages;

private:
    Engine::Subscription _console;
};

} // namespace Vellgate::Online::Http::Testing
