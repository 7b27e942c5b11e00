/*
 * Checks the service container as the composition root binds it, without loading a scene. The
 * fixture calls BindServices on a fresh Resolver, and its tests resolve interfaces and compare
 * pointers, defaults and error messages. The remaining tests need no container: they cover which
 * addresses BackendHosts accepts, run the content check over the shipped assets, and compare the
 * catalogue's row comments in the source tree with the registered types. Those that touch
 * process-wide state, such as the default type registry or the log, call ResetProcessState before
 * and after their work.
 */
#include "SourceTree.h"
#include "StartupHarness.h"
#include "TestTempFolder.h"
#include "app/build/LoadingStats.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/BindingContext.h"
#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/injection/ResolveException.h"
#include "core/injection/Resolver.h"
#include "core/logging/Log.h"
#include "core/values/EventVariableFloat.h"
#include "crew/BonusEffectService.h"
#include "crew/ITalentService.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Errors.h"
#include "engine/net/WebTransportSettings.h"
#include "level/art/UpdateSpecificData.h"
#include "online/BackendHosts.h"
#include "online/HalvexAuth.h"
#include "online/IOnlineSettings.h"
#include "online/ISynchronizedDateTimeProvider.h"
#include "online/RemoteConfigOnlineSettingsOverride.h"
#include "online/SettingsData.h"
#include "online/http/ContentFormatters.h"
#include "online/http/IContentFormatter.h"
#include "online/http/WebClient.h"
#include "persistence/save/IDataMigrations.h"
#include "run/level/IGameSpeedProviderAdmin.h"
#include "run/level/IGameTime.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace Vellgate::Tests {
namespace {

using Core::Injection::ResolveException;
using Core::Injection::Resolver;

// Follows the chain of inner exceptions to its end and returns the deepest message. An error that
// is not an Engine::Exception, or one without an inner error, ends the recursion with its own
// text.
std::string InnermostMessage(const std::exception& error) {
    const auto* engineError = dynamic_cast<const Engine::Exception*>(&error);
    if (!engineError || !engineError->inner()) return error.what();
    try {
        // An exception_ptr can't be inspected directly, so the inner error is rethrown and caught
        // to reach its message.
        std::rethrow_exception(engineError->inner());
    } catch (const std::exception& inner) {
        // Returns from inside the handler, while the reference to the inner exception is still
        // valid.
        return InnermostMessage(inner);
    }
}

// The catalogue over a container of its own, with no scene loaded.
class CompositionRootTest : public ::testing::Test {
protected:
    // The order matters: the data folder is set and the game types are registered before
    // BindServices runs, and the context carries a pointer to the fixture's settings rather than a
    // copy of them.
    void SetUp() override {
        ResetProcessState();
        settings.dataFolder = folder.path();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>());
        database = std::make_shared<Engine::AssetDatabase>(TestSupport::ContentRoot());
        App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database->components());
        resolver = std::make_unique<Resolver>();
        // Tokyo is an arbitrary fixed answer that the LoadedCityProvider check below expects to
        // get back through the container.
        App::Root::BindingContext context{stats, [] { return Level::City::Tokyo; }, &settings};
        App::Root::BindingCatalogue::BindServices(*resolver, context);
    }
    // The container goes first, so that the services it owns are released while the runtime still
    // exists; only then is the runtime shut down and the process state reset.
    void TearDown() override {
        resolver.reset();
        runtime->Shutdown();
        ResetProcessState();
    }

    // Members are destroyed in reverse order, so the folder and the settings declared up here
    // outlive the runtime, the database and the resolver that work with them.
    TestSupport::TestTempFolder folder{"vellgate-root"};
    App::Root::StartupSettings settings = App::Root::StartupSettings::Defaults();
    // Shared with the binding context, which lets a test read what BindServices logged into it.
    std::shared_ptr<App::Build::LoadingStats> stats = std::make_shared<App::Build::LoadingStats>(true);
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::unique_ptr<Resolver> resolver;
};

// These types are bound, but their objects come only with a scene. Resolving one before that has
// to fail with a message naming the type, not hand out null.
TEST_F(CompositionRootTest, HoldersBeforeTheirScenesFailWithTheirMessages) {
    struct Case {
        std::function<void(Resolver&)> get;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](Resolver& r) { r.Get<Core::States::IStateMachine<App::States::AppState>>(); },
         "Tried to use IStateMachine before it has been loaded"},
        {[](Resolver& r) { r.Get<App::States::AppLoadingStatePayload>(); },
         "Tried to use AppLoadingStatePayload before it has been loaded"},
        {[](Resolver& r) { r.Get<App::States::AppGameOverStatePayload>(); },
         "Tried to use AppGameOverStatePayload before it has been loaded"},
        {[](Resolver& r) { r.Get<Level::Art::UpdateSpecificData>(); },
         "Tried to use UpdateSpecificData before it has been loaded"},
    };
    for (const Case& c : cases) {
        try {
            c.get(*resolver);
            // Reached only when Get returned without throwing, which is a failure for these
            // holders.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ResolveException& error) {
            // The resolver's own exception may wrap the holder's error, so the comparison uses the
            // innermost text. An exception of another type isn't caught here and fails the test.
            EXPECT_EQ(InnermostMessage(error), c.message);
        }
    }
    // rfind with position 0 matches only at the start, so this requires BindServices to be the
    // first entry of the log.
    EXPECT_EQ(stats->GetFormattedLog().rfind("BindServices;", 0), 0u);
}

TEST_F(CompositionRootTest, SharedBindingsHandOutOneObject) {
    auto synchronized = resolver->Get<Online::ISynchronizedDateTimeProvider>();
    auto clock = resolver->Get<Online::IDateTimeProvider>();
    // Pointers to different interfaces of one object can differ in value, so one side is converted
    // to the other's type before comparing. The casts below do the same for their pairs.
    EXPECT_EQ(static_cast<Online::IDateTimeProvider*>(synchronized.get()), clock.get());

    auto ui = resolver->Get<UI::Core::IUISystem>();
    auto internal = resolver->Get<UI::Core::IUISystemInternal>();
    EXPECT_EQ(dynamic_cast<UI::Core::IUISystemInternal*>(ui.get()), internal.get());

    // Every consumer sees the remote-configuration layer, not the plain settings.
    auto online = resolver->Get<Online::IOnlineSettings<Online::SettingsData>>();
    EXPECT_NE(dynamic_cast<Online::RemoteConfigOnlineSettingsOverride<Online::SettingsData>*>(online.get()), nullptr);

    auto effects = resolver->Get<Crew::IBonusEffectService>();
    auto admin = resolver->Get<Crew::IBonusEffectAdminService>();
    EXPECT_EQ(dynamic_cast<Crew::BonusEffectService*>(effects.get()),
              dynamic_cast<Crew::BonusEffectService*>(admin.get()));

    EXPECT_EQ(resolver->Get<Level::LoadedCityProvider>()->operator()(), Level::City::Tokyo);
}

// Resolving the interface and the concrete class must give the same client; otherwise defaults set
// on one would not reach requests sent through the other.
TEST_F(CompositionRootTest, OneWebClientAcceptsGzipAndAsksBsonBeforeJson) {
    auto client = resolver->Get<Online::Http::IWebClient>();
    auto same = resolver->Get<Online::Http::WebClient>();
    EXPECT_EQ(client.get(), static_cast<Online::Http::IWebClient*>(same.get()));
    EXPECT_TRUE(same->defaultAcceptGzip());
    EXPECT_TRUE(same->GetDefaultOption(Online::Http::Option::AcceptGzip).has_value());
    auto formatters = std::dynamic_pointer_cast<Online::Http::ContentFormatters>(client->contentFormatters());
    ASSERT_NE(formatters, nullptr);
    std::vector<std::string> order;
    // The formatters are read in their stored order, since the test is about preference and not
    // just presence: BSON has to come before JSON.
    for (const auto& f : formatters->formatters())
        order.push_back(f->accept());
    EXPECT_EQ(order, (std::vector<std::string>{"application/bson", "application/json"}));
    const auto transport = Engine::WebTransportSettings::Current();
    EXPECT_TRUE(transport.extraCaFile.empty());
    EXPECT_EQ(transport.connectTimeoutSeconds, 15.0);
    EXPECT_EQ(transport.lowSpeedSeconds, 30.0);
    EXPECT_EQ(transport.lowSpeedBytesPerSecond, 1);
}

TEST_F(CompositionRootTest, GameTimeStandsStillAndTheNormalSpeedProviderIsPrivateToItsMode) {
    // With no run started, the base time scale is 0, so game time does not advance.
    EXPECT_EQ(resolver->Get<Run::Level::IGameTime>()->baseTimeScale().value(), 0.0f);
    EXPECT_THROW(resolver->Get<Run::Level::IGameSpeedProviderAdmin>(), ResolveException);
}

TEST_F(CompositionRootTest, EachCallOfTheMigrationsFunctionMakesNewMigrations) {
    auto migrations = resolver->Get<Persistence::Save::DataMigrationsFactory>();
    auto first = (*migrations)();
    auto second = (*migrations)();
    ASSERT_NE(first, nullptr);
    // Compares the two pointers: a shared result would make them equal.
    EXPECT_NE(first, second);
}

TEST_F(CompositionRootTest, WithoutAnAccountSectionTheBuiltInAccountAddressIsUsed) {
    auto auth = std::dynamic_pointer_cast<Online::HalvexAuth>(resolver->Get<Online::IHalvexAuth>());
    ASSERT_NE(auth, nullptr);
    // The default settings have no account section: the built-in address.
    EXPECT_EQ(auth->baseAddress(), settings.defaultAuthUrl);
}

TEST(BackendHosts, TrustsOnlyHttpsAddressesOnItsHosts) {
    // The second host is given in mixed case on purpose: the lower-case codes address below must
    // still match it.
    const Online::BackendHosts hosts({"account.vellgate.example", "Codes.Vellgate.Example"});
    struct Case {
        const char* address;
        bool trusted;
    };
    // The scheme must be https and the whole host must match, ignoring case; port, path and query
    // don't matter. A listed name doesn't count when it is only the beginning of a longer host,
    // the user part before an @, or text in the path. Missing schemes and empty hosts are refused
    // too.
    const Case cases[] = {
        {"https://account.vellgate.example/v1/", true},
        {"https://ACCOUNT.vellgate.example:8443/login?x=1", true},
        {"https://codes.vellgate.example", true},
        {"http://account.vellgate.example/v1/", false},
        {"https://evil.example/v1/", false},
        {"https://account.vellgate.example.evil.example/", false},
        {"https://account.vellgate.example@evil.example/", false},
        {"https://evil.example/@account.vellgate.example", false},
        {"ftp://account.vellgate.example/", false},
        {"account.vellgate.example/v1", false},
        {"", false},
        {"https:///v1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hosts.IsTrusted(c.address), c.trusted) << c.address;
}

TEST(BackendHosts, ARefusedAddressFallsBackAndIsLoggedWithoutItsQuery) {
    ResetProcessState();
    const Online::BackendHosts hosts({"account.vellgate.example"});
    std::vector<std::string> errors;
    // The subscription is kept in a local so that it stays active for both calls below; only
    // messages of level Error are collected.
    auto subscription = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    auto log = Core::Logging::Log::Create("BackendHostsTest");
    EXPECT_EQ(
        hosts.CredentialAddress("http://account.vellgate.example/?token=secret", "https://fallback/", "account", *log),
        "https://fallback/");
    // A trusted address comes back unchanged and logs no error, which is why exactly one error is
    // expected after the two calls.
    EXPECT_EQ(hosts.CredentialAddress("https://account.vellgate.example/a", "https://fallback/", "account", *log),
              "https://account.vellgate.example/a");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("http://account.vellgate.example/"), std::string::npos);
    // The query may carry a credential, so the log may name the address but not what follows the
    // question mark.
    EXPECT_EQ(errors[0].find("secret"), std::string::npos);
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests

namespace Vellgate::Tests {
namespace {

TEST(GameTypes, TheShippedContentPassesTheContentCheck) {
    ResetProcessState();
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    Engine::AssetDatabase database(TestSupport::ContentRoot());
    App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    const auto problems = Engine::ContentCheck::Run(database);
    // Reports each problem as its own failure, so one run lists them all.
    for (const auto& problem : problems)
        ADD_FAILURE() << problem.message;
    database.UnloadTemplates();
    runtime.Shutdown();
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests

namespace Vellgate::Tests {
namespace {

// The type a catalogue row binds: the class before the arrow, or for a
// factory the first type it produces ("factory -> ColorData: ...").
std::string BoundTypeOf(const std::string& row) {
    // For "factory -> ColorData: ..." the arrow is found at 7, the search for the name starts at
    // 10 and skips the space, and the cut at the colon leaves "ColorData". For "Wallet -> ..." the
    // left side "Wallet" is returned as it stands. A row without an arrow gives an empty string,
    // which the caller treats as a failure.
    const std::size_t arrow = row.find(" ->");
    if (arrow == std::string::npos) return {};
    std::string left = row.substr(0, arrow);
    if (left != "factory") return left;
    std::string right = row.substr(row.find_first_not_of(' ', arrow + 3));
    const std::size_t end = right.find_first_of(" :;,(");
    return right.substr(0, end);
}

// A row is written "(later)" only while its type does not exist: a
// service that lands without its binding fails here.
TEST(BindingCatalogueRows, EveryLaterRowNamesATypeThatIsNotRegistered) {
    ResetProcessState();
    Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
    Engine::AssetDatabase database(TestSupport::ContentRoot());
    App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
    // Group 1 is the row's number and group 2 its text: "// (later) 12. Foo -> Bar" gives "12" and
    // "Foo -> Bar", from which BoundTypeOf takes "Foo".
    const std::regex later(R"(//\s*\(later\)\s*(\d+)\.\s*(.*))");
    // Matches bound and later rows alike, so the count shows that the catalogue was really read
    // even when no later row remains.
    const std::regex numbered(R"(//\s*(\(later\)\s*)?\d+\.\s)");
    int catalogueRows = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SourcePath("src/app/root"))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            std::smatch match;
            if (std::regex_search(line, numbered)) ++catalogueRows;
            if (!std::regex_search(line, match, later)) continue;
            const std::string type = BoundTypeOf(match[2].str());
            ASSERT_FALSE(type.empty()) << name << ": row " << match[1] << " has no binding: " << match[2];
            const Engine::TypeInfo* found = nullptr;
            try {
                found = Engine::TypeRegistry::Default().FindByName(type);
            } catch (const Engine::ArgumentError&) {
                // An ambiguous name is reported here and the scan goes on; found stays null, so
                // the check below adds no second failure for the row.
                ADD_FAILURE() << name << ": row " << match[1] << " names " << type
                              << ", which more than one type is called";
            }
            EXPECT_EQ(found, nullptr) << name << ": row " << match[1] << " is written (later) but " << type
                                      << " is registered; bind it";
        }
    }
    // The catalogue is read from the source tree (tests run from the
    // project's root); finding no row would prove nothing. Once every
    // row is bound there is no later row left to check.
    EXPECT_GT(catalogueRows, 0);
    database.UnloadTemplates();
    runtime.Shutdown();
    ResetProcessState();
}

} // namespace
} // namespace Vellgate::Tests
