/*
 * Assembles a robot model from kit templates and drives its menu animations. The generator picks
 * the preset or its default, clones the root template, puts a clone of the base into the root's
 * container, then fills the spawners of that clone with gadgets. Each clone hook points a part's
 * references at the clone's own objects, and the assembly relies on this when it goes from the
 * base to its shape, locomotion and spawners. The sets must have their names before the generator
 * is constructed, because the default preset copies the id of the first one.
 */
#include "crew/robots/RobotModel.h"

#include "core/logging/Log.h"
#include "core/util/AssetFolder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::Crew::Robots {

namespace {
// Searches the whole list even after a match, since a second part of the same id must raise an
// error instead of being hidden by list order. Null entries are skipped, and no match gives null.
template <class T>
T* SingleOfId(const std::vector<T*>& parts, const std::string& id, const char* list) {
    T* found = nullptr;
    for (T* part : parts) {
        if (!part || part->id() != id) continue;
        if (found) throw Engine::InvalidOperationError(std::string("Two parts of id '") + id + "' in " + list);
        found = part;
    }
    return found;
}
// Stops at the first match, so validation of bases and gadgets does not throw on a duplicate id;
// the build does, through SingleOfId.
template <class T>
T* FirstOfId(const std::vector<T*>& parts, const std::string& id) {
    for (T* part : parts)
        if (part && part->id() == id) return part;
    return nullptr;
}
} // namespace

// Without an animator the request is dropped silently.
void RobotUIAnimation::Fire(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}
void RobotUIAnimation::PlayStillIdleAnimation() { Fire(StillIdle); }
void RobotUIAnimation::PlaySteadyIdleAnimation() { Fire(IdleTriggerName); }
void RobotUIAnimation::PlayFreeIdleAnimation() { Fire(IdleTriggerName); }
// Small and big celebrations share one trigger, and the reset argument has no effect.
void RobotUIAnimation::PlaySmallCelebrationAnimation(bool) { Fire(CelebrationTriggerName); }
void RobotUIAnimation::PlayBigCelebrationAnimation() { Fire(CelebrationTriggerName); }
void RobotUIAnimation::PlayDefeatedIdleAnimation() {
    throw Engine::NotSupportedError("Robots have no defeated animation");
}
void RobotUIAnimation::SetSpeed(float speed) {
    if (_animator) _animator->setSpeed(speed);
}

void RobotUIAnimation::SetOverride(const char* slot, ClipRef clip) {
    if (!_animator) return;
    // The override controller is made once, around the controller the animator has at that moment,
    // and then reused, so setting the celebration clip keeps the idle clip set before it.
    if (!_overrideAnimationController) {
        _overrideAnimationController =
            std::make_shared<Engine::AnimatorOverrideController>(_animator->runtimeAnimatorController());
        _animator->setOverrideController(_overrideAnimationController);
    }
    // No clip: the slot plays the controller's own default clip again.
    _overrideAnimationController->SetClip(slot, std::move(clip));
}
void RobotUIAnimation::SetIdleOverride(ClipRef clip) { SetOverride(IdleClipName, std::move(clip)); }
void RobotUIAnimation::SetCelebrationOverride(ClipRef clip) { SetOverride(CelebrationClipName, std::move(clip)); }

void RobotUIAnimation::OnCloned(const Engine::CloneMap& map) {
    UIAnimatable::OnCloned(map);
    _modelContainer = map.Map(_modelContainer);
    _animator = map.Map(_animator);
    _shadowConstraint = map.Map(_shadowConstraint);
    // The clone builds its own controller at its first override; with a shared one, a clip set on
    // the clone would also change the original.
    _overrideAnimationController.reset();
}

void RobotUIAnimation::Reflect(Engine::TypeBuilder<RobotUIAnimation>& t) {
    t.Name("RobotUIAnimation")
        .Base<UI::Presentation::UIAnimatable>()
        .Field("_modelContainer", &RobotUIAnimation::_modelContainer)
        .Field("_animator", &RobotUIAnimation::_animator)
        .Field("_shadowConstraint", &RobotUIAnimation::_shadowConstraint);
}

// Read from the object on each call, so renaming an object changes the id by which presets find
// it.
const std::string& ModelPart::id() const { return sceneObject()->name(); }

void ModelPart::Reflect(Engine::TypeBuilder<ModelPart>& t) { t.Name("ModelPart").Base<Engine::Behaviour>(); }

void LocomotionModelPart::Reflect(Engine::TypeBuilder<LocomotionModelPart>& t) {
    t.Name("LocomotionModelPart")
        .Base<ModelPart>()
        .Field("_idleAnimationClip", &LocomotionModelPart::_idleAnimationClip)
        .Field("_celebrationAnimationClip", &LocomotionModelPart::_celebrationAnimationClip)
        .Field("_heightOffset", &LocomotionModelPart::_heightOffset);
}

void AbstractModelSpawnPoint::Reflect(Engine::TypeBuilder<AbstractModelSpawnPoint>& t) {
    t.Name("AbstractModelSpawnPoint").Base<ModelPart>().Field("_previewIndex", &AbstractModelSpawnPoint::_previewIndex);
}

void ModelSpawner::Reflect(Engine::TypeBuilder<ModelSpawner>& t) {
    t.Name("ModelSpawner").Base<AbstractModelSpawnPoint>().Field("_templates", &ModelSpawner::_templates);
}

void ModelTemplateCollection::Reflect(Engine::TypeBuilder<ModelTemplateCollection>& t) {
    t.Name("ModelTemplateCollection").Field("templates", &ModelTemplateCollection::templates);
}

// A spawner with no collection offers no choices, so no gadget id can be valid for it.
std::vector<ModelPart*> ModelCollectionSpawner::choices() const {
    return _modelTemplateCollection ? _modelTemplateCollection->templates : std::vector<ModelPart*>{};
}

void ModelCollectionSpawner::Reflect(Engine::TypeBuilder<ModelCollectionSpawner>& t) {
    t.Name("ModelCollectionSpawner")
        .Base<AbstractModelSpawnPoint>()
        .Field("_modelTemplateCollection", &ModelCollectionSpawner::_modelTemplateCollection);
}

void ModelShape::OnCloned(const Engine::CloneMap& map) {
    ModelPart::OnCloned(map);
    _locomotion = map.Map(_locomotion);
    // Taken by reference so that the pointers in the list itself are replaced; the order stays,
    // which matters because gadget ids are matched to spawners by index.
    for (auto*& spawner : _spawners)
        spawner = map.Map(spawner);
}

void ModelShape::Reflect(Engine::TypeBuilder<ModelShape>& t) {
    t.Name("ModelShape")
        .Base<ModelPart>()
        .Field("_locomotion", &ModelShape::_locomotion)
        .Field("_spawners", &ModelShape::_spawners);
}

void ModelBase::OnCloned(const Engine::CloneMap& map) {
    ModelPart::OnCloned(map);
    // The build reaches the shape through the cloned base, so without this step it would move and
    // fill parts of the template.
    _shape = map.Map(_shape);
    _animationRoot = map.Map(_animationRoot);
}

void ModelBase::Reflect(Engine::TypeBuilder<ModelBase>& t) {
    t.Name("ModelBase")
        .Base<ModelPart>()
        .Field("_shape", &ModelBase::_shape)
        .Field("_animationRoot", &ModelBase::_animationRoot);
}

// The id is not among the reflected fields; it has to be given through setName.
void RobotModelData::Reflect(Engine::TypeBuilder<RobotModelData>& t) {
    t.Name("RobotModelData").Field("material", &RobotModelData::material).Field("bases", &RobotModelData::bases);
}

RobotModelData* RobotModelDataSet::operator[](const std::string& id) const {
    return SingleOfId(_allEntries, id, "the robot model sets");
}

void RobotModelDataSet::NameSets(Engine::AssetDatabase& database) {
    // A file with the stem "Scout" is loaded from "Crew/RobotModels/Sets/Scout" and gets the id
    // "Scout".
    for (const std::string& stem : Core::Util::AssetStemsIn(database, SetsFolder))
        database.Load<RobotModelData>(std::string(SetsFolder) + "/" + stem)->setName(stem);
}

void RobotModelDataSet::Reflect(Engine::TypeBuilder<RobotModelDataSet>& t) {
    t.Name("RobotModelDataSet")
        .Field("_rootTemplate", &RobotModelDataSet::_rootTemplate)
        .Field("_allEntries", &RobotModelDataSet::_allEntries);
}

RobotModelGenerator::RobotModelGenerator(const RobotModelDataSet* data)
    : _data(data), _log(Core::Logging::Log::Create("RobotModelGenerator")) {
    // Each step passes null on, so missing data, an empty set list, a set without bases and a base
    // without a shape all end in the one check below. The data is kept as a raw pointer and must
    // outlive the generator.
    const RobotModelData* set = _data && !_data->_allEntries.empty() ? _data->_allEntries.front() : nullptr;
    const ModelBase* base = set && !set->bases.empty() ? set->bases.front() : nullptr;
    const ModelShape* shape = base ? base->_shape : nullptr;
    if (!shape) throw Engine::InvalidOperationError("The robot model kit needs a set with a base and its shape");
    _defaultPreset.set = set->id();
    _defaultPreset.baseId = base->id();
    _defaultPreset.shapeId = shape->id();
    for (const AbstractModelSpawnPoint* spawner : shape->_spawners) {
        const std::vector<ModelPart*> choices = spawner ? spawner->choices() : std::vector<ModelPart*>{};
        // A spawner without a usable first choice still adds an entry, so that the ids stay
        // aligned with the spawners.
        _defaultPreset.gadgetIds.push_back(choices.empty() || !choices.front() ? std::string() : choices.front()->id());
    }
}

bool RobotModelGenerator::IsValid(const RobotModelPreset& preset) const {
    const RobotModelData* set = (*_data)[preset.set];
    if (!set) return false;
    const ModelBase* base = FirstOfId(set->bases, preset.baseId);
    if (!base || !base->_shape) return false;
    const ModelShape& shape = *base->_shape;
    // Ids and spawners are paired by position, so the counts must agree: two gadget ids for a
    // shape with three spawners make the preset invalid.
    if (shape._spawners.size() != preset.gadgetIds.size()) return false;
    for (std::size_t i = 0; i < shape._spawners.size(); ++i)
        if (!shape._spawners[i] || !FirstOfId(shape._spawners[i]->choices(), preset.gadgetIds[i])) return false;
    return true;
}

RobotUIAnimation* RobotModelGenerator::Instantiate(const RobotModelPreset& preset, Engine::Transform* parent) const {
    const bool valid = IsValid(preset);
    if (!valid) _log->Error(Engine::Format("Robot preset '{0}' was invalid, using default preset!", preset.ToString()));
    // Only a reference is taken, to the caller's preset or to the stored default. The set lookup
    // below can be dereferenced because IsValid has found the set in the first case and the
    // constructor in the second.
    const RobotModelPreset& used = valid ? preset : _defaultPreset;
    const RobotModelData& set = *(*_data)[used.set];
    const ModelBase& baseTemplate = *SingleOfId(set.bases, used.baseId, "the set's bases");
    Engine::SceneManager& scenes = *Engine::SceneManager::active();

    RobotUIAnimation* root = scenes.Instantiate(*_data->_rootTemplate, parent);
    ModelBase* base = scenes.Instantiate(baseTemplate, root->modelContainer());
    // The name is also the part's id, so this changes the id of the copy alone; the template keeps
    // the one that presets refer to.
    base->sceneObject()->setName(RobotBaseName);
    ModelShape* shape = base->_shape;
    Engine::Transform* locomotion = shape ? shape->_locomotion : nullptr;
    // Hangs the locomotion part under the base's animation root; a base without such a root leaves
    // it where the shape has it.
    if (locomotion && base->_animationRoot) locomotion->SetParent(base->_animationRoot, true);
    if (shape)
        for (std::size_t i = 0; i < shape->_spawners.size(); ++i) {
            AbstractModelSpawnPoint* spawner = shape->_spawners[i];
            // The gadget comes from the template list but is placed under the cloned spawner's
            // transform, so the kit itself stays unchanged.
            if (ModelPart* gadget = SingleOfId(spawner->choices(), used.gadgetIds[i], "a spawner's choices"))
                scenes.Instantiate(*gadget->asset(), spawner->transform());
        }
    if (Engine::PositionConstraint* shadow = root->shadowConstraint()) {
        if (locomotion) shadow->AddSource({locomotion, 0.0f});
        // The shadow object is switched off in either case, with or without a locomotion part to
        // add as a source.
        shadow->sceneObject()->SetActive(false);
    }
    if (locomotion)
        if (auto* part = locomotion->sceneObject()->GetComponentInChildren<LocomotionModelPart>(true)) {
            // A part without a clip passes null, which leaves the root controller's default clip
            // in that slot.
            root->SetIdleOverride(part->_idleAnimationClip);
            root->SetCelebrationOverride(part->_celebrationAnimationClip);
            Engine::Vector3 position = base->transform()->localPosition();
            // Added to the height the base already has, and it moves the whole model: a base at
            // 0.5 with an offset of 0.25 ends at 0.75.
            position.y += part->_heightOffset;
            base->transform()->setLocalPosition(position);
        }
    std::vector<Engine::MeshRenderer*> renderers;
    // Collected only after the gadgets are in place, so that their renderers get the set's
    // material too.
    base->sceneObject()->GetComponentsInChildren(renderers, true);
    for (Engine::MeshRenderer* renderer : renderers)
        if (!renderer->sceneObject()->GetComponent<Engine::ParticleSystem>()) renderer->setSharedMaterial(set.material);
    return root;
}

} // namespace Vellgate::Crew::Robots
