/*
 * Checks the dependency container: types registered in a TypeRegistry are bound to a Resolver as
 * instances, constants or factory results and then requested, with constructor parameters and
 * initializer steps filled from other bindings. The fixture types at the top carry the traits the
 * tests need, such as a cycle, a shifted base or a blocking Init, and describe themselves to the
 * registry through a static Reflect. Bindings come first and requests second, since the first Get
 * freezes the tables. Failures are checked by their full text, so renaming a type or parameter
 * changes expected messages as well.
 */
#include "core/injection/Resolver.h"

#include "core/injection/LazyService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace InjectionFixture {

using Vellgate::Core::Injection::Resolver;

// The virtual destructor makes the type polymorphic, which the dynamic_cast to AltService in the
// context test needs.
struct IService {
    virtual ~IService() = default;
};
struct IOther {
    virtual ~IOther() = default;
};
// The pure virtual Run makes the type abstract, so InstanceOf must refuse it.
struct IPure {
    virtual ~IPure() = default;
    virtual void Run() = 0;
};
// Comes first among the bases of Service, so that the IService and IOther parts start at other
// addresses than the object itself. A container that hands out the object's start for an interface
// is caught by this.
struct Padding {
    virtual ~Padding() = default;
    long pad[2] = {};
};
struct Service : Padding, IService, IOther {
    Service() { ++made; }
    // Shared by the tests of one run, so they compare it with a value taken beforehand instead of
    // with an absolute number. Atomic because objects can be made on several threads.
    static inline std::atomic<int> made{0};
    static void Reflect(Engine::TypeBuilder<Service>& t) { t.Implements<IService>().Implements<IOther>(); }
};
// Does not implement IOther, which the case of the non-assignable type relies on.
struct AltService : IService {
    static void Reflect(Engine::TypeBuilder<AltService>& t) { t.Implements<IService>(); }
};

struct Consumer {
    explicit Consumer(std::shared_ptr<IService> s) : service(std::move(s)) {}
    std::shared_ptr<IService> service;
    static void Reflect(Engine::TypeBuilder<Consumer>& t) { t.Constructor<std::shared_ptr<IService>>({"service"}); }
};
// Names Consumer as its base in Reflect, and still a binding made for Consumer must not reach it:
// contexts are compared by exact type.
struct SubConsumer : Consumer {
    using Consumer::Consumer;
    static void Reflect(Engine::TypeBuilder<SubConsumer>& t) {
        t.Base<Consumer>().Constructor<std::shared_ptr<IService>>({"service"});
    }
};
// Derived from Consumer in C++, though Reflect names no base; it serves as the second context of
// an Or binding.
struct OtherConsumer : Consumer {
    using Consumer::Consumer;
    static void Reflect(Engine::TypeBuilder<OtherConsumer>& t) {
        t.Constructor<std::shared_ptr<IService>>({"service"});
    }
};

// Lazy access: nothing is requested until the provider is called.
struct Lazy {
    explicit Lazy(Engine::Provider<IService> p) : provider(std::move(p)) {}
    Engine::Provider<IService> provider;
    static void Reflect(Engine::TypeBuilder<Lazy>& t) { t.Constructor<Engine::Provider<IService>>({"provider"}); }
};
// A second consumer type, needed to tell a provider kept per context from one kept for the whole
// container.
struct OtherLazy : Lazy {
    using Lazy::Lazy;
    static void Reflect(Engine::TypeBuilder<OtherLazy>& t) { t.Constructor<Engine::Provider<IService>>({"provider"}); }
};

struct CycleB;
struct CycleA {
    explicit CycleA(std::shared_ptr<CycleB>) {}
    // Defined after CycleB, once the type named in its constructor list is complete.
    static void Reflect(Engine::TypeBuilder<CycleA>& t);
};
struct CycleB {
    explicit CycleB(std::shared_ptr<CycleA>) {}
    static void Reflect(Engine::TypeBuilder<CycleB>& t) { t.Constructor<std::shared_ptr<CycleA>>({"a"}); }
};
inline void CycleA::Reflect(Engine::TypeBuilder<CycleA>& t) { t.Constructor<std::shared_ptr<CycleB>>({"b"}); }

// Initialisation needs a service whose constructor needs the object being
// initialised.
struct Partner;
struct Host {
    void Init(std::shared_ptr<Partner> p) { partner = std::move(p); }
    // Together with Partner::host this makes two shared_ptr that hold each other; unless one is
    // reset, neither object is freed.
    std::shared_ptr<Partner> partner;
    static void Reflect(Engine::TypeBuilder<Host>& t) { t.Method("Init", &Host::Init); }
};
struct Partner {
    explicit Partner(std::shared_ptr<Host> h) : host(std::move(h)) {}
    std::shared_ptr<Host> host;
    static void Reflect(Engine::TypeBuilder<Partner>& t) { t.Constructor<std::shared_ptr<Host>>({"host"}); }
};

// Constructor choice.
struct Choice {
    Choice(std::shared_ptr<IService>, int a, std::string b) : chosen(3), a(a), b(std::move(b)) {}
    explicit Choice(int x) : chosen(1), a(x) {}
    // Number of parameters of the constructor that ran: 3 or 1.
    int chosen;
    int a = 0;
    std::string b;
    static void Reflect(Engine::TypeBuilder<Choice>& t) {
        t.Constructor<std::shared_ptr<IService>, int, std::string>({"service", "a", "b"}).Constructor<int>({"x"});
    }
};

// Members for initializer steps, and their refusals.
struct Target {
    int count = 0;
    std::string label;
    const int fixed = 1;
    // Public as far as C++ is concerned, yet the container is expected to refuse it with "_hidden
    // is not public."
    int _hidden = 0;
    static inline int shared = 0;
    std::vector<std::string> log;
    int level() const { return _level; }
    // Logs count as it is at this moment, which shows whether the fields were set before the
    // properties: "property:5" means count already held 5.
    void setLevel(int v) {
        _level = v;
        log.push_back("property:" + std::to_string(count));
    }
    int readOnlyLevel() const { return _level; }
    void Init(std::shared_ptr<IService>) { log.push_back("method"); }
    // Both overloads are registered under one name, and a single ByInvoking("Twice") runs the two,
    // this one first.
    void Twice() { log.push_back("twice()"); }
    void Twice(std::shared_ptr<IOther>) { log.push_back("twice(other)"); }
    static void Reflect(Engine::TypeBuilder<Target>& t) {
        t.Field("count", &Target::count)
            .Field("label", &Target::label)
            .Field("fixed", &Target::fixed)
            .Field("_hidden", &Target::_hidden)
            .StaticField("shared", &Target::shared)
            .Property("level", &Target::level, &Target::setLevel)
            .Property("readOnlyLevel", &Target::readOnlyLevel)
            .Method("Init", &Target::Init)
            .Method("Twice", static_cast<void (Target::*)()>(&Target::Twice))
            .Method("Twice", static_cast<void (Target::*)(std::shared_ptr<IOther>)>(&Target::Twice));
    }

private:
    int _level = 0;
};
// Inherits count but declares no member itself, so setting count through it must fail as a member
// of another type.
struct DerivedTarget : Target {
    static void Reflect(Engine::TypeBuilder<DerivedTarget>& t) { t.Base<Target>(); }
};

// Blocks in its initialisation until released, for the thread tests.
struct Slow {
    Slow() { ++made; }
    // Reports that it has been entered, then blocks until the test opens release. initialized is
    // set last, so a thread given the object too early would read false. Both latch pointers must
    // be set before the first request; they are null by default.
    void Init() {
        entered->count_down();
        release->wait();
        initialized = true;
    }
    bool initialized = false;
    static inline std::atomic<int> made{0};
    // Points to a latch on the stack of the running test, so it is valid only during that test.
    static inline std::latch* entered = nullptr;
    static inline std::latch* release = nullptr;
    static void Reflect(Engine::TypeBuilder<Slow>& t) { t.Method("Init", &Slow::Init); }
};

} // namespace InjectionFixture

namespace {

using namespace InjectionFixture;
using namespace Vellgate::Core::Injection;

class ResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering is not binding: Get<IService>() still fails until a test binds one of these
        // types.
        registry.Register<Service>();
        registry.Register<AltService>();
        registry.Register<Consumer>();
        registry.Register<SubConsumer>();
        registry.Register<OtherConsumer>();
        registry.Register<Lazy>();
        registry.Register<OtherLazy>();
        registry.Register<CycleA>();
        registry.Register<CycleB>();
        registry.Register<Host>();
        registry.Register<Partner>();
        registry.Register<Choice>();
        registry.Register<Target>();
        registry.Register<DerivedTarget>();
        registry.Register<Slow>();
    }
    const Engine::TypeInfo* T(const Engine::TypeInfo& t) { return &t; }
    template <class X>
    const Engine::TypeInfo* T() {
        // The address of the registry's entry serves as the context argument of Get, HasBinding
        // and Unbind; null there means the global context.
        return &registry.Get<X>();
    }

    // Declared before resolver, which is built on it; members are destroyed in reverse, so the
    // registry also outlives the resolver.
    Engine::TypeRegistry registry;
    Resolver resolver{registry};
};

struct Expected {
    const char* situation;
    std::function<void(Resolver&, Engine::TypeRegistry&)> act;
    std::string message;
    // Left out when the error is not an argument error; the loop then insists that it is none.
    std::string paramName = {};
    std::string inner = {};
};

TEST_F(ResolverTest, EveryFailureHasItsMessage) {
    // Requesting the container itself needs no binding, so this is the shortest way to freeze one.
    auto frozen = [](Resolver& r) { r.Get<Resolver>(); };
    std::vector<Expected> cases{
        // container
        {"null type in Get", [](Resolver& r, auto&) { r.Get(nullptr, nullptr); }, "Value cannot be null.", "type"},
        {"null type in Unbind", [](Resolver& r, auto&) { r.Unbind(nullptr, nullptr); }, "Value cannot be null.",
         "type"},
        {"null method in Invoke",
         [](Resolver& r, auto&) { r.Invoke(nullptr, static_cast<const Engine::MethodInfo*>(nullptr), {}); },
         "Value cannot be null.", "method"},
        {"null function in Invoke",
         [](Resolver& r, auto&) {
             r.Invoke(static_cast<const Engine::MethodInfo*>(nullptr), nullptr, ParameterBehaviour::AlwaysResolve);
         },
         "Value cannot be null.", "method"},
        {"null type in AddResolution",
         [](Resolver& r, auto&) { r.AddResolution(&r.InstanceOf<Service>(), nullptr, {}); }, "Value cannot be null.",
         "resolvesType"},
        {"null resolution in AddResolution",
         [](Resolver& r, auto& reg) { r.AddResolution(nullptr, &reg.template Get<IService>(), {}); },
         "Value cannot be null.", "resolution"},
        {"binding after the first request",
         [&](Resolver& r, auto&) {
             frozen(r);
             r.InstanceOf<Service>().Resolves<IService>();
         },
         "Bindings cannot be added after resolving."},
        {"un-binding after the first request",
         [&](Resolver& r, auto&) {
             frozen(r);
             r.Unbind<IService>();
         },
         "Bindings cannot be removed after resolving."},
        {"bound type not assignable", [](Resolver& r, auto&) { r.InstanceOf<AltService>().Resolves<IOther>(); },
         "Resolution type InjectionFixture::AltService not compatible with InjectionFixture::IOther."},
        {"second global binding",
         [](Resolver& r, auto&) {
             r.InstanceOf<Service>().Resolves<IService>();
             r.InstanceOf<AltService>().Resolves<IService>();
         },
         "Binding for InjectionFixture::IService already exists."},
        {"second binding in one context",
         [](Resolver& r, auto&) {
             // The first binding is limited to Consumer, so the clash must be found per context
             // and the message has to name it.
             r.InstanceOf<Service>().WhenInjectedInto<Consumer>().Resolves<IService>();
             r.InstanceOf<AltService>().WhenInjectedInto<Consumer>().Resolves<IService>();
         },
         "Binding for InjectionFixture::IService when injected into InjectionFixture::Consumer already exists."},
        {"no binding, global", [](Resolver& r, auto&) { r.Get<IService>(); },
         "No binding for InjectionFixture::IService in the global context, and auto bind is disabled."},
        {"no binding, in a context",
         [](Resolver& r, auto&) {
             r.InstanceOf<Consumer>().ResolvesOwnType();
             // Consumer itself is bound; what is missing is its constructor's service, and so the
             // message names Consumer as the place.
             r.Get<Consumer>();
         },
         "No binding for InjectionFixture::IService in InjectionFixture::Consumer, and auto bind is disabled."},
        {"object requested while it is initialised",
         [](Resolver& r, auto&) {
             // Host is built first and then runs Init, which asks for Partner, whose constructor
             // asks for Host again while Init is not finished. With false this is refused;
             // SelfResolvingInitialisationBreaksTheCycle shows the same pair with true.
             r.InstanceOf<Host>().Initialized(false).ByInvoking("Init").ResolvesOwnType();
             r.InstanceOf<Partner>().ResolvesOwnType();
             r.Get<Host>();
         },
         "Cyclic dependency detected while initializing InjectionFixture::Host <- InjectionFixture::Partner"},
        {"factory failed",
         [](Resolver& r, auto&) {
             // The factory's own error becomes the inner one, "disk gone", under an outer message
             // that names the requested type.
             r.ResultOf([]() -> std::shared_ptr<Service> { throw Engine::IOError("disk gone"); }).ResolvesOwnType();
             r.Get<Service>();
         },
         "Error resolving InjectionFixture::Service", "", "disk gone"},
        {"initializer failed",
         [](Resolver& r, auto&) {
             r.InstanceOf<Service>()
                 .Initialized(false)
                 .ByInvoking([](Service&) { throw Engine::FormatError("bad"); })
                 .ResolvesOwnType();
             r.Get<Service>();
         },
         "Error initializing InjectionFixture::Service", "", "bad"},
        // resolutions
        {"abstract implementation", [](Resolver& r, auto&) { r.InstanceOf<IPure>(); },
         "Invalid type. InjectionFixture::IPure is abstract, array, pointer or has no public constructor.", "implType"},
        {"null factory", [](Resolver& r, auto&) { r.ResultOf(static_cast<std::shared_ptr<Service> (*)()>(nullptr)); },
         "Value cannot be null.", "method"},
        {"constructor value after binding",
         [](Resolver& r, auto&) {
             auto& c = r.InstanceOf<Choice>();
             c.ResolvesOwnType();
             // x with the value 1 would fit the one-parameter constructor; it is refused only for
             // coming after ResolvesOwnType.
             c.WithParameter("x").Valued(1);
         },
         "Modification of resolution is not allowed after binding."},
        {"unnamed value fits no parameter",
         [](Resolver& r, auto&) { r.InstanceOf<Choice>().WithParameter().Valued(2.5); },
         "InjectionFixture::Choice does not have any constructors with the specified combination of parameters."},
        {"second value for one name",
         [](Resolver& r, auto&) { r.InstanceOf<Choice>().WithParameter("a").Valued(1).WithParameter("a").Valued(2); },
         "Value for parameter already defined"},
        {"no constructor fits all values",
         [](Resolver& r, auto&) {
             // x belongs to the one-parameter constructor and b to the one with three, so neither
             // can take both.
             r.InstanceOf<Choice>().WithParameter("x").Valued(1).WithParameter("b").Valued(std::string("b"));
         },
         "InjectionFixture::Choice does not have a public constructor taking parameters with the specified names and "
         "types."},
        {"second initializer",
         [](Resolver& r, auto&) {
             auto& s = r.InstanceOf<Target>();
             s.Initialized(false).ByInvoking("Init");
             // Even with another flag and another method, a second Initialized chain on the same
             // resolution is refused.
             s.Initialized(true).ByInvoking("Twice");
         },
         "Initializer already set"},
        // initializers
        {"not a member at all",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting<int>("nothing").To(1); },
         "Not an immediate member expression.", "memberExpression"},
        {"member of another type",
         [](Resolver& r, auto&) { r.InstanceOf<DerivedTarget>().Initialized(false).BySetting(&Target::count).To(1); },
         "Invalid member.", "member"},
        {"null method name",
         [](Resolver& r, auto&) {
             r.InstanceOf<Target>().Initialized(false).ByInvoking(static_cast<const char*>(nullptr));
         },
         "Value cannot be null.", "methodName"},
        {"no such method", [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).ByInvoking("Nope"); },
         "Public instance method InjectionFixture::Target.Nope does not exist."},
        {"same method twice",
         [](Resolver& r, auto&) {
             r.InstanceOf<Target>().Initialized(false).ByInvoking("Init").And().ByInvoking("Init");
         },
         "Method already added.", "method"},
        {"read-only field",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting(&Target::fixed).To(2); },
         "fixed is readonly.", "field"},
        {"field not public",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting(&Target::_hidden).To(2); },
         "_hidden is not public.", "field"},
        {"static field",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting<int>("shared").To(2); },
         "shared is static.", "field"},
        {"field of another type",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting<double>("count").To(2.0); },
         "count is not assignable from double.", "field"},
        {"field twice",
         [](Resolver& r, auto&) {
             r.InstanceOf<Target>()
                 .Initialized(false)
                 .BySetting(&Target::count)
                 .To(1)
                 .And()
                 .BySetting(&Target::count)
                 .To(2);
         },
         "count already added.", "field"},
        {"property without setter",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting(&Target::readOnlyLevel).To(1); },
         "readOnlyLevel has no public setter.", "property"},
        {"property of another type",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).BySetting<std::string>("level").To("x"); },
         "level is not assignable from std::string.", "property"},
        {"property twice",
         [](Resolver& r, auto&) {
             r.InstanceOf<Target>()
                 .Initialized(false)
                 .BySetting(&Target::level)
                 .To(1)
                 .And()
                 .BySetting(&Target::level)
                 .To(2);
         },
         "level already added.", "property"},
        {"function whose first parameter is not the type",
         [](Resolver& r, auto&) { r.InstanceOf<Target>().Initialized(false).ByInvoking([](Service&) {}); },
         "First argument of method must be a Target", "method"},
        {"running on an object of another type",
         [](Resolver& r, auto& reg) {
             // Built by hand to bring about the mismatch: the initializer is made for Target and
             // then run on a Service. The word template is needed because the type of reg depends
             // on the lambda's auto parameter.
             Initializer init(r, reg.template Get<Target>());
             init.Run(std::make_shared<Service>(), reg.template Get<Service>());
         },
         "Instance is not a InjectionFixture::Target.", "instance"},
    };
    for (const Expected& c : cases) {
        Engine::TypeRegistry& reg = registry;
        // A new Resolver for each case, because bindings and freezing would otherwise carry over;
        // the registry with the registered types is shared.
        Resolver fresh(reg);
        try {
            c.act(fresh, reg);
            ADD_FAILURE() << c.situation << ": nothing thrown";
        } catch (const Engine::Exception& e) {
            EXPECT_EQ(e.message(), c.message) << c.situation;
            // Tells argument errors from others: for the first the parameter name must match, for
            // the second the row must not list one.
            if (auto* arg = dynamic_cast<const Engine::ArgumentError*>(&e))
                EXPECT_EQ(arg->paramName(), c.paramName) << c.situation;
            else EXPECT_TRUE(c.paramName.empty()) << c.situation << ": expected an argument error";
            // Checked for every case, so an unexpected wrapped cause fails a row that lists none.
            EXPECT_EQ(Engine::DescribeException(e.inner()), c.inner) << c.situation;
        }
    }
}

TEST_F(ResolverTest, ResolvingCycleNamesEveryTypeInFull) {
    resolver.InstanceOf<CycleA>().ResolvesOwnType();
    resolver.InstanceOf<CycleB>().ResolvesOwnType();
    try {
        resolver.Get<CycleA>();
        FAIL();
    } catch (const ResolveException& e) {
        // The chain ends with the type it began with. Unlike the Host and Partner pair, the loop
        // sits in the constructors, so no object exists that could be handed out early.
        EXPECT_EQ(e.message(),
                  "Cyclic dependency detected while resolving InjectionFixture::CycleA <- InjectionFixture::CycleB <- "
                  "InjectionFixture::CycleA. Cyclic dependencies are discouraged, but can be made possible, if they "
                  "happen during initialization, by using the allowSelfResolve parameter of the Initialized method.");
        EXPECT_EQ(e.inner(), nullptr);
    }
}

TEST_F(ResolverTest, GetOfTheContainerTypeIsTheContainerAndFreezesIt) {
    EXPECT_FALSE(resolver.isFrozen());
    EXPECT_EQ(resolver.Get<Resolver>().get(), &resolver);
    EXPECT_TRUE(resolver.isFrozen());
}

TEST_F(ResolverTest, OneResolutionUnderSeveralTypesIsOneObjectWithRightPointers) {
    int before = Service::made;
    resolver.InstanceOf<Service>().ResolvesOwnType().And<IService>().And<IOther>();
    EXPECT_TRUE(resolver.HasBinding<IOther>());
    // HasBinding must not freeze; only the Get that follows does.
    EXPECT_FALSE(resolver.isFrozen());
    auto service = resolver.Get<Service>();
    EXPECT_EQ(resolver.Get<IService>().get(), static_cast<IService*>(service.get()));
    EXPECT_EQ(resolver.Get<IOther>().get(), static_cast<IOther*>(service.get()));
    auto erased = resolver.Get(T<IOther>(), nullptr);
    // The erased pointer must already be moved to the IOther part. Casting service.get() straight
    // to void* would give the start of the object, which differs because of Padding.
    EXPECT_EQ(erased.get(), static_cast<void*>(static_cast<IOther*>(service.get())));
    EXPECT_EQ(Service::made - before, 1);
    EXPECT_TRUE(resolver.isFrozen());
}

TEST_F(ResolverTest, ContextBindingsServeExactlyTheirConsumerType) {
    resolver.InstanceOf<Service>().Resolves<IService>();
    // One resolution for two contexts, so Consumer and OtherConsumer get the same AltService
    // object; two separate InstanceOf calls would make two.
    resolver.InstanceOf<AltService>().WhenInjectedInto<Consumer>().Or<OtherConsumer>().Resolves<IService>();
    resolver.InstanceOf<Consumer>().ResolvesOwnType();
    resolver.InstanceOf<SubConsumer>().ResolvesOwnType();
    resolver.InstanceOf<OtherConsumer>().ResolvesOwnType();

    auto global = resolver.Get<IService>();
    auto alt = resolver.Get<Consumer>()->service;
    EXPECT_NE(dynamic_cast<AltService*>(alt.get()), nullptr);
    EXPECT_EQ(resolver.Get<OtherConsumer>()->service, alt);
    EXPECT_EQ(resolver.Get<SubConsumer>()->service, global) << "a subclass of a context gets the global binding";
}

TEST_F(ResolverTest, UnbindingAContextBindingLeavesTheGlobalOne) {
    resolver.InstanceOf<Service>().Resolves<IService>();
    resolver.InstanceOf<AltService>().WhenInjectedInto<Consumer>().Resolves<IService>();
    resolver.InstanceOf<Consumer>().ResolvesOwnType();
    // Must come before the first Get, since removing a binding later throws. Consumer then falls
    // back to the global Service.
    resolver.Unbind<IService>(T<Consumer>());
    resolver.Unbind<IOther>(T<Consumer>()); // absent: nothing happens
    EXPECT_EQ(resolver.Get<Consumer>()->service, resolver.Get<IService>());
}

TEST_F(ResolverTest, ProvidersAreLazyFailEarlyAndAreOnePerContext) {
    // Unbound: the request fails, naming the service, not the provider.
    try {
        resolver.Get<Engine::Provider<IService>>();
        FAIL();
    } catch (const ResolveException& e) {
        EXPECT_EQ(e.message(), "No binding for InjectionFixture::IService in the global context, and auto bind is "
                               "disabled.");
    }

    Resolver r(registry);
    r.InstanceOf<Service>().Resolves<IService>();
    r.InstanceOf<Lazy>().ResolvesOwnType();
    r.InstanceOf<OtherLazy>().ResolvesOwnType();
    int before = Service::made;
    auto lazy = r.Get<Lazy>();
    EXPECT_EQ(Service::made, before) << "a provider requests nothing until called";
    EXPECT_FALSE(r.HasBinding<Engine::Provider<IService>>()) << "made in Lazy's context, not globally";
    EXPECT_TRUE(r.HasBinding<Engine::Provider<IService>>(T<Lazy>()));
    auto first = lazy->provider();
    // The first call resolves the service; a second call and a direct Get return the same object.
    EXPECT_EQ(Service::made, before + 1);
    EXPECT_EQ(lazy->provider(), first);
    EXPECT_EQ(first, r.Get<IService>());

    auto sameContext = r.Get<Engine::Provider<IService>>(T<Lazy>());
    auto otherContext = r.Get<Engine::Provider<IService>>(T<OtherLazy>());
    EXPECT_EQ(sameContext, r.Get<Engine::Provider<IService>>(T<Lazy>()));
    // Get returns a pointer to the provider here, so this compares the providers; the line after
    // shows that both lead to one service.
    EXPECT_NE(sameContext, otherContext);
    EXPECT_EQ((*otherContext)(), first);
}

TEST_F(ResolverTest, ParameterBehavioursDecideDefaults) {
    struct Case {
        ParameterBehaviour behaviour;
        bool bound;
        int expected; // -1: no binding error
    };
    // The bound value is 42 and the default 7. AlwaysUseDefault gives 7 either way, AlwaysResolve
    // gives 42 or fails, ResolveIfBound gives 42 if it can and 7 if not.
    const Case cases[] = {
        {ParameterBehaviour::AlwaysUseDefault, true, 7}, {ParameterBehaviour::AlwaysUseDefault, false, 7},
        {ParameterBehaviour::AlwaysResolve, true, 42},   {ParameterBehaviour::AlwaysResolve, false, -1},
        {ParameterBehaviour::ResolveIfBound, true, 42},  {ParameterBehaviour::ResolveIfBound, false, 7},
    };
    for (const Case& c : cases) {
        Resolver r(registry);
        if (c.bound) r.Constant(42).ResolvesOwnType();
        auto call = [&] {
            auto result =
                r.Invoke([](int tier) { return tier; }, nullptr, c.behaviour, {"tier"}, Engine::Defaults{{"tier", 7}});
            return *static_cast<int*>(result.get());
        };
        if (c.expected < 0) {
            try {
                call();
                ADD_FAILURE() << static_cast<int>(c.behaviour);
            } catch (const ResolveException& e) {
                EXPECT_EQ(e.message(), "No binding for int in the global context, and auto bind is disabled.");
            }
        } else {
            EXPECT_EQ(call(), c.expected) << static_cast<int>(c.behaviour) << " bound=" << c.bound;
        }
    }
    // A factory keeps its default even when the parameter's type is bound.
    Resolver r(registry);
    r.Constant(42).ResolvesOwnType();
    r.ResultOf([](int tier) { return std::make_shared<Choice>(tier); }, {"tier"}, Engine::Defaults{{"tier", 7}})
        .ResolvesOwnType();
    EXPECT_EQ(r.Get<Choice>()->a, 7);
}

TEST_F(ResolverTest, ConstructorWithMostParametersUnlessNamedValuesNarrowIt) {
    // The constant's own type is its runtime type; bind it as the interface.
    resolver.Constant(std::shared_ptr<IService>(std::make_shared<Service>())).Resolves<IService>();
    resolver.Constant(5).ResolvesOwnType();
    resolver.Constant(std::string("s")).ResolvesOwnType();
    auto& widest = resolver.InstanceOf<Choice>();
    // Nothing narrows the choice, and IService, int and std::string are all bound, so the widest
    // constructor can be filled.
    EXPECT_EQ(widest.Create()->chosen, 3);
    // Only the one-parameter constructor has an x, so naming it rules out the wider one although
    // that could be resolved.
    auto named = resolver.InstanceOf<Choice>().WithParameter("x").Valued(9).Create();
    EXPECT_EQ(named->chosen, 1);
    EXPECT_EQ(named->a, 9);
    // Without a name the value is matched by type: b is the one std::string parameter, and it
    // takes this text instead of the bound "s".
    auto byType = resolver.InstanceOf<Choice>().WithParameter().Valued(std::string("by type")).Create();
    EXPECT_EQ(byType->b, "by type");
    // The function's own parameter is resolved: the bound 5 gives 5 * 2 = 10 for a, while the
    // other parameters come from the bindings.
    auto computed = resolver.InstanceOf<Choice>().WithParameter("a").From([](int five) { return five * 2; }).Create();
    EXPECT_EQ(computed->a, 10);
}

TEST_F(ResolverTest, FactoriesNullObjectsAndRetriesAfterFailure) {
    int calls = 0;
    bool fail = true;
    resolver
        .ResultOf([&]() -> std::shared_ptr<Service> {
            ++calls;
            if (fail) throw Engine::IOError("first");
            return std::make_shared<Service>();
        })
        .ResolvesOwnType();
    resolver.ResultOf([]() { return std::shared_ptr<AltService>(); }).ResolvesOwnType();
    EXPECT_THROW(resolver.Get<Service>(), ResolveException);
    // Cleared after the failed request: the error must not be remembered, so the next Get calls
    // the factory a second time and calls ends at 2.
    fail = false;
    EXPECT_NE(resolver.Get<Service>(), nullptr);
    EXPECT_EQ(calls, 2);
    // A null result is a valid answer and no error, on the first request and on a repeated one.
    EXPECT_EQ(resolver.Get<AltService>(), nullptr);
    EXPECT_EQ(resolver.Get<AltService>(), nullptr);
}

TEST_F(ResolverTest, CreateMakesFreshInitialisedObjectsOutsideTheTables) {
    resolver.InstanceOf<Service>().Resolves<IService>();
    auto& target = resolver.InstanceOf<Target>();
    target.Initialized(false).ByInvoking("Init");
    resolver.Get<IService>(); // frozen: Create still works
    auto a = target.Create();
    auto b = target.Create();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->log, (std::vector<std::string>{"method"}));
    EXPECT_EQ(b->log, (std::vector<std::string>{"method"}));
    // Create gives the object to the caller alone; target was never bound, and making objects from
    // it must not add a binding.
    EXPECT_FALSE(resolver.HasBinding<Target>());
}

TEST_F(ResolverTest, InitializerStepsRunFieldsPropertiesMethodsFunctions) {
    resolver.InstanceOf<Service>().Resolves<IService>().And<IOther>();
    // The steps are added in the reverse of the order in which their kinds must run: fields, then
    // properties, methods and functions. Running them as added would log "function" first.
    resolver.InstanceOf<Target>()
        .Initialized(false)
        .ByInvoking([](Target& t, IService&) { t.log.push_back("function"); })
        .And()
        .ByInvoking("Twice")
        .And()
        .BySetting(&Target::level)
        .To(3)
        .And()
        .BySetting(&Target::count)
        .To(5)
        .And()
        .BySetting(&Target::label)
        .From([](int base) { return "label" + std::to_string(base); })
        .ResolvesOwnType();
    resolver.Constant(1).ResolvesOwnType();
    auto t = resolver.Get<Target>();
    EXPECT_EQ(t->log, (std::vector<std::string>{"property:5", "twice()", "twice(other)", "function"}));
    EXPECT_EQ(t->level(), 3);
    // The function's int is resolved from the constant 1, which was bound after this step was
    // added but before the first request.
    EXPECT_EQ(t->label, "label1");
}

TEST_F(ResolverTest, MethodStepsIgnoreDefaultsAndResolveEveryParameter) {
    resolver.InstanceOf<Target>().Initialized(false).ByInvoking("Init").ResolvesOwnType();
    try {
        resolver.Get<Target>();
        FAIL();
    } catch (const ResolveException& e) {
        EXPECT_EQ(e.message(),
                  "No binding for InjectionFixture::IService in InjectionFixture::Target, and auto bind is disabled.");
    }
    // Sound form: the failure stays the reason, instead of turning into a
    // cycle report on the next request.
    try {
        // The first request threw the bare error; this one gets it as the cause inside an
        // initialisation error, so the two messages differ.
        resolver.Get<Target>();
        FAIL();
    } catch (const ResolveException& e) {
        EXPECT_EQ(e.message(), "Error initializing InjectionFixture::Target");
        EXPECT_EQ(Engine::DescribeException(e.inner()),
                  "No binding for InjectionFixture::IService in InjectionFixture::Target, and auto bind is disabled.");
    }
}

TEST_F(ResolverTest, SelfResolvingInitialisationBreaksTheCycle) {
    // With true, Host is handed out while its Init still runs: Host is built, Init asks for
    // Partner, and Partner's constructor receives the unfinished Host.
    resolver.InstanceOf<Host>().Initialized(true).ByInvoking("Init").ResolvesOwnType();
    resolver.InstanceOf<Partner>().ResolvesOwnType();
    auto host = resolver.Get<Host>();
    ASSERT_NE(host->partner, nullptr);
    EXPECT_EQ(host->partner->host, host);
    // The two hold each other by design here; letting go of one link keeps
    // the test from leaking them.
    host->partner.reset();
    // Initialized() without a step attaches nothing.
    auto& plain = resolver.InstanceOf<Slow>();
    plain.Initialized(false);
    // Still true after Initialized(false), because the flag takes effect only together with a
    // step.
    EXPECT_TRUE(plain.selfResolving());
}

TEST_F(ResolverTest, TwoThreadsShareOneObjectAndWaitForItsInitialisation) {
    std::latch entered(1);
    std::latch release(1);
    Slow::entered = &entered;
    Slow::release = &release;
    int before = Slow::made;
    resolver.InstanceOf<Slow>().Initialized(false).ByInvoking("Init").ResolvesOwnType();

    std::shared_ptr<Slow> first, second;
    std::thread a([&] { first = resolver.Get<Slow>(); });
    // Makes sure that a is the thread inside Init before b starts; otherwise either could be
    // first.
    entered.wait();
    std::thread b([&] { second = resolver.Get<Slow>(); });
    // Give b time to reach the lock while a is inside the initialisation;
    // the outcome must not depend on whether it did.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Must come before the joins, as a stays in Init until it happens.
    release.count_down();
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->initialized);
    EXPECT_EQ(Slow::made - before, 1);
}

TEST_F(ResolverTest, ManyThreadsOnReadyBindingsAndProviders) {
    resolver.InstanceOf<Service>().Resolves<IService>();
    resolver.InstanceOf<Lazy>().ResolvesOwnType();
    resolver.InstanceOf<OtherLazy>().ResolvesOwnType();
    std::vector<std::thread> threads;
    // Sized beforehand, so each thread writes its own element and the vector never moves under
    // them.
    std::vector<std::shared_ptr<IService>> seen(8);
    std::latch start(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            // Odd threads use OtherLazy and even ones Lazy, so two contexts race for the one
            // service; the explicit shared_ptr<Lazy> gives both branches a common type.
            auto lazy = i % 2 ? std::shared_ptr<Lazy>(resolver.Get<OtherLazy>()) : resolver.Get<Lazy>();
            auto provider = resolver.Get<Engine::Provider<IService>>(i % 2 ? T<OtherLazy>() : T<Lazy>());
            seen[i] = (*provider)();
            EXPECT_EQ(lazy->provider(), seen[i]);
        });
    for (auto& t : threads)
        t.join();
    for (const auto& s : seen)
        EXPECT_EQ(s, seen[0]);
}

} // namespace

namespace {

// A class-wide service resolves once and is kept; without a provider Get
// names what is missing and TryGet answers null.
TEST(LazyService, ResolvesOnceAndAnswersNullOrThrowsWithoutAProvider) {
    Vellgate::Core::Injection::LazyService<int> lazy;
    EXPECT_EQ(lazy.TryGet(), nullptr);
    // The inner catch compares the text and throws again, so EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                lazy.Get("no counter");
            } catch (const Engine::InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "no counter");
                throw;
            }
        },
        Engine::InvalidOperationError);
    int calls = 0;
    // Set after the two failed attempts, which shows that an earlier null is not kept.
    lazy.provider = [&calls] { return std::make_shared<int>(++calls); };
    EXPECT_EQ(*lazy.TryGet(), 1);
    // Get returns a reference and TryGet a pointer; equal addresses show one kept object, and
    // calls staying at 1 shows one call of the provider.
    EXPECT_EQ(&lazy.Get("no counter"), lazy.TryGet());
    EXPECT_EQ(calls, 1);
}

} // namespace
