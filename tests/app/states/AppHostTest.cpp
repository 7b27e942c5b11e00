/*
 * Checks which app states may follow which, and that a refused request leaves the current state
 * alone and logs one message. One test takes the machine from the fixture, already past loading
 * and in the menu. The other wires up its own runtime, services and host, because it has to
 * subscribe before the host's first frame to see the start-up order. That wiring goes through the
 * global service resolver, which must be reset at the end.
 */
#include "RunStateFixture.h"

namespace Vellgate::Tests {
namespace {

using namespace Vellgate::App::States;
using Vellgate::Core::States::StateTypeName;

// The host is built by the fixture's first frame; these check its start and
// table from the outside.
class AppHostTest : public RunStateFixture {};

TEST_F(AppHostTest, LoadingThenMenuAndTheTableRefusesTheRest) {
    EXPECT_TRUE(InApp<AppMenuState>());
    EXPECT_EQ(machine().previousState(), machine().GetState<AppLoadingState>());
    // The whole table is pinned as text, order included, so adding, removing or reordering a
    // transition means changing this string as well.
    EXPECT_EQ(machine().DescribeTransitions(), "AppLoadingState\n--> AppMenuState\n\n"
                                               "AppMenuState\n--> AppRunState\n\n"
                                               "AppRunState\n--> AppGameOverState\n--> AppMenuState\n\n"
                                               "AppGameOverState\n--> AppMenuState\n\n");
    // Start-up lines are dropped first, so that the count below covers the refused request alone.
    log.lines.clear();
    machine().ChangeState<AppGameOverState>(); // only from the run state
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].tag, "StateMachine:AppState");
    EXPECT_EQ(log.lines[0].message,
              "An invalid transition was requested: AppMenuState -> AppGameOverState. The request has been ignored.");
    EXPECT_TRUE(InApp<AppMenuState>());
}

// A host whose first frame is watched: loading is entered before the
// machine reports itself initialised.
TEST(AppHostStart, LoadingIsEnteredBeforeInitializedAndRunIsUnreachableFromIt) {
    struct Watcher : Engine::Behaviour {};
    LogCapture log;
    Engine::Runtime runtime;
    auto services = std::make_shared<MapServiceResolver>();
    FakeUISystem ui;
    FakeGameTime gameTime;
    UI::Menu::StatusBarManager statusBar;
    auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<CameraMachineBehaviour>();
    camera->Init();
    // The fakes are locals bound without ownership: they must outlive each lookup, and the
    // resolver is reset before they go out of scope.
    services->Bind<UI::Core::IUISystem>(NotOwned<UI::Core::IUISystem>(&ui));
    services->Bind<Vellgate::Run::Level::IGameTime>(NotOwned<Vellgate::Run::Level::IGameTime>(&gameTime));
    services->Bind(NotOwned(camera));
    services->Bind(NotOwned(&statusBar));
    services->Bind<IStateMachine<Vellgate::Run::Camera::CameraState>>(
        NotOwned<IStateMachine<Vellgate::Run::Camera::CameraState>>(&camera->machine()));
    App::Root::Service::SetServiceResolver(services);

    auto* host = Engine::SceneObject::Create("Host")->AddComponent<StateMachineBehaviour>();
    std::vector<std::string> order;
    // Both subscriptions are made before the first frame, in which the host starts. The state's
    // name is read inside the callback, so it is the state at that moment.
    auto machineSub = host->stateMachine().onInitialized().Subscribe([&] {
        order.push_back(std::string("machine initialized, current ") +
                        StateTypeName::OfObject(host->stateMachine().currentState()));
    });
    auto hostSub = host->onInitialized().Subscribe([&] { order.push_back("host initialized"); });
    runtime.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"machine initialized, current AppLoadingState", "host initialized"}));

    host->stateMachine().ChangeState<AppRunState>();
    // The log has not been cleared here, so a line captured during start-up would break this count
    // too.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].message,
              "An invalid transition was requested: AppLoadingState -> AppRunState. The request has been ignored.");
    runtime.RunFrames(3); // loading has not completed: it stays
    EXPECT_EQ(host->stateMachine().currentState(), host->stateMachine().GetState<AppLoadingState>());
    App::Root::Service::ResetForTests();
}

} // namespace
} // namespace Vellgate::Tests
