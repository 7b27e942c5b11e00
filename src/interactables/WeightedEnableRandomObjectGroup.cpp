/*
 * Turns one weighted draw into active flags on the groups, then derives every object's visibility
 * from those flags. Initialize builds the selector and the set of all objects that the groups
 * name; Randomize clears the flags, draws, sets the flags of the drawn groups and applies them.
 * The selector and _selectedGroups hold raw pointers into _groupsToPickFrom, so that vector must
 * not grow, shrink or be replaced without another Initialize before the next draw.
 */
#include "interactables/WeightedEnableRandomObjectGroup.h"

#include "economy/records/IWeightAdjustmentService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Vellgate::Interactables {

namespace {

// Class-wide, handed over by the composition root (InitializeType).
Engine::Provider<Economy::IWeightAdjustmentService>& WeightAdjustmentServiceProvider() {
    // Built on first use, so it needs no static initialisation order. Initialize reads it when it
    // builds a selector, so a provider handed over later reaches an object only through its next
    // Initialize.
    static Engine::Provider<Economy::IWeightAdjustmentService> provider;
    return provider;
}

bool Lists(const std::vector<Engine::SceneObject*>& list, const Engine::SceneObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

void WeightedEnableRandomObjectGroup::WeightedGroup::Reflect(Engine::TypeBuilder<WeightedGroup>& t) {
    t.Name("WeightedEnableRandomObjectGroup.WeightedGroup")
        .Field("_name", &WeightedGroup::_name)
        .Field("_groupActive", &WeightedGroup::_groupActive)
        .Field("_weight", &WeightedGroup::_weight)
        .Field("_groupElements", &WeightedGroup::_groupElements)
        .Field("_differentInLowQuality", &WeightedGroup::_differentInLowQuality)
        .Field("_lowQualityGroupElements", &WeightedGroup::_lowQualityGroupElements);
}

// Copies only the designer's fields. The selector, the element set and _selectedGroups would point
// at the source's groups and objects, so the copy starts uninitialised and builds its own.
WeightedEnableRandomObjectGroup::WeightedEnableRandomObjectGroup(const WeightedEnableRandomObjectGroup& other)
    : Engine::Behaviour(other), _domains(other._domains), _highQualityPreview(other._highQualityPreview),
      _groupsToPickFrom(other._groupsToPickFrom), _minGroupsToEnable(other._minGroupsToEnable),
      _maxGroupsToEnable(other._maxGroupsToEnable) {}

void WeightedEnableRandomObjectGroup::InitializeType(Engine::Provider<Economy::IWeightAdjustmentService> provider) {
    WeightAdjustmentServiceProvider() = std::move(provider);
}

void WeightedEnableRandomObjectGroup::ResetTypeForTests() { WeightAdjustmentServiceProvider() = nullptr; }

void WeightedEnableRandomObjectGroup::OnCloned(const Engine::CloneMap& map) {
    // Both lists must be mapped before Initialize runs, because the element set is filled from
    // these pointers and would otherwise hold the original's objects.
    for (WeightedGroup& group : _groupsToPickFrom) {
        for (Engine::SceneObject*& object : group._groupElements)
            object = map.Map(object);
        for (Engine::SceneObject*& object : group._lowQualityGroupElements)
            object = map.Map(object);
    }
    // Pooled copies randomize on every spawn: a copy builds its draw here,
    // when the pool makes it, rather than in the frame of its first spawn.
    Initialize();
}

void WeightedEnableRandomObjectGroup::Initialize() {
    _allGroupElements.clear();
    _groupSelector.reset();
    if (!_groupsToPickFrom.empty()) {
        // The member keeps the service alive for the selector, which stores only the raw pointer.
        // Without a provider it is null and the selector uses the designed weights.
        _weightAdjustmentService = WeightAdjustmentServiceProvider() ? WeightAdjustmentServiceProvider()() : nullptr;
        std::vector<WeightedGroup*> groups;
        groups.reserve(_groupsToPickFrom.size());
        for (WeightedGroup& group : _groupsToPickFrom)
            groups.push_back(&group);
        _groupSelector.emplace(groups, _weightAdjustmentService.get(), _domains);
        _selectedGroups.reserve(groups.size());
        for (const WeightedGroup& group : _groupsToPickFrom) {
            for (Engine::SceneObject* object : group._groupElements)
                _allGroupElements.insert(object);
            // Low-quality lists count only under this flag, matching ElementsFor. Objects in an
            // unused list are left out of the set and their active state is never touched.
            if (group._differentInLowQuality)
                for (Engine::SceneObject* object : group._lowQualityGroupElements)
                    _allGroupElements.insert(object);
        }
    }
    _initialized = true;
}

void WeightedEnableRandomObjectGroup::ResetActive() {
    // With no groups there is no selector, so Initialize runs again on each call; it is cheap then
    // and picks up groups added since.
    if (!_initialized || !_groupSelector) Initialize();
    for (WeightedGroup& group : _groupsToPickFrom)
        group._groupActive = false;
}

void WeightedEnableRandomObjectGroup::Randomize(bool highQuality) {
    ResetActive();
    if (_groupSelector) {
        // Bounds of 0 and 1 give either no group or one. Bad bounds throw here, with the flags
        // already cleared but the objects still as they were.
        _groupSelector->GetRandomItems(_minGroupsToEnable, _maxGroupsToEnable, _selectedGroups);
        for (WeightedGroup* group : _selectedGroups)
            group->_groupActive = true;
    }
    SetElementsActiveBasedOnGroups(highQuality);
}

void WeightedEnableRandomObjectGroup::SetElementsActiveBasedOnGroups(bool highQuality) {
    for (Engine::SceneObject* object : _allGroupElements) {
        if (!object || !object->alive()) continue;
        // Decided once per object over all groups, so one listed by groups A and C stays visible
        // when only A is active; applying group by group would let C hide it again.
        bool shown = false;
        for (const WeightedGroup& group : _groupsToPickFrom)
            if (group._groupActive && Lists(group.ElementsFor(highQuality), object)) {
                shown = true;
                break;
            }
        object->SetActive(shown);
    }
}

void WeightedEnableRandomObjectGroup::RefreshGroupObjects() {
    Initialize();
    // Nothing is drawn here: the flags stay as set, and since a new group starts active, its
    // objects show at once.
    SetElementsActiveBasedOnGroups(_highQualityPreview);
}

void WeightedEnableRandomObjectGroup::Reflect(Engine::TypeBuilder<WeightedEnableRandomObjectGroup>& t) {
    t.Name("WeightedEnableRandomObjectGroup")
        .Base<Engine::Behaviour>()
        .Field("_domains", &WeightedEnableRandomObjectGroup::_domains)
        .Field("_highQualityPreview", &WeightedEnableRandomObjectGroup::_highQualityPreview)
        .Field("_groupsToPickFrom", &WeightedEnableRandomObjectGroup::_groupsToPickFrom)
        .Field("_minGroupsToEnable", &WeightedEnableRandomObjectGroup::_minGroupsToEnable)
        .Field("_maxGroupsToEnable", &WeightedEnableRandomObjectGroup::_maxGroupsToEnable);
}

} // namespace Vellgate::Interactables
