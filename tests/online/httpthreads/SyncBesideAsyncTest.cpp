// One client shared by a worker's synchronous fetches and the main
// thread's asynchronous ones; run under ThreadSanitizer by CI.

#include "../http/BackendFixture.h"
#include "online/http/IResponse.h"

#include <atomic>
#include <thread>

namespace Vellgate::Online::Http::Testing {
namespace {

// Five blocking fetches on a worker run beside five asynchronous ones on the main thread, through
// one client and against one host, and both sides must complete their rounds undisturbed.
TEST_F(BackendTest, SyncFetchOnAWorkerBesideAsyncOnes) {
    Tools::TestBackend::ScriptedAnswer ok;
    ok.body = "ok";
    backend->Script("/a", ok);
    backend->Script("/b", Tools::TestBackend::ServerError(500));
    constexpr int Rounds = 5;
    std::atomic<int> workerDone{0};
    std::thread worker([&] {
        for (int i = 0; i < Rounds; ++i) {
            auto request = WebClientExtensions::CreateGet(*client, Engine::Uri(backend->httpUrl("/b")));
            // With no back-off allowed, the worker's 500 answers must leave no waiting time on the
            // host they share with the main thread.
            RequestExtensions::WithMaxBackOffTime(request, 0.0f);
            client->FetchResponse(request);
            // A 500 is still a completed exchange, so the worker counts Done and the status.
            if (request->state() == RequestState::Done && request->response()->status() == 500) ++workerDone;
        }
    });
    int mainDone = 0;
    for (int i = 0; i < Rounds; ++i) {
        auto request = Get("/a");
        FetchAsync(request);
        if (request->isSuccessful()) ++mainDone;
    }
    worker.join();
    EXPECT_EQ(mainDone, Rounds);
    EXPECT_EQ(workerDone.load(), Rounds);
    EXPECT_EQ(client->hosts().GetBackOffSeconds("127.0.0.1"), 0.0);
}

} // namespace
} // namespace Vellgate::Online::Http::Testing
