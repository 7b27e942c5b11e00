/*
 * Runs TypeInitializer over small participant types and checks which of them get their
 * InitializeType called, what providers they receive, and how a pass ends when one cannot be
 * resolved. Each participant describes itself through Reflect; the fixture puts a clock service
 * into a fresh registry and resolver, and the tests pass the registered types on singly or as a
 * list. What a participant received is kept in static members, which outlive a test, so the
 * fixture resets them before each one.
 */
#include "app/root/TypeInitializer.h"

#include "app/root/InitializedTypeList.h"
#include "core/injection/Resolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::App::Root {
namespace {

using Core::Injection::ResolveException;
using Core::Injection::Resolver;

struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {
    static void Reflect(Engine::TypeBuilder<Clock>& t) { t.Name("Clock").Implements<IClock>().Constructor<>({}); }
};
// The fixture binds nothing to this interface, so a provider for it cannot be resolved.
struct IMissing {
    virtual ~IMissing() = default;
};

// Each participant counts its calls in a static, as the real ones keep
// their providers.
struct WithProvider {
    static inline int calls = 0;
    static inline Engine::Provider<IClock> clock;
    static void InitializeType(Engine::Provider<IClock> p) {
        ++calls;
        clock = std::move(p);
    }
    static void Reflect(Engine::TypeBuilder<WithProvider>& t) {
        t.Name("WithProvider").Method("InitializeType", &WithProvider::InitializeType);
    }
};
// A second consumer of the same interface, to compare its instance with WithProvider's. A filled
// clock is proof enough of the call, so it has no counter.
struct AlsoWithProvider {
    static inline Engine::Provider<IClock> clock;
    static void InitializeType(Engine::Provider<IClock> p) { clock = std::move(p); }
    static void Reflect(Engine::TypeBuilder<AlsoWithProvider>& t) {
        t.Name("AlsoWithProvider").Method("InitializeType", &AlsoWithProvider::InitializeType);
    }
};
struct NoParameters {
    static inline int calls = 0;
    static void InitializeType() { ++calls; }
    static void Reflect(Engine::TypeBuilder<NoParameters>& t) {
        t.Name("NoParameters").Method("InitializeType", &NoParameters::InitializeType);
    }
};
// One parameter that is not a provider rules the function out, even next to a valid one.
struct MixedParameters {
    static inline int calls = 0;
    static void InitializeType(Engine::Provider<IClock>, int) { ++calls; }
    static void Reflect(Engine::TypeBuilder<MixedParameters>& t) {
        t.Name("MixedParameters").Method("InitializeType", &MixedParameters::InitializeType);
    }
};
// The parameter is right, but the function is not static and would need an object to run on.
struct InstanceMethod {
    static inline int calls = 0;
    void InitializeType(Engine::Provider<IClock>) { ++calls; }
    static void Reflect(Engine::TypeBuilder<InstanceMethod>& t) {
        t.Name("InstanceMethod").Method("InitializeType", &InstanceMethod::InitializeType);
    }
};
// Inherits WithProvider's function but declares none.
struct Derived : WithProvider {
    static void Reflect(Engine::TypeBuilder<Derived>& t) { t.Name("Derived").Base<WithProvider>(); }
};
// The signature qualifies, so the pass does not skip this type but fails on its provider.
struct NeedsMissing {
    static void InitializeType(Engine::Provider<IMissing>) {}
    static void Reflect(Engine::TypeBuilder<NeedsMissing>& t) {
        t.Name("NeedsMissing").Method("InitializeType", &NeedsMissing::InitializeType);
    }
};

class TypeInitializerTest : public ::testing::Test {
protected:
    TypeInitializerTest() : resolver(registry) {
        registry.Register<Clock>();
        resolver.InstanceOf<Clock>().Resolves<IClock>();
        // The first test leaves WithProvider::calls at 1; without this reset the last test would
        // count 2 where it expects 1.
        WithProvider::calls = NoParameters::calls = MixedParameters::calls = InstanceMethod::calls = 0;
        WithProvider::clock = AlsoWithProvider::clock = nullptr;
    }
    // Declared before the resolver, which is constructed from it: members are initialized in
    // declaration order.
    Engine::TypeRegistry registry;
    Resolver resolver;
};

TEST_F(TypeInitializerTest, OnlyOwnStaticFunctionsWithProviderParametersAreCalled) {
    struct Case {
        const Engine::TypeInfo* type;
        bool called;
    };
    // The table keeps addresses of what Register returns while further types are registered, so
    // those entries must stay where they are.
    const std::vector<Case> cases = {
        {&registry.Register<WithProvider>(), true},     {&registry.Register<NoParameters>(), false},
        {&registry.Register<MixedParameters>(), false}, {&registry.Register<InstanceMethod>(), false},
        {&registry.Register<Derived>(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeInitializer::Initialize(resolver, *c.type), c.called) << c.type->name();
    EXPECT_EQ(WithProvider::calls, 1); // once, for the base only
    EXPECT_EQ(NoParameters::calls, 0);
    EXPECT_EQ(MixedParameters::calls, 0);
    EXPECT_EQ(InstanceMethod::calls, 0);
}

TEST_F(TypeInitializerTest, ProvidersAreLazyAndShareTheOneInstance) {
    InitializedTypeList list("Game");
    // NoParameters does not qualify; the pass has to step over it without failing.
    list.Add<WithProvider>(registry).Add<AlsoWithProvider>(registry).Add<NoParameters>(registry);
    std::vector<std::string> checkpoints;
    TypeInitializer::InitializeAllTypesInAssembly(resolver, list,
                                                  [&](std::string_view c) { checkpoints.emplace_back(c); });
    EXPECT_EQ(checkpoints, (std::vector<std::string>{"InitializeAllTypesInAssembly_Game"}));
    ASSERT_TRUE(WithProvider::clock);
    ASSERT_TRUE(AlsoWithProvider::clock);
    // Two stored providers and a direct Get are three ways to the clock, and they must end at the
    // same pointer.
    std::shared_ptr<IClock> first = WithProvider::clock();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AlsoWithProvider::clock(), first);
    EXPECT_EQ(resolver.Get<IClock>(), first);
}

TEST_F(TypeInitializerTest, UnresolvableProviderEndsThePassWithTheContainersError) {
    InitializedTypeList list("Game");
    // The order carries the test: the type before the failing one has been called, the one after
    // it is never reached.
    list.Add<WithProvider>(registry).Add<NeedsMissing>(registry).Add<AlsoWithProvider>(registry);
    EXPECT_THROW(TypeInitializer::InitializeAllTypesInAssembly(resolver, list), ResolveException);
    EXPECT_EQ(WithProvider::calls, 1);
    EXPECT_FALSE(AlsoWithProvider::clock);
}

} // namespace
} // namespace Vellgate::App::Root
