#pragma once
// Asks the platform for the advertising identifier, off the main thread.
//
// GetAdvertisingInfo(onComplete) starts a lookup on the worker pool, or
// joins the one still running, and returns at once; a finished lookup is
// never reused, so a later call asks the platform again. The callbacks run
// on the main thread, from Poll, which the composition root calls once a
// frame (through the central updater); every caller of one lookup gets the
// same result object, or null when the lookup failed. The all-zero
// identifier is reported as none.
//
// Failures never reach the caller: a failed attach is logged as
// "AttachCurrentThread returned <code>", an error of the platform calls as
// "Exception: <kind, message and causes>", both at error level with the tag
// "AdvertisingInfoHelper", and the result is null. An error thrown by a
// callback leaves Poll (the later callbacks of that lookup still run on
// the next Poll).
//
// Configure installs the platform client and the worker pool; without a
// client every lookup gives null, without a pool a private one-thread pool
// is used. Start-up state is main-thread only.

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class IExecutor;
}

namespace Vellgate::Core::Util {

class AdvertisingInfo;
class IAdvertisingIdClient;

class AdvertisingInfoHelper {
public:
    static constexpr std::string_view InvalidId = "00000000-0000-0000-0000-000000000000";
    using Callback = std::function<void(const std::shared_ptr<AdvertisingInfo>&)>;

    static void Configure(std::shared_ptr<IAdvertisingIdClient> client, std::shared_ptr<Engine::IExecutor> workers);

    static void GetAdvertisingInfo(Callback onComplete);
    // The blocking lookup; runs on the calling thread (a worker's).
    static std::shared_ptr<AdvertisingInfo> GetAdvertisingInfo();

    // Main thread: hands finished lookups to their callbacks.
    static void Poll();
    // Lookups started and not yet delivered by Poll.
    static int pendingCount();

    // Tests only: forgets the client, the pool and every pending lookup.
    static void ResetForTests();
};

} // namespace Vellgate::Core::Util
