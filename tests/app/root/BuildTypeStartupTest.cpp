// The build's type decides what the start-up installs, through the real
// composition root: a release build has none of the developers' tools, a
// "dev" or "qa" build (VG_BUILD_TYPE) has each of them. CI builds and tests
// both configurations, so each half runs in one of them.

#include "StartupHarness.h"
#include "app/build/BuildInformation.h"
#include "app/root/BindingCatalogue.h"
#include "core/values/EventVariableFloat.h"
#include "economy/IDailyGoalsServiceDebug.h"
#include "run/PowerupSpawnerContext.h"
#include "run/input/DebugTimeControls.h"
#include "run/input/InputLogger.h"
#include "run/level/IGameTime.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Build::BuildInformation;
using App::Root::Service;

TEST(BuildTypeStartup, TheDeveloperToolsAreThereExactlyInDevelopmentBuilds) {
    StartupHarness game("build-type");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    const std::string type = BuildInformation::buildType();
    ASSERT_TRUE(type == "release" || type == "dev" || type == "qa") << type;
    const bool development = type != "release";
    EXPECT_EQ(BuildInformation::isDevelopmentBuildType(), development);
    EXPECT_EQ(App::Root::BindingCatalogue::InstallsDebugTools(), development);

    // The input logger of the input visualiser.
    if (development) {
        EXPECT_NE(Service::Get<Run::Input::InputLogger>(), nullptr);
    } else {
        EXPECT_ANY_THROW(Service::Get<Run::Input::InputLogger>());
    }
    // The daily goals' debug operations.
    if (development) {
        EXPECT_NE(Service::Get<Economy::IDailyGoalsServiceDebug>(), nullptr);
    } else {
        EXPECT_ANY_THROW(Service::Get<Economy::IDailyGoalsServiceDebug>());
    }
    // The powerup spawners' re-roll key.
    EXPECT_EQ(Service::Get<Run::PowerupSpawnerContext>()->developerKeysEnabled(), development);
    // The time controls reach the run's clock (which stands at 0 in the
    // menu; the default is 1).
    auto gameTime = Service::Get<Run::Level::IGameTime>();
    const float before = gameTime->baseTimeScale().value();
    ASSERT_EQ(before, 0.0f);
    Run::Input::DebugTimeControls::DefaultGameTimescale();
    EXPECT_EQ(gameTime->baseTimeScale().value(), development ? 1.0f : before);
    gameTime->baseTimeScale().setValue(before);
}

} // namespace
} // namespace Vellgate::Tests
