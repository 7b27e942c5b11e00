#pragma once
// The binding steps between the common services and the run factory, in
// their order: the platform's services (device utility, signature
// provider, ...), the save-data migrations function, the trusted clock
// with its network-time source, the ad system, the review services and the
// weight adjustments.
//
// The migrations function makes a new DataMigrations over seven new
// migrations at each call. The network-time provider follows the online
// settings' time servers (set at creation and after every download); the
// trusted clock (IDateTimeProvider and ISynchronizedDateTimeProvider, one
// object) takes its true time from it and starts a synchronisation when it
// is made and at every application resume.
//
// Binds only; nothing is created here.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

struct StartupSettings;

struct BindingContext;

class PlatformBindings {
public:
    PlatformBindings() = delete;
    static void BindPlatformSpecificServices(Core::Injection::Resolver& resolver);
    static void BindMigrations(Core::Injection::Resolver& resolver);
    static void BindDateTimeProvider(Core::Injection::Resolver& resolver, const StartupSettings& settings);
    static void BindAdSystem(Core::Injection::Resolver& resolver, const StartupSettings& settings);
    // The in-level advertising SDK's stand-in (its own journal and script)
    // and the billboards' providers.
    static void BindInLevelAds(Core::Injection::Resolver& resolver, const StartupSettings& settings);
    static void BindReviewService(Core::Injection::Resolver& resolver);
    static void BindWeightAdjustmentService(Core::Injection::Resolver& resolver);
    // The URL opener links in texts go through; it keeps its own journal.
    static void BindUrlOpener(Core::Injection::Resolver& resolver, const StartupSettings& settings);
    // The store (StorePlatform): the settings' store address, or none.
    static void BindStore(Core::Injection::Resolver& resolver, const StartupSettings& settings);
};

} // namespace Vellgate::App::Root
