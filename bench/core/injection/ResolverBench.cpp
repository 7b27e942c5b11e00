/*
 * Measures what the injection resolver costs beyond a bare shared_ptr copy: a repeated Get of a
 * bound interface, a call through a Provider, and building a resolver that binds a hundred node
 * types and resolves the deepest. The resolver benchmarks share one type registry, filled on first
 * use, but each makes its own Resolver. The Get and Provider cases resolve once before timing, so
 * their loops see a repeated request.
 */
#include "core/injection/Resolver.h"

#include <benchmark/benchmark.h>

namespace InjectionBench {

struct IService {
    virtual ~IService() = default;
};
// As the first base it normally puts IService at a non-zero offset inside Service, so converting
// between the two pointers needs an adjustment.
struct Padding {
    virtual ~Padding() = default;
    long pad[2] = {};
};
struct Service : Padding, IService {
    static void Reflect(Engine::TypeBuilder<Service>& t) { t.Implements<IService>(); }
};

// A chain of 100 services, each taking the previous one.
template <int N>
struct Node {
    explicit Node(std::shared_ptr<Node<N - 1>> previous) : previous(std::move(previous)) {}
    std::shared_ptr<Node<N - 1>> previous;
    static void Reflect(Engine::TypeBuilder<Node>& t) {
        t.template Constructor<std::shared_ptr<Node<N - 1>>>({"previous"});
    }
};
// Ends the recursion. It has no Reflect and is not registered, since RegisterNodes starts at
// Node<1>.
template <>
struct Node<0> {};

template <int... I>
void RegisterNodes(Engine::TypeRegistry& registry, std::integer_sequence<int, I...>) {
    (registry.Register<Node<I + 1>>(), ...);
}
template <int... I>
void BindNodes(Vellgate::Core::Injection::Resolver& resolver, std::integer_sequence<int, I...>) {
    // Bound apart because the shifted pack covers only 1 to 99; together they make 100 bindings.
    resolver.InstanceOf<Node<0>>().ResolvesOwnType();
    (resolver.InstanceOf<Node<I + 1>>().ResolvesOwnType(), ...);
}

Engine::TypeRegistry& Registry() {
    static Engine::TypeRegistry registry;
    static bool once = [] {
        registry.Register<Service>();
        RegisterNodes(registry, std::make_integer_sequence<int, 99>{});
        return true;
    }();
    (void)once;
    return registry;
}

} // namespace InjectionBench

namespace {

using namespace InjectionBench;
using Vellgate::Core::Injection::Resolver;

void BM_SharedPtrCopy(benchmark::State& state) {
    std::shared_ptr<IService> service = std::make_shared<Service>();
    for (auto _ : state) {
        std::shared_ptr<IService> copy = service;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_SharedPtrCopy);

void BM_GetReadyBinding(benchmark::State& state) {
    Resolver resolver(Registry());
    resolver.InstanceOf<Service>().Resolves<IService>();
    resolver.Get<IService>();
    for (auto _ : state) {
        auto service = resolver.Get<IService>();
        benchmark::DoNotOptimize(service);
    }
}
BENCHMARK(BM_GetReadyBinding);

void BM_ProviderCall(benchmark::State& state) {
    Resolver resolver(Registry());
    resolver.InstanceOf<Service>().Resolves<IService>();
    auto provider = *resolver.Get<Engine::Provider<IService>>();
    provider();
    for (auto _ : state) {
        auto service = provider();
        benchmark::DoNotOptimize(service);
    }
}
BENCHMARK(BM_ProviderCall);

void BM_BindAndResolve100Services(benchmark::State& state) {
    // Fills the registry before timing, so registration is not counted.
    Registry();
    for (auto _ : state) {
        Resolver resolver(Registry());
        BindNodes(resolver, std::make_integer_sequence<int, 99>{});
        // Node<99> takes Node<98>, and so on down to Node<0>, so one request needs the whole
        // chain.
        auto last = resolver.Get<Node<99>>();
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_BindAndResolve100Services);

} // namespace
