// Robot models assembled from a model kit built here: one set with a red
// material and two bases (one whose shape has two spawners, one whose
// shape has none), gadgets with a particle effect, a locomotion part with
// its own clips and a height offset, and the root with its animator.

#include "crew/robots/RobotModel.h"

#include "ModelDigest.h"
#include "core/logging/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/base/Errors.h"
#include "engine/base/Subscription.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/vfx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using namespace Crew::Robots;
using Crew::RobotModelPreset;
using Clip = Engine::AnimatorController::Clip;

// Builds a small model kit in code and checks what a robot model generator makes of it. The
// constructor creates the root template, the parts, two bases and the set, and links them by
// pointer through one data set, so the fixture must outlive a generator that uses it. The building
// tests instantiate a preset under an inactive container, then look into the resulting tree or
// compare two trees by their digest text. Errors logged on the way collect in one list, which
// shows whether a build fell back to the default preset.
class RobotModelTest : public ::testing::Test {
protected:
    RobotModelTest() {
        auto controller = std::make_shared<Engine::AnimatorController>();
        controller->name = "RobotController";
        // The default clips carry the same names that the override controller is later asked for,
        // so a lookup without an override can be recognised by its clip's name.
        controller->clips = {Named(RobotUIAnimation::IdleClipName), Named(RobotUIAnimation::CelebrationClipName)};
        Engine::SceneObject* root = scenes().CreateTemplate("RobotRoot");
        auto* animator = root->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(controller);
        rootTemplate = root->AddComponent<RobotUIAnimation>();
        rootTemplate->_animator = animator;
        rootTemplate->_modelContainer = scenes().CreateObject("Container", root->transform())->transform();
        rootTemplate->_shadowConstraint =
            scenes().CreateObject("Shadow", root->transform())->AddComponent<Engine::PositionConstraint>();

        material = std::make_shared<Engine::Material>();
        particleMaterial = std::make_shared<Engine::Material>();
        // The parts must exist before the bases: Base() copies the claw and antenna pointers into
        // the first spawner's list, and they are null until set here.
        antenna = Part<ModelPart>("Antenna");
        antenna->sceneObject()->AddComponent<Engine::MeshRenderer>();
        claw = Part<ModelPart>("Claw");
        // The claw has no renderer of its own, only this child effect with a material that differs
        // from the set's. Overwriting it during assembly would show up in the renderer check.
        auto* sparks = scenes().CreateObject("Sparks", claw->transform());
        sparks->AddComponent<Engine::ParticleSystem>();
        sparks->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(particleMaterial);
        lamp = Part<ModelPart>("Lamp");
        // The order counts: the lamp comes first and so becomes the default gadget of a spawner
        // that reads this collection. The claw is left out, which makes it an invalid choice
        // there.
        collection.templates = {lamp, antenna};

        walker = Base("Walker", 2);
        roller = Base("Roller", 0);
        set.setName("Scrap");
        set.material = material;
        // The walker comes first, and the default preset is expected to name it.
        set.bases = {walker, roller};
        data._rootTemplate = rootTemplate;
        data._allEntries = {&set};
        // Keeps messages of level Error and above and drops the rest, so a test can compare the
        // whole list. The text is copied into a string because the view need not outlive the call.
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
    }

    static Engine::SceneManager& scenes() { return *Engine::SceneManager::active(); }
    static std::shared_ptr<const Clip> Named(const char* name) {
        auto clip = std::make_shared<Clip>();
        clip->name = name;
        return clip;
    }
    template <class T>
    T* Part(const char* name) {
        return scenes().CreateTemplate(name)->AddComponent<T>();
    }
    // A base with a shape of `spawners` spawners (the first lists the claw
    // and the antenna, the second the shared collection) and a locomotion
    // part raised by 0.2 with its own clips.
    ModelBase* Base(const char* name, int spawners) {
        ModelBase* base = Part<ModelBase>(name);
        // Left empty in the template. The legs start out under the shape, and assembly is expected
        // to move them here.
        base->_animationRoot = scenes().CreateObject("AnimationRoot", base->transform())->transform();
        base->sceneObject()->AddComponent<Engine::MeshRenderer>();
        Engine::SceneObject* shapeObject = scenes().CreateObject(std::string(name) + "Shape", base->transform());
        base->_shape = shapeObject->AddComponent<ModelShape>();
        Engine::SceneObject* legs = scenes().CreateObject("Legs", shapeObject->transform());
        // An offset other than zero, so that a move to another parent that loses the local
        // position can be noticed.
        legs->transform()->setLocalPosition({1.0f, 0.0f, 0.0f});
        auto* locomotion = legs->AddComponent<LocomotionModelPart>();
        locomotion->_heightOffset = 0.2f;
        locomotion->_idleAnimationClip = idle;
        locomotion->_celebrationAnimationClip = celebration;
        legs->AddComponent<Engine::MeshRenderer>();
        base->_shape->_locomotion = legs->transform();
        // With 2 spawners, Point0 gets its own list {claw, antenna} and Point1 the collection
        // {lamp, antenna}. With 0 the loop does not run and the shape takes no gadgets.
        for (int i = 0; i < spawners; ++i) {
            Engine::SceneObject* point = scenes().CreateObject("Point" + std::to_string(i), shapeObject->transform());
            if (i == 0) {
                auto* spawner = point->AddComponent<ModelSpawner>();
                spawner->_templates = {claw, antenna};
                base->_shape->_spawners.push_back(spawner);
            } else {
                auto* spawner = point->AddComponent<ModelCollectionSpawner>();
                spawner->_modelTemplateCollection = &collection;
                base->_shape->_spawners.push_back(spawner);
            }
        }
        return base;
    }
    static std::string Digest(const Engine::Transform& node, const Engine::Material* red) {
        return ModelDigest(node, red);
    }
    Engine::SceneObject* InactiveContainer() {
        Engine::SceneObject* container = scenes().CreateObject("Models");
        container->SetActive(false);
        return container;
    }

    // Declared first, so it is constructed before the other members and the constructor body that
    // creates scene objects, and destroyed after them.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    std::shared_ptr<const Clip> idle = Named("walker_idle");
    std::shared_ptr<const Clip> celebration = Named("walker_cheer");
    RobotUIAnimation* rootTemplate = nullptr;
    std::shared_ptr<Engine::Material> material;
    std::shared_ptr<Engine::Material> particleMaterial;
    ModelPart* antenna = nullptr;
    ModelPart* claw = nullptr;
    ModelPart* lamp = nullptr;
    ModelTemplateCollection collection;
    ModelBase* walker = nullptr;
    ModelBase* roller = nullptr;
    RobotModelData set;
    RobotModelDataSet data;
    std::vector<std::string> errors;
    // Declared after the error list, so it is destroyed first, while the list its handler writes
    // to still exists.
    Engine::Subscription logged;
};

TEST_F(RobotModelTest, PresetValidityAndTheDefault) {
    RobotModelGenerator generator(&data);
    const RobotModelPreset& fallback = generator.defaultPreset();
    // The default takes the first entry at each step: the first base, then for Point0 the first of
    // {claw, antenna} and for Point1 the first of {lamp, antenna}, giving Claw and Lamp.
    EXPECT_EQ(fallback, (RobotModelPreset{"Scrap", "Walker", "WalkerShape", {"Claw", "Lamp"}}));
    struct Row {
        RobotModelPreset preset;
        bool valid;
    };
    // Gadgets are matched to spawners by position. Antenna twice is valid because both spawners
    // offer it, while Claw twice fails at the second one. An empty gadget list is right just for a
    // shape without spawners.
    for (const Row& row : {
             Row{{"Scrap", "Walker", "WalkerShape", {"Antenna", "Antenna"}}, true},
             Row{{"Scrap", "Walker", "NoSuchShape", {"Claw", "Lamp"}}, true},  // the shape id is not read
             Row{{"Scrap", "Walker", "WalkerShape", {"Claw"}}, false},         // one gadget short
             Row{{"Scrap", "Walker", "WalkerShape", {"Claw", "Claw"}}, false}, // not a choice of the collection
             Row{{"Junk", "Walker", "WalkerShape", {"Claw", "Lamp"}}, false},
             Row{{"Scrap", "Hover", "HoverShape", {}}, false},
             Row{{"Scrap", "Roller", "RollerShape", {}}, true}, // a shape without spawners
         })
        EXPECT_EQ(generator.IsValid(row.preset), row.valid) << row.preset.ToString();
}

TEST_F(RobotModelTest, AnInvalidPresetBuildsTheDefaultWithItsLog) {
    RobotModelGenerator generator(&data);
    Engine::SceneObject* container = InactiveContainer();
    // The walker's shape has two spawners, so a single gadget makes this preset invalid although
    // the gadget itself is known.
    const RobotModelPreset shortOne{"Scrap", "Walker", "WalkerShape", {"Claw"}};
    RobotUIAnimation* model = generator.Instantiate(shortOne, container->transform());
    RobotUIAnimation* expected = generator.Instantiate(generator.defaultPreset(), container->transform());
    // Two models were built but one message is expected, so building the default preset itself
    // logs nothing.
    EXPECT_EQ(errors, (std::vector<std::string>{"Robot preset '" + shortOne.ToString() +
                                                "' was invalid, using default preset!"}));
    EXPECT_EQ(Digest(*model->transform(), material.get()), Digest(*expected->transform(), material.get()));
}

// Under an inactive container: the base copy is "RobotBase", raised by the
// locomotion part's 0.2, the legs hang under the animation root, each
// spawner holds its gadget, the set's material is on every renderer but
// the particle effect's, the part's clips override the defaults, and the
// shadow follows the legs with weight 0, switched off.
TEST_F(RobotModelTest, TheModelIsAssembledUnderAnInactiveContainer) {
    RobotModelGenerator generator(&data);
    Engine::SceneObject* container = InactiveContainer();
    RobotUIAnimation* model =
        generator.Instantiate({"Scrap", "Walker", "WalkerShape", {"Claw", "Antenna"}}, container->transform());
    ASSERT_NE(model, nullptr);
    Engine::Transform* base = model->modelContainer()->Find(RobotModelGenerator::RobotBaseName);
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->localPosition().y, 0.2f);
    // In the template the legs sit under WalkerShape. Finding them by this path proves that they
    // were moved, and the x of 1 checked below that they kept their local position.
    Engine::Transform* legs = base->Find("AnimationRoot/Legs");
    ASSERT_NE(legs, nullptr) << Digest(*model->transform(), material.get());
    EXPECT_FLOAT_EQ(legs->localPosition().x, 1.0f) << "moved keeping its place";
    EXPECT_NE(base->Find("WalkerShape/Point0/Claw(Clone)"), nullptr);
    EXPECT_NE(base->Find("WalkerShape/Point1/Antenna(Clone)"), nullptr);

    // The container is inactive, so inactive objects have to be included in the search.
    std::vector<Engine::MeshRenderer*> renderers;
    base->sceneObject()->GetComponentsInChildren(renderers, true);
    int ownMaterials = 0;
    for (Engine::MeshRenderer* renderer : renderers) {
        const bool particles = renderer->sceneObject()->GetComponent<Engine::ParticleSystem>() != nullptr;
        EXPECT_EQ(renderer->sharedMaterial(), particles ? particleMaterial : material)
            << renderer->sceneObject()->name();
        ownMaterials += particles ? 1 : 0;
    }
    // Four renderers are expected: the base, the legs, the antenna and the claw's sparks. The
    // count of one also keeps the loop from passing on an empty list, where it would check
    // nothing.
    EXPECT_EQ(ownMaterials, 1);
    ASSERT_NE(model->overrideController(), nullptr);
    // Compared by address: the override has to be the very clip that the locomotion part holds,
    // not one that merely has the same name.
    EXPECT_EQ(model->overrideController()->ClipFor(RobotUIAnimation::IdleClipName), idle.get());
    EXPECT_EQ(model->overrideController()->ClipFor(RobotUIAnimation::CelebrationClipName), celebration.get());
    model->SetIdleOverride(nullptr);
    EXPECT_EQ(model->overrideController()->ClipFor(RobotUIAnimation::IdleClipName)->name,
              RobotUIAnimation::IdleClipName)
        << "no clip: the default again";

    Engine::PositionConstraint* shadow = model->shadowConstraint();
    // Asserted first, because the checks below read source 0.
    ASSERT_EQ(shadow->sourceCount(), 1u);
    EXPECT_EQ(shadow->GetSource(0).sourceTransform, legs);
    EXPECT_EQ(shadow->GetSource(0).weight, 0.0f);
    EXPECT_FALSE(shadow->sceneObject()->activeSelf());
    EXPECT_THROW(model->PlayDefeatedIdleAnimation(), Engine::NotSupportedError);
}

TEST_F(RobotModelTest, ThePresetDecidesTheTree) {
    RobotModelGenerator generator(&data);
    Engine::SceneObject* container = InactiveContainer();
    const RobotModelPreset preset{"Scrap", "Walker", "WalkerShape", {"Antenna", "Lamp"}};
    // Both builds start from the same templates, so equal text also shows that the first build
    // left those templates as they were, as far as the digest can tell.
    const std::string first =
        Digest(*generator.Instantiate(preset, container->transform())->transform(), material.get());
    const std::string second =
        Digest(*generator.Instantiate(preset, container->transform())->transform(), material.get());
    EXPECT_EQ(first, second);
    const std::string roller =
        Digest(*generator.Instantiate({"Scrap", "Roller", "RollerShape", {}}, container->transform())->transform(),
               material.get());
    EXPECT_NE(roller, first);
    // Without this check, equal digests could come from two fallbacks to the default preset.
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Vellgate::Tests
