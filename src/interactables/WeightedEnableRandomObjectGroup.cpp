#include "interactables/WeightedEnableRandomObjectGroup.h"

#include "core/util/WeightedRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Interactables {

void WeightedObjectGroup::Reflect(Engine::TypeBuilder<WeightedObjectGroup>& t) {
    t.Name("WeightedObjectGroup")
        .Field("weight", &WeightedObjectGroup::weight_)
        .Field("objects", &WeightedObjectGroup::objects)
        .Field("highQualityObjects", &WeightedObjectGroup::highQualityObjects);
}

WeightedEnableRandomObjectGroup::WeightedEnableRandomObjectGroup(const WeightedEnableRandomObjectGroup& other)
    : Engine::Behaviour(other), _groups(other._groups), _minimumGroups(other._minimumGroups),
      _maximumGroups(other._maximumGroups) {}

void WeightedEnableRandomObjectGroup::OnCloned(const Engine::CloneMap& map) {
    for (auto& group : _groups) {
        for (auto*& object : group.objects)
            object = map.Map(object);
        for (auto*& object : group.highQualityObjects)
            object = map.Map(object);
    }
}

void WeightedEnableRandomObjectGroup::Randomize(bool highQuality) {
    _candidates.clear();
    for (auto& group : _groups) {
        for (auto* object : group.objects)
            if (object) object->SetActive(false);
        for (auto* object : group.highQualityObjects)
            if (object) object->SetActive(false);
        _candidates.push_back(&group);
    }
    Core::Util::WeightedRandom::GetRandomItems(_candidates, _chosen, _minimumGroups, _maximumGroups);
    for (auto* group : _chosen) {
        for (auto* object : group->objects)
            if (object) object->SetActive(true);
        if (highQuality)
            for (auto* object : group->highQualityObjects)
                if (object) object->SetActive(true);
    }
}

void WeightedEnableRandomObjectGroup::Reflect(Engine::TypeBuilder<WeightedEnableRandomObjectGroup>& t) {
    t.Name("WeightedEnableRandomObjectGroup")
        .Base<Engine::Behaviour>()
        .Field("_groups", &WeightedEnableRandomObjectGroup::_groups)
        .Field("_minimumGroups", &WeightedEnableRandomObjectGroup::_minimumGroups)
        .Field("_maximumGroups", &WeightedEnableRandomObjectGroup::_maximumGroups);
}

} // namespace Vellgate::Interactables
