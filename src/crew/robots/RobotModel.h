#pragma once
// A robot's look assembled from a shared model kit. A set (RobotModelData)
// holds a material and its bases; a base (ModelBase) names its shape; a
// shape (ModelShape) names its locomotion part and its gadget spawners
// (ModelSpawner with its own templates, ModelCollectionSpawner with a
// shared ModelTemplateCollection). A RobotModelPreset names the parts by
// id (a part's id is its object's name); RobotModelGenerator builds the
// model under the kit's root template (a RobotUIAnimation).
//
// Nothing is random: one preset always gives the same tree. An invalid
// preset builds the default preset (the first set, its first base and
// shape, each spawner's first choice) and logs "Robot preset '{0}' was
// invalid, using default preset!". The base copy is named "RobotBase".
// The override clips of a LocomotionModelPart, its height offset and the
// set's material (on every renderer but those of particle effects) are
// applied including inactive objects: models are built under an inactive
// container, where a search of active objects would find nothing.
//
// Fails: a kit without a set, base or shape fails the generator's
// construction (InvalidOperationError); two parts of one id in a list
// make the build raise InvalidOperationError. RobotUIAnimation has no
// defeated idle (NotSupportedError).

#include "crew/RobotModelPreset.h"
#include "engine/animation/AnimatorController.h"
#include "ui/presentation/UIAnimatable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AssetDatabase;
class AnimatorOverrideController;
class CloneMap;
class Material;
class PositionConstraint;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Crew::Robots {

class RobotUIAnimation : public UI::Presentation::UIAnimatable {
public:
    using ClipRef = std::shared_ptr<const Engine::AnimatorController::Clip>;

    static constexpr const char* IdleTriggerName = "Idle";
    static constexpr const char* CelebrationTriggerName = "Celebration";
    static constexpr const char* StillIdle = "Still Idle";
    static constexpr const char* IdleClipName = "robot_default_idle";
    static constexpr const char* CelebrationClipName = "robot_default_celebration";

    Engine::Transform* _modelContainer = nullptr;
    Engine::Animator* _animator = nullptr;
    Engine::PositionConstraint* _shadowConstraint = nullptr;

    void PlayStillIdleAnimation() override;
    void PlaySteadyIdleAnimation() override;
    void PlayFreeIdleAnimation() override;
    void PlaySmallCelebrationAnimation(bool resetAnimationIfAlreadyPlaying) override;
    void PlayBigCelebrationAnimation() override;
    void PlayDefeatedIdleAnimation() override;
    void SetSpeed(float speed) override;
    bool hasCelebration() const override { return true; }

    Engine::Transform* modelContainer() const { return _modelContainer; }
    Engine::PositionConstraint* shadowConstraint() const { return _shadowConstraint; }
    void SetIdleOverride(ClipRef clip);
    void SetCelebrationOverride(ClipRef clip);
    Engine::AnimatorOverrideController* overrideController() const { return _overrideAnimationController.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RobotUIAnimation>& t);

private:
    void Fire(const char* trigger);
    void SetOverride(const char* slot, ClipRef clip);

    std::shared_ptr<Engine::AnimatorOverrideController> _overrideAnimationController;
};

// A part of the kit: its id is its object's name.
class ModelPart : public Engine::Behaviour {
public:
    const std::string& id() const;
    Engine::SceneObject* asset() const { return sceneObject(); }

    static void Reflect(Engine::TypeBuilder<ModelPart>& t);
};

class LocomotionModelPart : public ModelPart {
public:
    RobotUIAnimation::ClipRef _idleAnimationClip;
    RobotUIAnimation::ClipRef _celebrationAnimationClip;
    float _heightOffset = 0.0f;

    static void Reflect(Engine::TypeBuilder<LocomotionModelPart>& t);
};

class AbstractModelSpawnPoint : public ModelPart {
public:
    int _previewIndex = 0;
    virtual std::vector<ModelPart*> choices() const = 0;

    static void Reflect(Engine::TypeBuilder<AbstractModelSpawnPoint>& t);
};

class ModelSpawner : public AbstractModelSpawnPoint {
public:
    std::vector<ModelPart*> _templates;
    std::vector<ModelPart*> choices() const override { return _templates; }

    static void Reflect(Engine::TypeBuilder<ModelSpawner>& t);
};

// Part templates shared between spawners.
class ModelTemplateCollection {
public:
    std::vector<ModelPart*> templates;

    static void Reflect(Engine::TypeBuilder<ModelTemplateCollection>& t);
};

class ModelCollectionSpawner : public AbstractModelSpawnPoint {
public:
    const ModelTemplateCollection* _modelTemplateCollection = nullptr;
    std::vector<ModelPart*> choices() const override;

    static void Reflect(Engine::TypeBuilder<ModelCollectionSpawner>& t);
};

class ModelShape : public ModelPart {
public:
    Engine::Transform* _locomotion = nullptr;
    std::vector<AbstractModelSpawnPoint*> _spawners;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ModelShape>& t);
};

class ModelBase : public ModelPart {
public:
    ModelShape* _shape = nullptr;
    Engine::Transform* _animationRoot = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ModelBase>& t);
};

// A set: its id is the asset's name.
class RobotModelData {
public:
    std::shared_ptr<Engine::Material> material;
    std::vector<ModelBase*> bases;

    const std::string& id() const { return _id; }
    void setName(std::string value) { _id = std::move(value); }

    static void Reflect(Engine::TypeBuilder<RobotModelData>& t);

private:
    std::string _id;
};

class RobotModelDataSet {
public:
    static constexpr const char* SetsFolder = "Crew/RobotModels/Sets";

    RobotUIAnimation* _rootTemplate = nullptr;
    std::vector<RobotModelData*> _allEntries;

    // The entry of that id; null when none has it, InvalidOperationError
    // when two have it.
    RobotModelData* operator[](const std::string& id) const;
    // Names every set asset under SetsFolder after its file: the names are the sets' ids.
    static void NameSets(Engine::AssetDatabase& database);

    static void Reflect(Engine::TypeBuilder<RobotModelDataSet>& t);
};

class RobotModelGenerator {
public:
    static constexpr const char* RobotBaseName = "RobotBase";

    explicit RobotModelGenerator(const RobotModelDataSet* data);

    bool IsValid(const RobotModelPreset& preset) const;
    RobotUIAnimation* Instantiate(const RobotModelPreset& preset, Engine::Transform* parent) const;
    const RobotModelPreset& defaultPreset() const { return _defaultPreset; }

private:
    const RobotModelDataSet* _data;
    RobotModelPreset _defaultPreset;
    std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Crew::Robots
