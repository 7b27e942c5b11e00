/*
 * Checks that the wrapper around level data hands on what its source returns, and that one static
 * flag replaces the world reset distance with 200 while the path change distance still comes from
 * the source.
 */
#include "run/level/LevelDataDebugging.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vellgate::Run::Level::ILevelData;
using Vellgate::Run::Level::LevelDataDebugging;

// The two distances are non-zero and differ from each other and from 200, so a passed-on value
// can't be mistaken for a default or for the override.
class SourceData : public ILevelData {
public:
    Vellgate::Run::Character::Character* characterTemplate() const override { return nullptr; }
    Vellgate::Run::Guard::CharacterFollowerGuard* guardTemplate() const override { return nullptr; }
    Vellgate::Level::Paths::LinePath* droneLinePathTemplate() const override { return nullptr; }
    float maxPathChangeDistance() const override { return 12.0f; }
    float worldResetDistance() const override { return 1000.0f; }
    const Vellgate::Run::Camera::CameraShakeParameters* demolishObstaclesShakeCameraParameters() const override {
        return nullptr;
    }
};

TEST(LevelDataDebuggingTest, OverridesOnlyTheWorldResetDistanceWhileAsked) {
    const LevelDataDebugging debugging(std::make_shared<SourceData>());
    EXPECT_EQ(debugging.worldResetDistance(), 1000.0f);
    EXPECT_EQ(debugging.maxPathChangeDistance(), 12.0f);
    // The flag belongs to the class, so the wrapper built above sees the change at its next call.
    LevelDataDebugging::worldResetDistanceOverride = true;
    EXPECT_EQ(debugging.worldResetDistance(), 200.0f);
    EXPECT_EQ(debugging.maxPathChangeDistance(), 12.0f);
    // Static state outlives the test: left on, later tests in this process would read 200.
    LevelDataDebugging::worldResetDistanceOverride = false;
}

} // namespace
