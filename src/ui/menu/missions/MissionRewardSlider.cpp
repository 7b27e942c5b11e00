/*
 * Lays out one reward box per reward along a bar and keeps the bar, the power box and the lock
 * states in step with a fill amount. SetRewards rebuilds the boxes, SetAmount stores the fill and
 * moves the bar and the power box, and UpdatePowerLevel shows the power and locks or unlocks the
 * boxes by the stored fill. A new fill therefore has to be set before UpdatePowerLevel for the
 * locks to follow it.
 */
#include "ui/menu/missions/MissionRewardSlider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "hideout/missions/MissionAssignment.h"
#include "ui/core/UISlider.h"
#include "ui/core/ViewFonts.h"
#include "ui/menu/missions/IMissionDetailsServices.h"
#include "ui/menu/missions/MissionPowerBox.h"
#include "ui/menu/missions/MissionRewardBox.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Menu::Missions {

void MissionRewardSlider::SetRewards(const Hideout::Missions::MissionAssignment& assignment) {
    for (auto it = _activeRewardBoxes.rbegin(); it != _activeRewardBoxes.rend(); ++it)
        Engine::Object::Destroy((*it)->sceneObject());
    // Emptied before the early return, so a mission without rewards leaves no pointers to
    // destroyed boxes.
    _activeRewardBoxes.clear();
    const auto& rewards = assignment.mission().reward();
    const int n = static_cast<int>(rewards.size());
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (n == 0 || !_rewardBox || !scenes) return;
    const float w = _sliderRect ? _sliderRect->rect().width : 0.0f;
    // The bar's right end and its height in the boxes' container (which
    // shares the bar's parent).
    Engine::Vector3 world(0.0f);
    if (_sliderRect) {
        world = _sliderRect->localPosition();
        world.x += _sliderRect->rect().xMax();
        if (_rewardContainer) world -= _rewardContainer->localPosition();
    }
    const int visible = _services ? _services->visibleRewardCount() : n;
    for (int i = 0; i < n; ++i) {
        const float lo = world.x - w + _sliderMargin;
        const float hi = -_sliderMargin;
        // Each box sits at the right end of its share of the bar. With w 400, four rewards, margin
        // 10 and world.x 0, the places are −300, −200, −100 and 0, the last held back to −10. The
        // min and max keep the limits in order on a very narrow bar, as std::clamp requires.
        const float x = std::clamp(world.x - w + w / static_cast<float>(n) * static_cast<float>(i + 1),
                                   std::min(lo, hi), std::max(lo, hi));
        MissionRewardBox* box = scenes->Instantiate(*_rewardBox, _rewardContainer);
        Core::ViewFonts::Share(*sceneObject(), *box->sceneObject());
        box->sceneObject()->SetActive(true);
        // Placed before SetMissionLoot, which reads the box's position to keep the tooltip on
        // screen.
        box->transform()->setLocalPosition(Engine::Vector3(x, world.y, 0.0f));
        box->SetMissionLoot(rewards[static_cast<std::size_t>(i)]);
        _activeRewardBoxes.push_back(box);
        box->SetVisible(i < visible);
    }
    // The last reward is shown whatever the count: with five rewards and two visible, boxes 0, 1
    // and 4 show their pictures.
    _activeRewardBoxes.back()->SetVisible(true);
}

void MissionRewardSlider::UpdatePowerLevel(float power) {
    if (_powerBox) _powerBox->SetPowerLevel(static_cast<int>(std::floor(power)));
    const int n = static_cast<int>(_activeRewardBoxes.size());
    for (int k = 0; k < n; ++k) {
        MissionRewardBox* box = _activeRewardBoxes[static_cast<std::size_t>(k)];
        // Box k opens once the fill reaches (k + 1) / n: with four boxes a fill of 0.5 opens the
        // first two. The power passed in plays no part here.
        const bool shouldLock = _fillAmount < static_cast<float>(k + 1) / static_cast<float>(n);
        if (shouldLock) box->SetLocked(false);
        else box->SetUnlocked(false);
    }
}

void MissionRewardSlider::SetAmount(float fill) {
    _fillAmount = fill;
    UpdateSliders();
}

void MissionRewardSlider::UpdateSliders() {
    if (_slider) _slider->setValue(_fillAmount);
    const float w = _sliderRect ? _sliderRect->rect().width : 0.0f;
    // With w 400 and margin 20, fills of 0, 0.5 and 1 give 20, 200 and 380. The inner max keeps
    // the range valid when the bar is narrower than two margins.
    const float x = std::clamp(w * _fillAmount, _sliderMargin, std::max(_sliderMargin, w - _sliderMargin));
    if (_powerBox) _powerBox->UpdatePosition(Engine::Vector2(x, 0.0f), _fillAmount);
}

void MissionRewardSlider::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _slider = map.Map(_slider);
    _sliderRect = map.Map(_sliderRect);
    _rewardBox = map.Map(_rewardBox);
    _rewardContainer = map.Map(_rewardContainer);
    _powerBox = map.Map(_powerBox);
}

void MissionRewardSlider::Reflect(Engine::TypeBuilder<MissionRewardSlider>& t) {
    t.Name("MissionRewardSlider")
        .Base<Engine::Behaviour>()
        .Field("_slider", &MissionRewardSlider::_slider)
        .Field("_fillAmount", &MissionRewardSlider::_fillAmount)
        .Field("_sliderRect", &MissionRewardSlider::_sliderRect)
        .Field("_rewardBox", &MissionRewardSlider::_rewardBox)
        .Field("_rewardContainer", &MissionRewardSlider::_rewardContainer)
        .Field("_powerBox", &MissionRewardSlider::_powerBox)
        .Field("_sliderMargin", &MissionRewardSlider::_sliderMargin);
}

} // namespace Vellgate::UI::Menu::Missions
