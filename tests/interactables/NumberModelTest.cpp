// Number models lay their parts out centred; randomised positions land on
// the segment between their offsets.
#include "interactables/NumberModel.h"

#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "interactables/RandomizedPosition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Vellgate::Interactables;
using Engine::SceneObject;
using Engine::Vector3;

// Signs are built from templates with Model, spawned, and then read back through Xs; the runtime
// member exists before each test body and supplies the templates.
class NumberModelTest : public ::testing::Test {
protected:
    // Digit templates go in by index, so _digits[d] must be the template for digit d. Without the
    // suffix, _appendObject keeps its default and only digits are spawned.
    NumberModel* Model(bool suffix) {
        auto* model = SceneObject::Create("Sign")->AddComponent<NumberModel>();
        model->_root = SceneObject::Create("Root", model->transform())->transform();
        for (int d = 0; d < 10; ++d) {
            model->_digits.push_back(runtime.scenes().CreateTemplate("Digit" + std::to_string(d)));
            model->_digitOutlines.push_back(runtime.scenes().CreateTemplate("Outline" + std::to_string(d)));
        }
        if (suffix) model->_appendObject = runtime.scenes().CreateTemplate("Metres");
        return model;
    }
    static std::vector<float> Xs(const NumberModel& model) {
        std::vector<float> xs;
        for (const Engine::Transform* part : model.spawnedDigits())
            xs.push_back(part->localPosition().x);
        return xs;
    }
    Engine::Runtime runtime;
};

TEST_F(NumberModelTest, PartsAreCentredWithTheFirstDigitPushed) {
    NumberModel* model = Model(true);
    model->Spawn(250);
    // The steps are 0.25, 0.1875 and 0.25, so the spacing is not uniform. Each value is a multiple
    // of 1/16, which a float holds exactly, so == is enough here.
    EXPECT_EQ(Xs(*model), (std::vector<float>{-0.375f, -0.125f, 0.0625f, 0.3125f}));
    const std::vector<Engine::Transform*>& parts = model->spawnedDigits();
    EXPECT_EQ(parts[0]->sceneObject()->name(), "Digit2(Clone)");
    EXPECT_EQ(parts[3]->sceneObject()->name(), "Metres(Clone)");
    EXPECT_EQ(parts[0]->parent(), model->_root);
    EXPECT_EQ(parts[0]->childCount(), 1) << "with its outline";

    // A lone digit sits at exactly 0: the shift that the first digit gets among several parts does
    // not appear.
    NumberModel* single = Model(false);
    single->_useOutline = false;
    single->Spawn(7);
    EXPECT_EQ(Xs(*single), (std::vector<float>{0.0f}));
    EXPECT_EQ(single->spawnedDigits()[0]->childCount(), 0);
}

TEST_F(NumberModelTest, ASecondSpawnRemovesEveryPartOfTheFirst) {
    NumberModel* model = Model(true);
    model->Spawn(31);
    // Copied, not referenced, because the second Spawn changes the list and the old parts are
    // still needed for the check.
    const std::vector<Engine::Transform*> first = model->spawnedDigits();
    model->Spawn(5);
    for (const Engine::Transform* part : first)
        EXPECT_FALSE(part->alive());
    EXPECT_EQ(model->spawnedDigits().size(), 2u);
    model->Clear();
    EXPECT_TRUE(model->spawnedDigits().empty());
}

TEST_F(NumberModelTest, RandomizedPositionsLandBetweenTheOffsetsOnEachEnable) {
    Engine::Random::ResetShared(7);
    SceneObject* object = SceneObject::Create("Crate");
    // Inactive while the component is added, so the offsets are in place before the first enable.
    object->SetActive(false);
    object->transform()->setLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    auto* randomized = object->AddComponent<RandomizedPosition>();
    randomized->_minOffset = Vector3(0.5f, 0.0f, -1.0f);
    randomized->_maxOffset = Vector3(0.5f, 0.0f, -1.0f);
    // Each enable starts from the original (1, 2, 3); adding to the last result would give x = 2.0
    // on the second round.
    for (int i = 0; i < 5; ++i) {
        object->SetActive(true);
        EXPECT_EQ(object->transform()->localPosition(), Vector3(1.5f, 2.0f, 2.0f)) << "equal offsets land exactly";
        object->SetActive(false);
    }
    randomized->_maxOffset = Vector3(2.5f, 0.0f, 3.0f);
    for (int i = 0; i < 20; ++i) {
        object->SetActive(true);
        // Taking off start plus minimum leaves the fraction times (2, 0, 4): a fraction of 0.25
        // gives (0.5, 0, 1), hence z = 2x.
        const Vector3 p = object->transform()->localPosition() - Vector3(1.5f, 2.0f, 2.0f);
        ASSERT_GE(p.x, 0.0f);
        ASSERT_LE(p.x, 2.0f);
        EXPECT_NEAR(p.z, p.x * 2.0f, 1e-5f) << "one fraction for every axis";
        object->SetActive(false);
    }
}

} // namespace
