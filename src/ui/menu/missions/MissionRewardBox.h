#pragma once
// One reward of a mission on the reward slider: the reward's icon (or its
// UI model), a lock state shown by the fill and texture colours and the
// corner icon, the locked icon in place of the picture for a reward the
// mission room's level does not reveal, and a tooltip with the power the
// reward asks for, kept on screen.
//
// Lock changes animate over _lockStateChangeAnimationDuration (at once when
// immediate): the colours mix from one state's to the other's, the corner
// icon shrinks to nothing and grows back, taking the new state's sprite at
// the middle. Tooltip: with the box's anchored x A and width S, its far
// edge E (the larger in size of S × (anchorMax.x − 0.5) + A + offsetMax.x
// and S × (anchorMin.x − 0.5) + A + offsetMin.x) overflows by
// |_tooltipEdgeOffset + E| − 320; an overflow moves the bubble back by as
// much, towards the centre.
//
// Least form: the tooltip is one label with the requirement in its text
// ("{0}" in _tooltipFormat), and the 3D reward sits in a rendered image.

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Hideout::Missions {
class MissionLoot;
}
namespace Vellgate::UI::Core {
class ColorAsset;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::UI::Menu::Missions {

class MissionRewardBox : public Engine::Behaviour {
public:
    static constexpr float TooltipScreenHalfWidth = 320.0f;

    MissionRewardBox() = default;
    MissionRewardBox(const MissionRewardBox& other);
    ~MissionRewardBox() override;

    // Designer data.
    Engine::Image* _fill = nullptr;
    Engine::Image* _texture = nullptr;
    Engine::Image* _cornerIcon = nullptr;
    Engine::Image* _rewardIcon = nullptr;
    Presentation::RenderedImage* _rewardRenderer = nullptr;
    Engine::Label* _toolTip = nullptr;
    std::string _tooltipFormat = "{0}";
    Engine::RectTransform* _tooltipBubble = nullptr;
    Engine::Ease _lockStateChangeAnimationEasing = Engine::Ease::Linear;
    float _lockStateChangeAnimationDuration = 0.2f;
    float _tooltipEdgeOffset = 65.0f;
    Core::ColorAsset* _unlockedFillColor = nullptr;
    Core::ColorAsset* _unlockedTextureColor = nullptr;
    Core::ColorAsset* _lockedFillColor = nullptr;
    Core::ColorAsset* _lockedTextureColor = nullptr;
    float _unlockedTextureAlpha = 1.0f;
    float _lockedTextureAlpha = 1.0f;
    std::string _unlockedCornerIcon;
    std::string _lockedCornerIcon;
    Engine::SceneObject* _lockedIcon = nullptr;

    void SetMissionLoot(const Hideout::Missions::MissionLoot& loot);
    void SetVisible(bool visible);
    void SetLocked(bool immediate);
    void SetUnlocked(bool immediate);
    bool locked() const { return _locked; }
    bool visible() const { return _visible; }
    // The bubble's move that keeps it on screen (0: none), for a box at
    // anchored x with width, and the bubble's anchors and offsets.
    static float TooltipShift(float anchoredX, float width, float anchorMinX, float anchorMaxX, float offsetMinX,
                              float offsetMaxX, float edgeOffset);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MissionRewardBox>& t);

private:
    void AnimateLockChange(bool toUnlocked, bool immediate);
    void ApplyLockProgress(bool toUnlocked, float p);

    bool _locked = false;
    bool _visible = true;
    bool _hasModel = false;
    bool _cornerSwapped = false;
    std::shared_ptr<Engine::Tween> _animationTween;
};

} // namespace Vellgate::UI::Menu::Missions
