// The milestone sign shows the next milestone each time it is enabled.
#include "level/RunDistanceVisualizer.h"

#include "FakeMilestoneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Vellgate::Level::RunDistanceVisualizer;

using NextMilestone = TestSupport::FakeMilestoneManager;

// Drives the sign through its active state against a fake milestone source that the visualizer
// gets through its type-wide provider. The provider is set before the component exists and cleared
// at the end, since it is shared by the whole type.
TEST(RunDistanceVisualizerTest, ShowsTheNextMilestoneWheneverEnabled) {
    Engine::Runtime runtime;
    auto milestones = std::make_shared<NextMilestone>();
    RunDistanceVisualizer::InitializeType([milestones] { return milestones; });
    Engine::SceneObject* sign = Engine::SceneObject::Create("Sign");
    // The object is off while the digit templates are added, so the first enabling already finds
    // all ten, with index equal to digit.
    sign->SetActive(false);
    auto* visualizer = sign->AddComponent<RunDistanceVisualizer>();
    for (int d = 0; d < 10; ++d)
        visualizer->_digits.push_back(runtime.scenes().CreateTemplate("Digit" + std::to_string(d)));
    sign->SetActive(true);
    EXPECT_EQ(visualizer->spawnedDigits().size(), 3u);
    milestones->next = 1000;
    sign->SetActive(false);
    sign->SetActive(true);
    ASSERT_EQ(visualizer->spawnedDigits().size(), 4u) << "the chunk came back for a later milestone";
    // For 1000 the leading digit comes first, so entry 0 is a clone of template 1.
    EXPECT_EQ(visualizer->spawnedDigits()[0]->sceneObject()->name(), "Digit1(Clone)");
    RunDistanceVisualizer::ResetTypeForTests();
}

} // namespace
