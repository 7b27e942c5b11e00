#pragma once
// One reward of the daily goals' row: its icon and amount (bonus applied,
// in the modified colour when a bonus changed it) over a box that is
// locked until its goal reward is earned. A lock change tweens v from 0 to
// 1 over _lockStateChangeAnimationDuration (at once when immediate): the
// fill and texture colours move between their locked and unlocked values
// and the corner icon shrinks to nothing at v = 0.5, switching on when
// unlocking (off when locking), and grows back.

#include "economy/Loot.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>

namespace Engine {
class CloneMap;
class Image;
class Label;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Views::Dailies {

class DailyGoalsRewardBox : public Engine::Behaviour {
public:
    DailyGoalsRewardBox() = default;
    DailyGoalsRewardBox(const DailyGoalsRewardBox& other);

    Engine::Image* _fill = nullptr;
    Engine::Image* _texture = nullptr;
    Engine::Image* _cornerIcon = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::Image* _rewardIcon = nullptr;
    float _lockStateChangeAnimationDuration = 0.2f;
    Engine::Color _normalAmountColor = Engine::Color::White;
    Engine::Color _modifiedAmountColor = Engine::Color::White;
    Engine::Color _unlockedFillColor = Engine::Color::White;
    Engine::Color _lockedFillColor = Engine::Color::White;
    Engine::Color _unlockedTextureColor = Engine::Color::White;
    Engine::Color _lockedTextureColor = Engine::Color::White;
    float _unlockedTextureAlpha = 1.0f;
    float _lockedTextureAlpha = 1.0f;

    void Init(const Economy::Loot& loot);
    void UpdateAmount();
    void SetLocked(bool immediate);
    void SetUnlocked(bool immediate);
    void AnimateLockChange(bool toUnlocked, bool immediate);

    bool locked() const { return _locked; }
    const std::optional<Economy::Loot>& loot() const { return _loot; }
    // The running lock animation, if any.
    const std::shared_ptr<Engine::Tween>& lockAnimation() const { return _animation; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGoalsRewardBox>& t);

protected:
    void OnDestroy() override;

private:
    void Apply(float v, bool toUnlocked);

    std::optional<Economy::Loot> _loot;
    bool _locked = false;
    bool _cornerSwitched = false;
    std::shared_ptr<Engine::Tween> _animation;
};

} // namespace Vellgate::LiveOps::Views::Dailies
