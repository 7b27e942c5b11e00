#pragma once
// The centre block of a celebration: header, subline, the reward's 3D model
// (or its big icon), the amount row and a tap-to-continue label. Init fills
// it for one presented entry and hides the animated parts (scale 0, the tap
// label transparent); AnimateContent scales them in one after the other,
// each over animationTime with the reveal ease, then runs the caller's own
// animation and, unless the caller owns the tap prompt, fades the tap label
// in. A tap (Clicked) quickens every step not yet started to 0.05 s.
//
// Header: the entry's overrideHeader, else the reward kind's name (plural
// when _nameIsPlural). Picture: the override model, else the kind's UI
// template placed by its transform (its big celebration animation played),
// else the big icon, enabled exactly when the reward has one. Amount row:
// the reward, or one element per sub-reward when there is no reward.
// Without a text service (nothing installed) the labels keep their text.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
class StringIDKey;
} // namespace Vellgate::Localization

namespace Vellgate::Onboarding {
class PresentationObject;
}

namespace Vellgate::UI::Core {
class HorizontalLayout;
}

namespace Vellgate::UI::Presentation {

class CelebrationContentAmount;
class RenderedImage;
struct TemplateTransformSetup;

class CelebrationContentModule : public Engine::Behaviour {
public:
    static constexpr float TapLabelFadeDuration = 0.3f;

    // Designer data.
    Engine::Label* _headerLabel = nullptr;
    bool _nameIsPlural = true;
    Core::LabelLocalization _sublineLabel;
    Engine::Transform* _contentTransform = nullptr;
    RenderedImage* _renderedImage = nullptr;
    Engine::Image* _bigRewardIcon = nullptr;
    bool _showAmount = true;
    CelebrationContentAmount* _amountContent = nullptr;
    Core::HorizontalLayout* _amountLayout = nullptr;
    Engine::CanvasGroup* _tapLabelContainer = nullptr;
    Core::LabelLocalization _tapLabel;
    float _animationTime = 0.2f;
    float _quickenedAnimationTime = 0.05f;

    void Init(const Onboarding::PresentationObject& payload, const TemplateTransformSetup* overrideRenderObject);
    Engine::Routine AnimateContent(bool requiresUserInput, Engine::Routine* extraContentAnimation = nullptr);
    void Clicked() { _isClicked = true; }
    bool isClicked() const { return _isClicked; }
    float animationTime() const { return _isClicked ? _quickenedAnimationTime : _animationTime; }
    Engine::Routine ShowTapToContinue();
    Engine::Routine HideTapToContinue();
    void OverrideSubtitle(const Localization::StringIDKey& overrideKey);
    void Cleanup();

    Engine::SceneObject* renderedObject() const { return _renderedObject; }
    void setRenderedObject(Engine::SceneObject* value) { _renderedObject = value; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CelebrationContentModule>& t);

private:
    void ShowAmount(const Onboarding::PresentationObject& payload);
    void ShowModel(const Engine::SceneObject& modelTemplate, const struct TransformSetup* transformSetup);
    void ShowBigIcon(const Onboarding::PresentationObject& payload);
    Engine::Routine RevealStep(Engine::Transform* part);
    Engine::Routine FadeTapLabel(float to);
    Engine::Transform* amountTransform() const;

    const Localization::IStrings* _strings = nullptr;
    bool _isClicked = false;
    Engine::SceneObject* _renderedObject = nullptr;
};

} // namespace Vellgate::UI::Presentation
