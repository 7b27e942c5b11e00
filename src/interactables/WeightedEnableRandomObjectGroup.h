#pragma once
// Shows a weighted random choice of groups of child objects: Randomize
// hides every object of every group, draws between _minimumGroups and
// _maximumGroups distinct groups by weight and shows the chosen groups'
// objects of the quality asked for (objects always, highQualityObjects
// only with high quality). Chunks and art blocks call it on each use.
// Reuse allocates nothing.

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

struct WeightedObjectGroup {
    float weight_ = 1.0f;
    std::vector<Engine::SceneObject*> objects;
    std::vector<Engine::SceneObject*> highQualityObjects;

    float weight() const { return weight_; }

    static void Reflect(Engine::TypeBuilder<WeightedObjectGroup>& t);
};

class WeightedEnableRandomObjectGroup : public Engine::Behaviour {
public:
    WeightedEnableRandomObjectGroup() = default;
    WeightedEnableRandomObjectGroup(const WeightedEnableRandomObjectGroup& other);

    virtual void Randomize(bool highQuality);

    std::vector<WeightedObjectGroup> _groups;
    int _minimumGroups = 1;
    int _maximumGroups = 1;

    static void Reflect(Engine::TypeBuilder<WeightedEnableRandomObjectGroup>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::vector<WeightedObjectGroup*> _candidates;
    std::vector<WeightedObjectGroup*> _chosen;
};

} // namespace Vellgate::Interactables
