/*
 * Draws one reward's icon and amount and moves its box between a locked and an unlocked look. Init
 * stores the loot and brings a new box into the locked look; SetLocked and SetUnlocked then act
 * only on a real change of _locked. They go through AnimateLockChange, which either applies the
 * end look at once or starts a tween whose steps call Apply.
 */
#include "liveops/views/dailies/DailyGoalsRewardBox.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// Linear per channel and not clamped: a channel going from 0.2 to 0.6 is 0.4 at t = 0.5.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
} // namespace

// Leaves out _loot, _locked, _cornerSwitched and _animation. A copy thus starts with _locked
// false, which makes its Init apply the locked look, and it shares no running tween with the
// original.
DailyGoalsRewardBox::DailyGoalsRewardBox(const DailyGoalsRewardBox& other)
    : Engine::Behaviour(other), _fill(other._fill), _texture(other._texture), _cornerIcon(other._cornerIcon),
      _amountLabel(other._amountLabel), _rewardIcon(other._rewardIcon),
      _lockStateChangeAnimationDuration(other._lockStateChangeAnimationDuration),
      _normalAmountColor(other._normalAmountColor), _modifiedAmountColor(other._modifiedAmountColor),
      _unlockedFillColor(other._unlockedFillColor), _lockedFillColor(other._lockedFillColor),
      _unlockedTextureColor(other._unlockedTextureColor), _lockedTextureColor(other._lockedTextureColor),
      _unlockedTextureAlpha(other._unlockedTextureAlpha), _lockedTextureAlpha(other._lockedTextureAlpha) {}

void DailyGoalsRewardBox::Init(const Economy::Loot& loot) {
    _loot = loot;
    UpdateAmount();
    if (_rewardIcon) {
        const std::string icon = loot.icon().empty() ? loot.iconBig() : loot.icon();
        _rewardIcon->setSprite(icon);
    }
    // A new box has _locked false before any look was applied, so the locked look is set here
    // without animation. SetUnlocked does nothing before this, as it returns while _locked is
    // false.
    if (!_locked) {
        AnimateLockChange(false, true);
        _locked = true;
    }
}

void DailyGoalsRewardBox::UpdateAmount() {
    if (!_amountLabel || !_loot) return;
    _amountLabel->setText(std::to_string(_loot->amount()));
    _amountLabel->setColor(_loot->isModified() ? _modifiedAmountColor : _normalAmountColor);
}

void DailyGoalsRewardBox::SetLocked(bool immediate) {
    if (_locked) return;
    AnimateLockChange(false, immediate);
    _locked = true;
}

void DailyGoalsRewardBox::SetUnlocked(bool immediate) {
    if (!_locked) return;
    // _locked changes as the animation starts, not when it ends, so locked() gives the new state
    // right after this call.
    AnimateLockChange(true, immediate);
    _locked = false;
}

void DailyGoalsRewardBox::Apply(float v, bool toUnlocked) {
    // Locking turns v round: at v = 0.25 t is 0.75, so the colours are still mostly the unlocked
    // ones.
    const float t = toUnlocked ? v : 1.0f - v;
    if (_fill) _fill->setColor(Mix(_lockedFillColor, _unlockedFillColor, t));
    if (_texture) {
        Engine::Color c = Mix(_lockedTextureColor, _unlockedTextureColor, t);
        // The alpha comes from its own two fields and replaces the one mixed from the colours.
        c.a = _lockedTextureAlpha + (_unlockedTextureAlpha - _lockedTextureAlpha) * t;
        _texture->setColor(c);
    }
    if (!_cornerIcon) return;
    // 1 - pingpong(2v, 1): full at both ends, nothing half-way.
    const float twice = 2.0f * v;
    // At v = 0.25 and v = 0.75 pingpong is 0.5, so the icon has half its size.
    const float pingpong = twice <= 1.0f ? twice : 2.0f - twice;
    _cornerIcon->transform()->setLocalScale(Engine::Vector3(1.0f - pingpong));
    // A step can jump past 0.5, so a flag and not an exact match picks the moment. An immediate
    // change, which calls Apply with v = 1 only, switches the icon here too.
    if (!_cornerSwitched && v >= 0.5f) {
        _cornerSwitched = true;
        _cornerIcon->setEnabled(toUnlocked);
    }
}

void DailyGoalsRewardBox::AnimateLockChange(bool toUnlocked, bool immediate) {
    // The old tween must stop first, or two tweens would write the same colours and scale.
    if (_animation) _animation->Kill();
    _animation.reset();
    _cornerSwitched = false;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (immediate || !tweens || _lockStateChangeAnimationDuration <= 0.0f) {
        Apply(1.0f, toUnlocked);
        return;
    }
    Engine::Handle<DailyGoalsRewardBox> self = this;
    // Puts the box at the start of the change before the tween's first step.
    Apply(0.0f, toUnlocked);
    _animation = tweens->To<float>([] { return 0.0f; },
                                   [self, toUnlocked](float v) {
                                       if (self) self->Apply(v, toUnlocked);
                                   },
                                   1.0f, _lockStateChangeAnimationDuration);
}

// Stops the tween along with the box it writes to.
void DailyGoalsRewardBox::OnDestroy() {
    if (_animation) _animation->Kill();
    _animation.reset();
    Engine::Behaviour::OnDestroy();
}

// Only the part references need mapping; colours, alphas and the duration are plain values.
void DailyGoalsRewardBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _fill = map.Map(_fill);
    _texture = map.Map(_texture);
    _cornerIcon = map.Map(_cornerIcon);
    _amountLabel = map.Map(_amountLabel);
    _rewardIcon = map.Map(_rewardIcon);
}

void DailyGoalsRewardBox::Reflect(Engine::TypeBuilder<DailyGoalsRewardBox>& t) {
    t.Name("DailyGoalsRewardBox")
        .Base<Engine::Behaviour>()
        .Field("_fill", &DailyGoalsRewardBox::_fill)
        .Field("_texture", &DailyGoalsRewardBox::_texture)
        .Field("_cornerIcon", &DailyGoalsRewardBox::_cornerIcon)
        .Field("_amountLabel", &DailyGoalsRewardBox::_amountLabel)
        .Field("_rewardIcon", &DailyGoalsRewardBox::_rewardIcon)
        .Field("_lockStateChangeAnimationDuration", &DailyGoalsRewardBox::_lockStateChangeAnimationDuration)
        .Field("_normalAmountColor", &DailyGoalsRewardBox::_normalAmountColor)
        .Field("_modifiedAmountColor", &DailyGoalsRewardBox::_modifiedAmountColor)
        .Field("_unlockedFillColor", &DailyGoalsRewardBox::_unlockedFillColor)
        .Field("_lockedFillColor", &DailyGoalsRewardBox::_lockedFillColor)
        .Field("_unlockedTextureColor", &DailyGoalsRewardBox::_unlockedTextureColor)
        .Field("_lockedTextureColor", &DailyGoalsRewardBox::_lockedTextureColor)
        .Field("_unlockedTextureAlpha", &DailyGoalsRewardBox::_unlockedTextureAlpha)
        .Field("_lockedTextureAlpha", &DailyGoalsRewardBox::_lockedTextureAlpha);
}

} // namespace Vellgate::LiveOps::Views::Dailies
