// The crate model's states: each shows exactly the renderers its mesh map
// lists (one renderer may serve two states); a state without a map hides
// every renderer and says which state is missing.

#include "liveops/views/dailies/CrateModel.h"

#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using LiveOps::Views::Dailies::CrateModel;
using LiveOps::Views::Dailies::CrateModelState;

struct StateCase {
    const char* name;
    CrateModelState state;
    std::vector<bool> shown; // band, cracks, splinters
    const char* warning;
};

class CrateModelStates : public testing::TestWithParam<StateCase> {};

TEST_P(CrateModelStates, ShowOnlyTheRenderersOfTheirMap) {
    const StateCase& c = GetParam();
    Engine::Runtime runtime;
    Engine::SceneObject* crate = Engine::SceneObject::Create("Crate");
    auto* model = crate->AddComponent<CrateModel>();
    std::vector<Engine::SceneObject*> meshes = {Engine::SceneObject::Create("Band", crate->transform()),
                                                Engine::SceneObject::Create("Cracks", crate->transform()),
                                                Engine::SceneObject::Create("Splinters", crate->transform())};
    model->_crateMeshes = meshes;
    // Destroyed has no map on purpose.
    model->_crateStates = {{CrateModelState::Closed, {meshes[0]}}, {CrateModelState::Damaged, {meshes[0], meshes[1]}}};
    std::vector<std::string> warnings;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&warnings](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Warning) warnings.push_back(message);
        });

    // From a state that shows something else, so a renderer left on shows up.
    model->ChangeState(c.state == CrateModelState::Damaged ? CrateModelState::Closed : CrateModelState::Damaged);
    meshes[2]->SetActive(true);
    model->ChangeState(c.state);

    for (std::size_t n = 0; n < meshes.size(); ++n)
        EXPECT_EQ(meshes[n]->activeSelf(), c.shown[n]) << meshes[n]->name();
    EXPECT_EQ(model->state(), c.state);
    if (*c.warning) EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    else EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(States, CrateModelStates,
                         testing::Values(StateCase{"Closed", CrateModelState::Closed, {true, false, false}, ""},
                                         StateCase{"Damaged", CrateModelState::Damaged, {true, true, false}, ""},
                                         StateCase{"DestroyedWithoutAMap",
                                                   CrateModelState::Destroyed,
                                                   {false, false, false},
                                                   "Destroyed has not been setup"}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vellgate::Tests
