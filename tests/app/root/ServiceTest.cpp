/*
 * Checks the static Service front end and the lazy ServiceHandle against a small container that
 * binds one class to one interface. Install builds that container and makes it the backend Service
 * asks, so a test can compare what Service, a handle and the container return. The backend is
 * global state, so the fixture clears it around each test.
 */
#include "app/root/ServiceHandle.h"
#include "app/root/ServiceResolver.h"
#include "core/injection/Resolver.h"

#include <gtest/gtest.h>

namespace ServiceFixture {

struct IAudio {
    virtual ~IAudio() = default;
};
struct Audio : IAudio {
    static void Reflect(Engine::TypeBuilder<Audio>& t) { t.Implements<IAudio>(); }
};

} // namespace ServiceFixture

namespace {

using namespace ServiceFixture;
using Vellgate::App::Root::Service;
using Vellgate::App::Root::ServiceHandle;
using Vellgate::App::Root::ServiceResolver;
using Vellgate::Core::Injection::ResolveException;
using Vellgate::Core::Injection::Resolver;

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A backend left by an earlier test would let the first Get succeed where the tests expect
        // InvalidOperationError.
        Service::ResetForTests();
        Engine::TypeRegistry::Default().Register<Audio>();
    }
    void TearDown() override { Service::ResetForTests(); }

    // A container with Audio bound as IAudio, installed as the backend.
    std::unique_ptr<Resolver> Install() {
        auto resolver = std::make_unique<Resolver>();
        resolver->InstanceOf<Audio>().Resolves<IAudio>();
        Service::SetServiceResolver(std::make_shared<ServiceResolver>(*resolver));
        return resolver;
    }
};

TEST_F(ServiceTest, GetReturnsTheContainersSingleInstance) {
    EXPECT_THROW(Service::Get<IAudio>(), Engine::InvalidOperationError);
    auto resolver = Install();
    auto audio = Service::Get<IAudio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(Service::Get<IAudio>(), audio);
    EXPECT_EQ(resolver->Get<IAudio>(), audio);
    // Audio is bound only as IAudio, so asking for the concrete class fails even though an
    // instance exists.
    EXPECT_THROW(Service::Get<Audio>(), ResolveException);
}

TEST_F(ServiceTest, HandlesResolveOnceAndKeepTheirInstanceAcrossBackends) {
    auto first = Install();
    auto created = first->Get<IAudio>();
    ServiceHandle<IAudio> filled;
    ServiceHandle<IAudio> empty;
    EXPECT_EQ(filled.instance(), created) << "made elsewhere before the handle was read";

    auto second = Install();
    EXPECT_NE(Service::Get<IAudio>(), created);
    EXPECT_EQ(filled.instance(), created);
    // This handle is read for the first time after the second Install, so it takes the second
    // container's instance.
    EXPECT_EQ(static_cast<std::shared_ptr<IAudio>>(empty), second->Get<IAudio>());
}

TEST_F(ServiceTest, AnEmptyHandleRetries) {
    ServiceHandle<IAudio> handle;
    // The failed read must leave the handle empty, or the later read could not succeed.
    EXPECT_THROW(handle.instance(), Engine::InvalidOperationError);
    auto resolver = Install();
    EXPECT_EQ(handle.instance(), resolver->Get<IAudio>());
}

} // namespace
