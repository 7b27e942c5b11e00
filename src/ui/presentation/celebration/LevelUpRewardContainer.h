#pragma once
// A carousel of four level reward boxes in the roles unlocked, current,
// locked and joker (waiting outside on the right).
//
// Each activation scales every box root to 0 and, after 1 s, back to 1
// over 0.4 s along _boxAnimationCurve. DoStart(colour) gives each box its
// own copy of _overlayMaterial, tints all but the current box with the
// colour and places the boxes at their role positions. ShowNextReward
// slides every box one place to the left over the boxes' duration (the
// unlocked one out, the current one done, the joker in as locked); when
// the joker arrives the roles turn by one (the leaving box becomes the
// hidden joker), the new current box is untinted and unlocked and every
// box snaps to its place. The returned tween completes with the joker's
// move.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Material;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Presentation {

class LevelUpRewardBox;

class LevelUpRewardContainer : public Engine::Behaviour {
public:
    static constexpr float ScaleInDelay = 1.0f;
    static constexpr float ScaleInDuration = 0.4f;

    LevelUpRewardContainer() = default;
    // A copy (an instantiated template) takes the designer data only.
    LevelUpRewardContainer(const LevelUpRewardContainer& other);

    // Designer data.
    LevelUpRewardBox* _unlockedRewardBox = nullptr;
    LevelUpRewardBox* _currentRewardBox = nullptr;
    LevelUpRewardBox* _lockedRewardBox = nullptr;
    LevelUpRewardBox* _jokerRewardBox = nullptr;
    Engine::Transform* _unlockedPosition = nullptr;
    Engine::Transform* _currentPosition = nullptr;
    Engine::Transform* _lockedPosition = nullptr;
    Engine::Transform* _leftOutside = nullptr;
    Engine::Transform* _rightOutside = nullptr;
    std::shared_ptr<Engine::Material> _overlayMaterial;
    std::vector<Engine::Transform*> _allBoxes;
    Engine::AnimationCurve _boxAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::string _rewardSlideAudioDefinition;

    LevelUpRewardBox* unlockedRewardBox() const { return _unlockedRewardBox; }
    LevelUpRewardBox* currentRewardBox() const { return _currentRewardBox; }
    LevelUpRewardBox* lockedRewardBox() const { return _lockedRewardBox; }
    LevelUpRewardBox* jokerRewardBox() const { return _jokerRewardBox; }

    void DoStart(Engine::Color overlayColor);
    std::shared_ptr<Engine::Tween> ShowNextReward();

    void OnEnable() override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LevelUpRewardContainer>& t);

private:
    void RotateRoles();
    void PlaceAtRoles();

    std::shared_ptr<Core::IUISound> _rewardSlideAudioInstance;
    Engine::Color _overlayColor = Engine::Color::White;
};

} // namespace Vellgate::UI::Presentation
