#pragma once
// The slide-in that counts up the talent points gained. Its transition
// calls StartCountUp once it has arrived and waits while isCountingUp:
// the payload's icon flies from its origin to the target, then the count
// runs from the start amount through every tier threshold passed (each
// ending with a flash of the tier) to the new amount on the segment of the
// next tier, then the end delay passes and onCountUpEnded is called. Taps
// (SpeedUpCountUp) multiply the play speed of the rest, compounding.
//
// The bar shows (progress - from) / (to - from) of its segment; a segment
// of no length (the new amount on a threshold, beyond the last one, or no
// tiers at all) shows a full bar and the new amount.
//
// The count-up is a routine on the view with a sequence of the tween
// manager, on scaled time. Tier thresholds come from the talent service
// (InitializeType), ascending.

#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "ui/core/SlideIn.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class ITalentService;
}

namespace Vellgate::UI::Core {
class IUISound;
class MovingIcon;
class UISlider;
namespace Tweens {
class OverlayUIBounceAndFlashTween;
}
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu {

struct TalentPointSlideInPayload {
    int startPointAmount = 0;
    int newPointAmount = 0;
    std::string talentSprite;
    Engine::RectTransform* movingIconOrigin = nullptr;
    std::function<void()> onCountUpEnded;
};

class TalentPointSlideIn : public Core::SlideInOf<TalentPointSlideInPayload> {
public:
    using Payload = TalentPointSlideInPayload;

    // The segment the count starts on, the thresholds it passes (ascending)
    // and the one it ends below or on.
    struct PointLimits {
        int from = 0;
        std::deque<int> passed;
        int to = 0;
        bool operator==(const PointLimits&) const = default;
    };
    static PointLimits FindPointLimits(const std::vector<int>& thresholds, int oldPointsAmount, int newPointsAmount);

    Core::UISlider* _pointSlider = nullptr;
    Engine::RectTransform* _talentPointMovingIconTarget = nullptr;
    Engine::Label* _talentTierText = nullptr;
    Engine::Image* _talentTierIcon = nullptr;
    Core::Tweens::OverlayUIBounceAndFlashTween* _bounceAndFlashEffect = nullptr;
    Core::MovingIcon* _movingIcon = nullptr;
    float _countUpNoFlashDuration = 1.0f;
    float _countUpPreFlashDuration = 1.0f;
    float _flashDelay = 0.5f;
    float _countUpPostFlashDuration = 1.0f;
    float _endDelay = 0.5f;
    Engine::Ease _countUpEase = Engine::Ease::Linear;
    float _tierFadeDuration = 0.3f;
    float _movingIconSpeed = 2000.0f;
    float _speedUpMultiplierPerTap = 2.0f;
    std::string _tierChangeAudioDefinition;
    std::string _tierCountUpAudioDefinition;

    TalentPointSlideIn();
    // A copy (an instantiated template) takes the designer data only.
    TalentPointSlideIn(const TalentPointSlideIn& other);
    ~TalentPointSlideIn() override;

    static void InitializeType(Engine::Provider<Crew::ITalentService> talentService);
    static void ResetTypeForTests();

    void StartCountUp();
    bool isCountingUp() const { return _isCountingUp; }
    void SpeedUpCountUp();
    float playSpeed() const { return _playSpeed; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TalentPointSlideIn>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    Engine::Routine CountUp();
    std::shared_ptr<Engine::Sequence> BuildCountUpSequence();
    void Refresh(int from, int to, float progress);
    void RefreshPartial(int from, int to, float progress);
    void TierUpFlash();
    std::vector<int> Thresholds() const;

    int _fromTierPoints = 0;
    std::deque<int> _passedTiers;
    int _toTierPoints = 0;
    float _playSpeed = 1.0f;
    bool _isCountingUp = false;
    std::shared_ptr<Crew::ITalentService> _talentService;
    std::shared_ptr<Engine::Sequence> _countingUpSequence;
    std::unique_ptr<Core::IUISound> _tierChangeAudioInstance;
    std::unique_ptr<Core::IUISound> _tierCountUpAudioInstance;
};

} // namespace Vellgate::UI::Menu
