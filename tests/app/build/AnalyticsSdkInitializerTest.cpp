// The SDK start-up over the platform stand-in: one shared task, the flags
// and user properties set where the dependency check completes, and each
// way the check can end.

#include "app/build/AnalyticsSdkInitializer.h"

#include "app/build/BuildInformation.h"
#include "app/build/ISignatureProvider.h"
#include "app/root/IServiceResolver.h"
#include "app/root/Service.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/ManualExecutor.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/TaskPool.h"
#include "engine/platform/VirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Vellgate::App::Build::AnalyticsSdkInitializer;
using Vellgate::App::Build::ISignatureProvider;

class FixedSignature : public ISignatureProvider {
public:
    // Returns a reference to the field, so a test changes the answer by assigning to it, even
    // after the resolver has handed the provider out.
    const std::string& packageSignature() const override { return signature; }
    std::string signature;
};

// Hands out the signature provider and notes the thread that asked.
class SignatureResolver : public Vellgate::App::Root::IServiceResolver {
public:
    std::shared_ptr<void> Get(const Engine::TypeInfo& type) override {
        // Type infos are compared by address, as the registry gives one object for a type. A
        // request for any other service throws, so an unexpected lookup does not go unnoticed.
        if (&type != &Engine::TypeRegistry::Default().Get<ISignatureProvider>())
            throw Engine::InvalidOperationError("unexpected request");
        // The lookup can come from a pool worker while the test runs on its own thread. The caller
        // is noted before the failure is thrown, so failing lookups are counted too.
        std::lock_guard lock(mutex);
        askedOn.push_back(std::this_thread::get_id());
        if (fail) throw Engine::InvalidOperationError("no binding");
        return provider;
    }
    std::mutex mutex;
    std::vector<std::thread::id> askedOn;
    bool fail = false;
    std::shared_ptr<FixedSignature> provider = std::make_shared<FixedSignature>();
};

class AnalyticsSdkInitializerTest : public ::testing::Test {
protected:
    AnalyticsSdkInitializerTest() {
        // The initializer and the service resolver are static and outlive a test, so they are
        // reset both before and after: a task or an SDK left by one test would otherwise change
        // what InitAsync does in the next.
        AnalyticsSdkInitializer::ResetForTests();
        Vellgate::App::Root::Service::SetServiceResolver(resolver);
    }
    ~AnalyticsSdkInitializerTest() override {
        AnalyticsSdkInitializer::ResetForTests();
        Vellgate::App::Root::Service::ResetForTests();
    }
    // The executor decides where the dependency check completes: on a worker with a TaskPool, or
    // on the test's own thread inside RunPending with the manual one.
    void UseSdk(Engine::IExecutor& executor) {
        sdk = std::make_shared<Engine::AppPlatformSdk>(journal, script, executor, clock);
        AnalyticsSdkInitializer::SetSdk(sdk);
    }
    std::vector<std::string> Errors() const { return errors; }
    std::optional<std::string> Property(const char* name) const { return sdk->analytics().userProperty(name); }
    // Counts the calls in the journal, so it covers what happened since the last Clear.
    std::size_t Checks() const { return journal.Count("AppPlatformSdk.CheckAndFixDependenciesAsync"); }

    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    Engine::VirtualClock clock;
    Engine::ManualExecutor manual;
    std::shared_ptr<Engine::AppPlatformSdk> sdk;
    std::shared_ptr<SignatureResolver> resolver = std::make_shared<SignatureResolver>();
    std::vector<std::string> errors;
    // Collects messages of level Error and ignores the rest. Declared after the list it writes to,
    // so the subscription ends before the list is destroyed.
    Engine::Subscription logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [this](Vellgate::Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level == Vellgate::Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
};

TEST_F(AnalyticsSdkInitializerTest, OneSharedTaskFinishedOnTheWorkerThatCompletesTheCheck) {
    // With a single worker, one blocked job holds up everything posted after it.
    Engine::TaskPool pool(1);
    UseSdk(pool);
    resolver->provider->signature = "sig";
    // Holds the worker until both calls below have been made.
    std::promise<void> gate;
    // share() gives a future that can be copied, which makes the lambda copyable as well.
    pool.Post([f = gate.get_future().share()] { f.wait(); });

    // The worker is held, so the check cannot finish between these two calls. The second must
    // therefore join the first's task rather than find the work done.
    Engine::PlatformAction first = AnalyticsSdkInitializer::InitAsync();
    Engine::PlatformAction second = AnalyticsSdkInitializer::InitAsync();
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(AnalyticsSdkInitializer::initDone());

    // The continuation holds its own reference to the promise, so it stays valid on the worker
    // even if the test returns early.
    auto finishedOn = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> finished = finishedOn->get_future();
    // The flags are read inside the continuation because they must already be set when those
    // waiting on the task are told.
    first.ContinueWith([finishedOn](const Engine::PlatformAction&) {
        EXPECT_TRUE(AnalyticsSdkInitializer::initDone());
        EXPECT_TRUE(AnalyticsSdkInitializer::canUse());
        finishedOn->set_value(std::this_thread::get_id());
    });
    gate.set_value();
    // The limit turns a check that never ends into a failure instead of a hanging run.
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the check never finished";
    const std::thread::id worker = finished.get();
    pool.Shutdown();

    EXPECT_NE(worker, std::this_thread::get_id());
    // The list is read without the lock: the lookup ran on the worker before the promise was set,
    // and get() has already waited for that.
    ASSERT_EQ(resolver->askedOn.size(), 1u);
    EXPECT_EQ(resolver->askedOn[0], worker);
    EXPECT_EQ(Property("build_type"), Vellgate::App::Build::BuildInformation::buildType());
    EXPECT_EQ(Property("game_signature"), "sig");

    // Once done: a finished task, and no second check.
    Engine::PlatformAction later = AnalyticsSdkInitializer::InitAsync();
    EXPECT_TRUE(later.isCompleted());
    // Different from the shared task, which was dropped once the check had ended.
    EXPECT_FALSE(later == first);
    EXPECT_EQ(Checks(), 1u);
}

TEST_F(AnalyticsSdkInitializerTest, SignatureIsCutTo36CharactersAndAnEmptyOneIsNotSent) {
    const std::string exact(36, 'a');
    struct Case {
        std::string signature;
        std::optional<std::string> expected;
    };
    // The limit is tested on both sides: 36 characters pass unchanged, and 40 lose the last four.
    const Case cases[] = {
        {"", std::nullopt},
        {"short", "short"},
        {exact, exact},
        {exact + "tail", exact},
    };
    for (const Case& c : cases) {
        // Each case gets a new SDK and an empty journal, so neither a property nor a call from the
        // case before can satisfy the checks.
        AnalyticsSdkInitializer::ResetForTests();
        journal.Clear();
        UseSdk(manual);
        resolver->provider->signature = c.signature;
        Engine::PlatformAction task = AnalyticsSdkInitializer::InitAsync();
        manual.RunPending();
        ASSERT_TRUE(task.isCompleted());
        EXPECT_EQ(Property("build_type"), Vellgate::App::Build::BuildInformation::buildType()) << c.signature;
        EXPECT_EQ(Property("game_signature"), c.expected) << c.signature;
        // Two calls are build_type and game_signature; with an empty signature build_type is the
        // only one.
        EXPECT_EQ(journal.Count("AppAnalytics.setUserProperty"), c.expected ? 2u : 1u) << c.signature;
    }
}

TEST_F(AnalyticsSdkInitializerTest, EachEndOfTheCheckSetsFlagsAndLogsAsItShould) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Engine::PlatformAnswer>> answers;
        bool done, canUse;
        std::vector<std::string> errors;
        std::size_t userProperties;
    };
    using A = Engine::PlatformAnswer;
    // Done and usable are separate: a failed or unavailable check is over but leaves the SDK
    // unusable, and so does a missing default instance, which logs nothing. A cancellation is the
    // one end that leaves the initializer not done. No user property is sent in these cases.
    const Case cases[] = {
        {"canceled: not done, may start again",
         {{"AppPlatformSdk.CheckAndFixDependenciesAsync", A::Canceled()}},
         false,
         false,
         {},
         0},
        {"failed",
         {{"AppPlatformSdk.CheckAndFixDependenciesAsync", A::Failure("no services")}},
         true,
         false,
         {"Error initializing AnalyticsSdk: no services"},
         0},
        {"unavailable",
         {{"AppPlatformSdk.CheckAndFixDependenciesAsync", A::Value("UnavailableMissing")}},
         true,
         false,
         {"Could not resolve all AnalyticsSdk dependencies: UnavailableMissing"},
         0},
        {"no default instance", {{"AppPlatformSdk.DefaultInstance", A::Value("false")}}, true, false, {}, 0},
    };
    for (const Case& c : cases) {
        AnalyticsSdkInitializer::ResetForTests();
        journal.Clear();
        errors.clear();
        UseSdk(manual);
        resolver->provider->signature = "sig";
        // Answers are queued by the name of the call and must be in place before InitAsync asks
        // for them.
        for (const auto& [call, answer] : c.answers)
            script.Enqueue(call, answer);

        Engine::PlatformAction task = AnalyticsSdkInitializer::InitAsync();
        manual.RunPending();
        // Completed here means ended in whatever way, so it holds for canceled and failed checks
        // too.
        EXPECT_TRUE(task.isCompleted()) << c.what;
        EXPECT_EQ(AnalyticsSdkInitializer::initDone(), c.done) << c.what;
        EXPECT_EQ(AnalyticsSdkInitializer::canUse(), c.canUse) << c.what;
        EXPECT_EQ(Errors(), c.errors) << c.what;
        EXPECT_EQ(journal.Count("AppAnalytics.setUserProperty"), c.userProperties) << c.what;

        // A cancellation starts a new check; anything else is final.
        Engine::PlatformAction again = AnalyticsSdkInitializer::InitAsync();
        // After a cancellation the new task still waits in the manual executor, so it is not
        // completed and the journal shows 2 checks. In the other cases the returned task is
        // already finished and the count stays at 1.
        EXPECT_EQ(again.isCompleted(), c.done) << c.what;
        EXPECT_EQ(Checks(), c.done ? 1u : 2u) << c.what;
        // Runs the check that a canceled case has started again, so that no queued work reaches
        // the next case.
        manual.RunPending();
        script.Clear();
    }
}

TEST_F(AnalyticsSdkInitializerTest, AFailingSignatureLookupIsLoggedAndStillFinishes) {
    UseSdk(manual);
    // The check itself succeeds; only the lookup of the signature throws. The task must still end
    // as Completed rather than failed, with the SDK usable and build_type sent, and the lookup's
    // message appears in the log.
    resolver->fail = true;
    Engine::PlatformAction task = AnalyticsSdkInitializer::InitAsync();
    manual.RunPending();
    EXPECT_EQ(task.status(), Engine::PlatformTaskStatus::Completed);
    EXPECT_TRUE(AnalyticsSdkInitializer::initDone());
    EXPECT_TRUE(AnalyticsSdkInitializer::canUse());
    EXPECT_EQ(Property("build_type"), Vellgate::App::Build::BuildInformation::buildType());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error initializing AnalyticsSdk: no binding"});
}

TEST_F(AnalyticsSdkInitializerTest, StartingWithoutAnSdkIsAnError) {
    // UseSdk is not called, and the constructor's reset has removed what an earlier test set. The
    // error is thrown by the call itself, not delivered through a task, and the initializer does
    // not count as done.
    EXPECT_THROW(AnalyticsSdkInitializer::InitAsync(), Engine::InvalidOperationError);
    EXPECT_FALSE(AnalyticsSdkInitializer::initDone());
}

} // namespace
