#pragma once
// Shows a weighted random choice of groups of a chunk's objects: Randomize
// picks between _minGroupsToEnable and _maxGroupsToEnable distinct groups
// by weight and shows exactly the objects that some chosen group lists for
// the quality asked for (its low-quality list at low quality when the
// group is _differentInLowQuality); every other object any group names is
// hidden. Chunks call it each time they are initialised.
//
// Each weight passes through the weight-adjustment service (from the
// provider InitializeType was given; designed weights without one) under
// _domains and the group's name before every choice, so a weight
// multiplied by 0 drops the group from the next choice on. The draws use
// the shared generator (HRandom). The selector and the element set are
// built once, on the first Randomize; reuse allocates nothing.
//
// Fails: bounds below 0, or a maximum below the minimum, throw
// ArgumentOutOfRangeError("minCount") or ("maxCount").

#include "core/util/IWeightedItem.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "interactables/WeightedItemSelector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class IWeightAdjustmentService;
}

namespace Vellgate::Interactables {

class WeightedEnableRandomObjectGroup : public Engine::Behaviour {
public:
    class WeightedGroup : public Core::Util::IWeightedItem {
    public:
        const std::string& name() const override { return _name; }
        float weight() const override { return _weight; }
        // The objects shown for this quality.
        const std::vector<Engine::SceneObject*>& ElementsFor(bool highQuality) const {
            return highQuality || !_differentInLowQuality ? _groupElements : _lowQualityGroupElements;
        }

        std::string _name = "New Group";
        bool _groupActive = true;
        float _weight = 1.0f;
        std::vector<Engine::SceneObject*> _groupElements;
        bool _differentInLowQuality = false;
        std::vector<Engine::SceneObject*> _lowQualityGroupElements;

        static void Reflect(Engine::TypeBuilder<WeightedGroup>& t);
    };

    WeightedEnableRandomObjectGroup() = default;
    WeightedEnableRandomObjectGroup(const WeightedEnableRandomObjectGroup& other);

    virtual void Randomize(bool highQuality);
    void Initialize();
    void ResetActive();
    void SetElementsActiveBasedOnGroups(bool highQuality);
    // Design-time: shows the groups as currently flagged at the preview quality.
    void RefreshGroupObjects();

    const std::vector<WeightedGroup*>& selectedGroups() const { return _selectedGroups; }

    std::vector<std::string> _domains;
    bool _highQualityPreview = true;
    std::vector<WeightedGroup> _groupsToPickFrom;
    int _minGroupsToEnable = 0;
    int _maxGroupsToEnable = 1;

    static void InitializeType(Engine::Provider<Economy::IWeightAdjustmentService> provider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<WeightedEnableRandomObjectGroup>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool _initialized = false;
    std::optional<WeightedItemSelector<WeightedGroup>> _groupSelector;
    std::shared_ptr<Economy::IWeightAdjustmentService> _weightAdjustmentService;
    Engine::OrderedSet<Engine::SceneObject*> _allGroupElements;
    std::vector<WeightedGroup*> _selectedGroups;
};

} // namespace Vellgate::Interactables
