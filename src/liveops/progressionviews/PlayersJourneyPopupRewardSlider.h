#pragma once
// The journey popup's chapter bar: a reward bar with a fill, a fill
// overlay that lights up while the bar animates, and an arrow at the fill's
// end, at local y = max(_arrowYOffset + value x bar height, _arrowMinimumY).
// The arrow pulses only where the popup lets it (a chapter neither locked
// nor completed) and never while the bar animates.
//
// Nothing here throws; missing parts are skipped.

#include "liveops/progressionviews/PlayersJourneyRewardSlider.h"

#include <memory>

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Vellgate::UI::Core {
class AnimatedArrow;
class ColorAsset;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::ProgressionViews {

class PlayersJourneyPopupRewardSlider : public PlayersJourneyRewardSlider {
public:
    PlayersJourneyPopupRewardSlider() = default;
    // A copy (an instantiated template) takes the designer data only.
    PlayersJourneyPopupRewardSlider(const PlayersJourneyPopupRewardSlider& other);

    Engine::Image* _fill = nullptr;
    Engine::Image* _fillOverlay = nullptr;
    UI::Core::ColorAsset* _fillOverlayFadeInColor = nullptr;
    UI::Core::AnimatedArrow* _animatedArrow = nullptr;
    float _arrowYOffset = -2.0f;
    float _arrowMinimumY = 4.0f;

    static float ArrowY(float value, float barHeight, float offset, float minimum);

    void SetValue(float value) override;
    void SetArrowAnimating(bool animate);
    bool arrowAnimating() const { return _arrowAnimating; }
    void SetFillEnabled(bool enabled);
    // The overlay in its fade-in colour, faded in (or out) over seconds.
    void FadeOverlay(bool in, float seconds);
    float arrowY() const { return _arrowY; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<PlayersJourneyPopupRewardSlider>& t);

protected:
    void OnDestroy() override;

private:
    bool _arrowAnimating = false;
    float _arrowY = 0.0f;
};

} // namespace Vellgate::LiveOps::ProgressionViews
