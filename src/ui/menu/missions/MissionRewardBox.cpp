/*
 * Shows one reward and moves its look between a locked and an unlocked state. SetMissionLoot comes
 * first: it picks the picture, puts the box into the locked state and places the tooltip.
 * SetVisible then relies on the kind of picture chosen there. SetLocked and SetUnlocked flip the
 * state at once and hand the look to AnimateLockChange, which drives ApplyLockProgress from 0 to 1
 * by a tween or jumps straight to the end.
 */
#include "ui/menu/missions/MissionRewardBox.h"

#include "economy/LootParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hideout/missions/MissionLoot.h"
#include "ui/core/ColorAsset.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/assignees/AssigneeParts.h"

#include <cmath>

namespace Vellgate::UI::Menu::Missions {

using Presentation::AssigneeParts;

namespace {

Engine::Color ColorOf(const Core::ColorAsset* asset) { return asset ? asset->value() : Engine::Color::White; }

// Linear in all four channels and not clamped: a t outside 0 to 1 goes past the end colours.
Engine::Color Mix(const Engine::Color& a, const Engine::Color& b, float t) {
    return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// For t from 0 upwards the result climbs to length and falls back: with length 1, t 0.5 gives 0.5,
// 1 gives 1, 1.5 gives 0.5 and 2 gives 0.
float PingPong(float t, float length) {
    const float m = std::fmod(t, length * 2.0f);
    return length - std::fabs(m - length);
}

} // namespace

// Takes over the designer data alone. The lock state and the tween start fresh, since a running
// tween writes to the box that started it and must not be killed by a copy's destructor.
MissionRewardBox::MissionRewardBox(const MissionRewardBox& o)
    : Engine::Behaviour(o), _fill(o._fill), _texture(o._texture), _cornerIcon(o._cornerIcon),
      _rewardIcon(o._rewardIcon), _rewardRenderer(o._rewardRenderer), _toolTip(o._toolTip),
      _tooltipFormat(o._tooltipFormat), _tooltipBubble(o._tooltipBubble),
      _lockStateChangeAnimationEasing(o._lockStateChangeAnimationEasing),
      _lockStateChangeAnimationDuration(o._lockStateChangeAnimationDuration), _tooltipEdgeOffset(o._tooltipEdgeOffset),
      _unlockedFillColor(o._unlockedFillColor), _unlockedTextureColor(o._unlockedTextureColor),
      _lockedFillColor(o._lockedFillColor), _lockedTextureColor(o._lockedTextureColor),
      _unlockedTextureAlpha(o._unlockedTextureAlpha), _lockedTextureAlpha(o._lockedTextureAlpha),
      _unlockedCornerIcon(o._unlockedCornerIcon), _lockedCornerIcon(o._lockedCornerIcon), _lockedIcon(o._lockedIcon) {}

// The tween's setter holds a bare pointer to this box, so it must not run on after the box is
// gone.
MissionRewardBox::~MissionRewardBox() {
    if (_animationTween) _animationTween->Kill();
}

// For a box of width 100 at x 250, anchors 0 and 1, offsets 0 and edgeOffset 65, the edges are 300
// and 200. The far one gives 365 − 320 = 45 of overflow, so the shift is −45. edgeOffset is added
// with its sign: at x −350 the far edge is −400, the overflow 335 − 320 = 15 and the shift +15.
float MissionRewardBox::TooltipShift(float anchoredX, float width, float anchorMinX, float anchorMaxX, float offsetMinX,
                                     float offsetMaxX, float edgeOffset) {
    const float right = width * (anchorMaxX - 0.5f) + anchoredX + offsetMaxX;
    const float left = width * (anchorMinX - 0.5f) + anchoredX + offsetMinX;
    const float edge = std::fabs(right) > std::fabs(left) ? right : left;
    const float overflow = std::fabs(edgeOffset + edge) - TooltipScreenHalfWidth;
    if (overflow <= 0.0f) return 0.0f;
    return -overflow * (edge < 0.0f ? -1.0f : 1.0f);
}

void MissionRewardBox::SetMissionLoot(const Hideout::Missions::MissionLoot& reward) {
    const Economy::LootParameters* kind = reward.loot().parameters();
    // Cleared first, as only the model branch below sets it and SetVisible uses it to choose
    // between icon and model.
    _hasModel = false;
    if (kind) {
        const std::string icon = kind->icon();
        const std::string big = kind->iconBig();
        // Either icon wins over the UI model, and the small icon wins over the big one. A reward
        // with none of them leaves the picture objects as they were.
        if (!icon.empty() || !big.empty()) {
            if (_rewardIcon) {
                _rewardIcon->setSprite(icon.empty() ? big : icon);
                AssigneeParts::SetActive(_rewardIcon->sceneObject(), true);
            }
            if (_rewardRenderer) AssigneeParts::SetActive(_rewardRenderer->sceneObject(), false);
        } else if (kind->uiTemplate() && _rewardRenderer) {
            _rewardRenderer->Clear();
            AssigneeParts::SetActive(_rewardRenderer->sceneObject(), true);
            _rewardRenderer->InstantiateAndAddObject(*kind->uiTemplate(), &kind->uiTemplateTransform());
            if (_rewardIcon) AssigneeParts::SetActive(_rewardIcon->sceneObject(), false);
            _hasModel = true;
        }
    }
    // A fresh box has _locked false, so its first reward applies the locked look without
    // animation. A box that is already locked is left alone.
    if (!_locked) {
        AnimateLockChange(false, true);
        _locked = true;
    }
    if (_toolTip) _toolTip->setText(Engine::Format(_tooltipFormat, reward.powerRequirement()));
    auto* own = Engine::RectTransform::Of(sceneObject());
    if (_tooltipBubble && own) {
        const float shift = TooltipShift(own->anchoredPosition().x, own->rect().width, _tooltipBubble->anchorMin().x,
                                         _tooltipBubble->anchorMax().x, _tooltipBubble->offsetMin().x,
                                         _tooltipBubble->offsetMax().x, _tooltipEdgeOffset);
        if (shift != 0.0f) {
            Engine::Vector3 p = _tooltipBubble->localPosition();
            p.x += shift;
            _tooltipBubble->setLocalPosition(p);
        }
    }
}

void MissionRewardBox::SetVisible(bool visible) {
    _visible = visible;
    AssigneeParts::SetActive(_lockedIcon, !visible);
    if (_hasModel) {
        if (_rewardRenderer) AssigneeParts::SetActive(_rewardRenderer->sceneObject(), visible);
    } else if (_rewardIcon) {
        AssigneeParts::SetActive(_rewardIcon->sceneObject(), visible);
    }
}

// Does nothing when already locked, so repeated calls don't restart the animation. For the same
// reason an immediate call can't cut short a change to locked that is still running.
void MissionRewardBox::SetLocked(bool immediate) {
    if (_locked) return;
    _locked = true;
    AnimateLockChange(false, immediate);
}

void MissionRewardBox::SetUnlocked(bool immediate) {
    if (!_locked) return;
    _locked = false;
    AnimateLockChange(true, immediate);
}

void MissionRewardBox::ApplyLockProgress(bool toUnlocked, float p) {
    const float t = toUnlocked ? p : 1.0f - p;
    if (_fill) _fill->setColor(Mix(ColorOf(_lockedFillColor), ColorOf(_unlockedFillColor), t));
    if (_texture) {
        Engine::Color c = Mix(ColorOf(_lockedTextureColor), ColorOf(_unlockedTextureColor), t);
        // The alpha comes from the two alpha fields and replaces the one mixed from the colour
        // assets.
        c.a = _lockedTextureAlpha + (_unlockedTextureAlpha - _lockedTextureAlpha) * t;
        _texture->setColor(c);
    }
    if (_cornerIcon) {
        // The scale is 1 at t 0, 0.5 at 0.25, 0 at 0.5 and 1 again at t 1, the same in both
        // directions.
        _cornerIcon->transform()->setLocalScale(Engine::Vector3(1.0f - PingPong(2.0f * t, 1.0f)));
        // Tests for reaching the middle, not for hitting it, so a long frame or a jump to p 1
        // still swaps the sprite, and does so once per change.
        if (!_cornerSwapped && p >= 0.5f) {
            _cornerSwapped = true;
            _cornerIcon->setSprite(toUnlocked ? _unlockedCornerIcon : _lockedCornerIcon);
        }
    }
}

// A change under way is killed first, so two tweens never write to the same images. The new one
// starts from the full look of the opposite state, not from the mix reached so far.
void MissionRewardBox::AnimateLockChange(bool toUnlocked, bool immediate) {
    if (_animationTween) {
        _animationTween->Kill();
        _animationTween.reset();
    }
    _cornerSwapped = false;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (immediate || !tweens || _lockStateChangeAnimationDuration <= 0.0f) {
        ApplyLockProgress(toUnlocked, 1.0f);
        return;
    }
    // Shared by the getter and the setter, because the value must outlive this call for as long as
    // the tween holds them.
    auto progress = std::make_shared<float>(0.0f);
    ApplyLockProgress(toUnlocked, 0.0f);
    _animationTween = tweens->To<float>([progress] { return *progress; },
                                        [this, progress, toUnlocked](float v) {
                                            *progress = v;
                                            ApplyLockProgress(toUnlocked, v);
                                        },
                                        1.0f, _lockStateChangeAnimationDuration);
    _animationTween->SetEase(_lockStateChangeAnimationEasing);
}

// Scene links are pointed at the clone's own objects; the colour assets and sprite names stay as
// copied.
void MissionRewardBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _fill = map.Map(_fill);
    _texture = map.Map(_texture);
    _cornerIcon = map.Map(_cornerIcon);
    _rewardIcon = map.Map(_rewardIcon);
    _rewardRenderer = map.Map(_rewardRenderer);
    _toolTip = map.Map(_toolTip);
    _tooltipBubble = map.Map(_tooltipBubble);
    _lockedIcon = map.Map(_lockedIcon);
}

void MissionRewardBox::Reflect(Engine::TypeBuilder<MissionRewardBox>& t) {
    using B = MissionRewardBox;
    t.Name("MissionRewardBox")
        .Base<Engine::Behaviour>()
        .Field("_fill", &B::_fill)
        .Field("_texture", &B::_texture)
        .Field("_cornerIcon", &B::_cornerIcon)
        .Field("_rewardIcon", &B::_rewardIcon)
        .Field("_rewardRenderer", &B::_rewardRenderer)
        .Field("_toolTip", &B::_toolTip)
        .Field("_tooltipFormat", &B::_tooltipFormat)
        .Field("_tooltipBubble", &B::_tooltipBubble)
        .Field("_lockStateChangeAnimationEasing", &B::_lockStateChangeAnimationEasing)
        .Field("_lockStateChangeAnimationDuration", &B::_lockStateChangeAnimationDuration)
        .Field("_tooltipEdgeOffset", &B::_tooltipEdgeOffset)
        .Field("_unlockedFillColor", &B::_unlockedFillColor)
        .Field("_unlockedTextureColor", &B::_unlockedTextureColor)
        .Field("_lockedFillColor", &B::_lockedFillColor)
        .Field("_lockedTextureColor", &B::_lockedTextureColor)
        .Field("_unlockedTextureAlpha", &B::_unlockedTextureAlpha)
        .Field("_lockedTextureAlpha", &B::_lockedTextureAlpha)
        .Field("_unlockedCornerIcon", &B::_unlockedCornerIcon)
        .Field("_lockedCornerIcon", &B::_lockedCornerIcon)
        .Field("_lockedIcon", &B::_lockedIcon);
}

} // namespace Vellgate::UI::Menu::Missions
