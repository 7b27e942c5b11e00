#include "core/util/AnalyticsUtil.h"

#include "core/util/AdvertisingInfo.h"
#include "core/util/AdvertisingInfoHelper.h"
#include "core/util/IAdvertisingIdClient.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Vellgate::Core::Util;

class FakeClient : public IAdvertisingIdClient {
public:
    int AttachCurrentThread() override {
        ++attaches;
        return attachResult;
    }
    AdvertisingInfo ReadAdvertisingInfo() override {
        ++reads;
        if (fail) {
            throw Engine::InvalidOperationError("bridge gone");
        }
        return info;
    }
    void DetachCurrentThread() override { ++detaches; }

    AdvertisingInfo info;
    int attachResult = 0;
    bool fail = false;
    std::atomic<int> attaches{0}, reads{0}, detaches{0};
};

class AnalyticsUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Console::setEcho(false);
        AdvertisingInfoHelper::ResetForTests();
        client = std::make_shared<FakeClient>();
        workers = std::make_shared<Engine::ManualExecutor>();
        AdvertisingInfoHelper::Configure(client, workers);
        _subscription = Engine::Console::messageReceivedThreaded().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                std::lock_guard lock(_mutex);
                if (type == Engine::LogType::Error) {
                    errors.push_back(message);
                }
            });
    }
    void TearDown() override {
        AdvertisingInfoHelper::ResetForTests();
        Engine::Console::Reset();
    }

    std::string UserId() {
        std::string id;
        AnalyticsUtil::TryGetUserId([&id](const std::string& value) { id = value; });
        workers->RunPending();
        AdvertisingInfoHelper::Poll();
        return id;
    }

    std::shared_ptr<FakeClient> client;
    std::shared_ptr<Engine::ManualExecutor> workers;
    std::vector<std::string> errors;

private:
    std::mutex _mutex;
    Engine::Subscription _subscription;
};

bool IsLowerHex(const std::string& text) { return text.find_first_not_of("0123456789abcdef") == std::string::npos; }

TEST_F(AnalyticsUtilTest, AnAvailableIdentifierGivesTheSaltedDigest) {
    client->info.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    const std::string first = UserId();
    EXPECT_EQ(first, "020f7195a62a6a87e28108325d39657d714853b1f8ead9d3251768ab9edf24ae");
    EXPECT_TRUE(first.size() == 64 && IsLowerHex(first));
    EXPECT_EQ(UserId(), first);
    // Not the plain digest of the identifier.
    EXPECT_NE(first, "d4181bb455a74b3bc8b37c75ac9b2c702eb6b9930bd040b861403b31ca85634d");
}

TEST_F(AnalyticsUtilTest, NoUsableIdentifierGivesAFreshGeneratedId) {
    struct Case {
        const char* name;
        std::function<void(FakeClient&)> arrange;
    };
    const Case cases[] = {
        {"all zeros", [](FakeClient& c) { c.info.advertisingId = std::string(AdvertisingInfoHelper::InvalidId); }},
        {"none", [](FakeClient& c) { c.info.advertisingId.reset(); }},
        {"empty", [](FakeClient& c) { c.info.advertisingId = ""; }},
        {"tracking limited",
         [](FakeClient& c) {
             c.info.advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
             c.info.limitAdTrackingEnabled = true;
         }},
        {"platform error", [](FakeClient& c) { c.fail = true; }},
        {"attach failed", [](FakeClient& c) { c.attachResult = -3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->info = AdvertisingInfo();
        client->fail = false;
        client->attachResult = 0;
        c.arrange(*client);
        const std::string first = UserId();
        const std::string second = UserId();
        ASSERT_EQ(first.rfind("HALVEX-", 0), 0u) << first;
        ASSERT_EQ(first.size(), 7u + 36u);
        EXPECT_EQ(first[7 + 8], '-');
        EXPECT_NE(first, second);
    }
}

TEST_F(AnalyticsUtilTest, CallersOfARunningLookupShareItAndItsResult) {
    client->info.advertisingId = std::string(AdvertisingInfoHelper::InvalidId);
    client->info.limitAdTrackingEnabled = true;
    std::vector<std::shared_ptr<AdvertisingInfo>> results;
    const auto record = [&results](const std::shared_ptr<AdvertisingInfo>& info) { results.push_back(info); };
    AdvertisingInfoHelper::GetAdvertisingInfo(record);
    AdvertisingInfoHelper::GetAdvertisingInfo(record);
    EXPECT_EQ(workers->pendingCount(), 1u);
    workers->RunPending();
    EXPECT_TRUE(results.empty()); // not on the worker: only from Poll
    AdvertisingInfoHelper::Poll();
    ASSERT_EQ(results.size(), 2u);
    ASSERT_NE(results[0], nullptr);
    EXPECT_EQ(results[0], results[1]);
    EXPECT_FALSE(results[0]->advertisingId.has_value()); // all zeros count as none
    EXPECT_TRUE(results[0]->limitAdTrackingEnabled);

    // A finished lookup is not reused, even before its callbacks ran.
    AdvertisingInfoHelper::GetAdvertisingInfo(record);
    workers->RunPending();
    AdvertisingInfoHelper::GetAdvertisingInfo(record);
    EXPECT_EQ(workers->pendingCount(), 1u);
    workers->RunPending();
    AdvertisingInfoHelper::Poll();
    EXPECT_EQ(client->reads.load(), 3);
    EXPECT_EQ(AdvertisingInfoHelper::pendingCount(), 0);
}

TEST_F(AnalyticsUtilTest, PlatformFailuresAreLoggedAndAnsweredWithNone) {
    client->fail = true;
    EXPECT_EQ(AdvertisingInfoHelper::GetAdvertisingInfo(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[AdvertisingInfoHelper] Exception: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("bridge gone"), std::string::npos);
    EXPECT_EQ(client->detaches.load(), 1);

    client->fail = false;
    client->attachResult = 7;
    EXPECT_EQ(AdvertisingInfoHelper::GetAdvertisingInfo(), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "[AdvertisingInfoHelper] AttachCurrentThread returned 7");
    EXPECT_EQ(client->reads.load(), 1);    // only the failing read before
    EXPECT_EQ(client->detaches.load(), 1); // no detach after a failed attach

    AdvertisingInfoHelper::Configure(nullptr, workers);
    EXPECT_EQ(AdvertisingInfoHelper::GetAdvertisingInfo(), nullptr); // no bridge on this platform
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AnalyticsUtilTest, TheLookupRunsOnAWorkerAndAnswersOnThePollingThread) {
    auto pool = std::make_shared<Engine::TaskPool>(1);
    AdvertisingInfoHelper::Configure(client, pool);
    client->info.advertisingId = "id";
    std::thread::id answeredOn;
    AdvertisingInfoHelper::GetAdvertisingInfo(
        [&answeredOn](const std::shared_ptr<AdvertisingInfo>&) { answeredOn = std::this_thread::get_id(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (AdvertisingInfoHelper::pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        AdvertisingInfoHelper::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(client->reads.load(), 1);
}

} // namespace
