#pragma once
// The reward slider of the mission details popup: one reward box per
// reward of the mission along the bar, revealed up to the mission room's
// visible reward count (the last always), and the power box riding on the
// fill. UpdatePowerLevel shows the power and locks box k of n while the fill
// is below (k + 1) / n, unlocking it once the fill passes its place (the
// last only at a full bar). UpdateSliders (every frame and after SetAmount)
// writes the fill into the bar and moves the power box to
// clamp(W × fill, margin, W − margin). Box i of n sits at
// clamp(X − W + W / n × (i + 1), X − W + margin, −margin) at the bar's
// height, X being the bar's right end in the boxes' container (which shares
// the bar's parent; a container at that end puts the last box there).

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionAssignment;
}
namespace Vellgate::UI::Core {
class UISlider;
}

namespace Vellgate::UI::Menu::Missions {

class IMissionDetailsServices;
class MissionPowerBox;
class MissionRewardBox;

class MissionRewardSlider : public Engine::Behaviour {
public:
    MissionRewardSlider() = default;
    MissionRewardSlider(const MissionRewardSlider& other)
        : Engine::Behaviour(other), _slider(other._slider), _fillAmount(other._fillAmount),
          _sliderRect(other._sliderRect), _rewardBox(other._rewardBox), _rewardContainer(other._rewardContainer),
          _powerBox(other._powerBox), _sliderMargin(other._sliderMargin) {}

    // Designer data.
    Core::UISlider* _slider = nullptr;
    float _fillAmount = 0.5f;
    Engine::RectTransform* _sliderRect = nullptr;
    MissionRewardBox* _rewardBox = nullptr;
    Engine::Transform* _rewardContainer = nullptr;
    MissionPowerBox* _powerBox = nullptr;
    float _sliderMargin = 8.0f;

    // The revealed reward count is asked of services (all revealed without).
    void SetServices(IMissionDetailsServices* services) { _services = services; }
    void SetRewards(const Hideout::Missions::MissionAssignment& assignment);
    void UpdatePowerLevel(float power);
    void SetAmount(float fill);
    void UpdateSliders();
    float currentFillAmount() const { return _fillAmount; }
    const std::vector<MissionRewardBox*>& activeRewardBoxes() const { return _activeRewardBoxes; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionRewardSlider>& t);

protected:
    void Update() override { UpdateSliders(); }

private:
    std::vector<MissionRewardBox*> _activeRewardBoxes;
    IMissionDetailsServices* _services = nullptr;
};

} // namespace Vellgate::UI::Menu::Missions
