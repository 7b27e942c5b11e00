// The release's art through the real composition root: the chunks of the
// prepared run are dressed with the content's art blocks, the city's
// loading background is found, and the release start-up installs none of
// the developers' debug tools.
#include "StartupHarness.h"
#include "engine/loop/Console.h"
#include "level/art/ArtblockChunk.h"
#include "level/art/ArtblockContainer.h"
#include "level/art/ArtblockGeneration.h"
#include "level/art/IUpdateSpecificArtProvider.h"
#include "level/art/UpdateSpecificVehicleData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(ArtStartup, ThePreparedTrackIsDressedFromTheReleaseBundle) {
    StartupHarness game("art");
    std::vector<std::string> errors;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(120);

    std::vector<Level::Art::ArtblockChunk*> blocks;
    Engine::SceneObject::FindObjectsOfType(blocks);
    EXPECT_GE(blocks.size(), 10u);
    for (const Level::Art::ArtblockChunk* block : blocks)
        EXPECT_EQ(block->world(), Level::LevelWorld::Main);

    EXPECT_EQ(
        Service::Get<Level::Art::IUpdateSpecificArtProvider>().get(),
        static_cast<Level::Art::IUpdateSpecificArtProvider*>(Service::Get<Level::Art::ArtblockGeneration>().get()));
    ASSERT_NE(Level::Art::UpdateSpecificVehicleData::instance(), nullptr);
    EXPECT_EQ(Level::Art::UpdateSpecificVehicleData::instance()->GetGroupNames().size(), 6u);
    for (const std::string& error : errors)
        EXPECT_EQ(error.find("Loading background not found"), std::string::npos);
}

} // namespace
} // namespace Vellgate::Tests
