#pragma once
// One day of the daily surprise series as its display shows it: the day's
// icon (enabled until the day is claimed), the arrow towards the next day
// (hidden on the last day), the day label ("DailySurpriseDay", a space and
// the 1-based day), the fade group (faded as the kind says) and the
// completed state (shown once claimed). Setup stores the day and updates
// it; Showing runs DoShowing then UpdateUI, Hid runs DoHid.
//
// DailySurprisePresentationItem marks the claimed days, the latest claim
// (the reward just before the next one to claim, the last of the series
// when none is next) with the big checkmark and unfaded, the others with
// the normal one. DailySurprisePreviewItem fades every claimed day and
// bounces the progress arrow of the next day to claim (moved to _moveYEnd
// while its scale goes from the start to the end values, in-out sine over
// _animationDuration, back and forth without end) with its glow on; hiding
// (or the day no longer being next) stops the bounce, the arrow back where
// it began.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <memory>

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
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class GlowEffect;
class UIFadeGroup;
} // namespace Vellgate::UI::Core
namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
struct DailySurpriseReward;
} // namespace Vellgate::LiveOps::Progression

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurpriseDisplayItem : public Engine::Behaviour {
public:
    DailySurpriseDisplayItem() = default;
    // A copy (an instantiated template) takes the designer data only.
    DailySurpriseDisplayItem(const DailySurpriseDisplayItem& other)
        : Engine::Behaviour(other), _icon(other._icon), _arrow(other._arrow), _dayLabel(other._dayLabel),
          _fadeGroup(other._fadeGroup), _completedState(other._completedState) {}

    // Designer data.
    Engine::Image* _icon = nullptr;
    Engine::Image* _arrow = nullptr;
    Engine::Label* _dayLabel = nullptr;
    UI::Core::UIFadeGroup* _fadeGroup = nullptr;
    Engine::SceneObject* _completedState = nullptr;

    void Setup(Progression::IDailySurpriseService* dailySurpriseService,
               const Progression::DailySurpriseReward* surprise, const Localization::IStrings* strings, int dayNumber,
               bool disableArrow);
    void Showing();
    void Hid();

    const Progression::DailySurpriseReward* surprise() const { return _surprise; }
    int dayNumber() const { return _dayNumber; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurpriseDisplayItem>& t);

protected:
    virtual void DoShowing() {}
    virtual void UpdateUI() = 0;
    virtual void DoHid() {}

    // The claimed look shared by both kinds: completed state, icon, fade.
    bool ShowClaimedState(bool faded);

    Progression::IDailySurpriseService* _dailySurpriseService = nullptr;
    const Progression::DailySurpriseReward* _surprise = nullptr;
    const Localization::IStrings* _strings = nullptr;
    int _dayNumber = 0;
};

class DailySurprisePresentationItem final : public DailySurpriseDisplayItem {
public:
    DailySurprisePresentationItem() = default;
    DailySurprisePresentationItem(const DailySurprisePresentationItem& other)
        : DailySurpriseDisplayItem(other), _normalCheckmark(other._normalCheckmark),
          _bigCheckmark(other._bigCheckmark) {}

    Engine::SceneObject* _normalCheckmark = nullptr;
    Engine::SceneObject* _bigCheckmark = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurprisePresentationItem>& t);

protected:
    void UpdateUI() override;
};

class DailySurprisePreviewItem final : public DailySurpriseDisplayItem {
public:
    DailySurprisePreviewItem() = default;
    DailySurprisePreviewItem(const DailySurprisePreviewItem& other)
        : DailySurpriseDisplayItem(other), _glowEffect(other._glowEffect), _progressArrow(other._progressArrow),
          _animationDuration(other._animationDuration), _moveYEnd(other._moveYEnd), _scaleStart(other._scaleStart),
          _scaleEnd(other._scaleEnd) {}

    UI::Core::GlowEffect* _glowEffect = nullptr;
    Engine::RectTransform* _progressArrow = nullptr;
    float _animationDuration = 0.6f;
    float _moveYEnd = 12.0f;
    // x and y scale at the start and the end of the bounce.
    Engine::Vector2 _scaleStart{1.0f, 1.0f};
    Engine::Vector2 _scaleEnd{0.8f, 1.2f};

    bool isBouncing() const { return _sequence != nullptr; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurprisePreviewItem>& t);

protected:
    void UpdateUI() override;
    void DoHid() override;

private:
    void StartBounce();

    std::shared_ptr<Engine::Tween> _sequence;
};

} // namespace Vellgate::LiveOps::Views::Dailies
