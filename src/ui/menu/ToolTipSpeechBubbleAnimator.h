#pragma once
// Opens and closes a tooltip: the root scales and the canvas group fades
// with the animation settings (the defaults when none is set). Showing and
// hiding first kill the root's and the group's running tweens; an instant
// hide sets scale 0 and alpha 0 at once. The last fade is the tween that
// tells whether the tooltip is still animating. The open sound, when a
// definition is set, is made once and played on each show.

#include "engine/scene/Behaviour.h"
#include "ui/menu/HintSpeechBubbleSystem.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class CloneMap;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISound;
}

namespace Vellgate::UI::Menu {

class SpeechBubbleArrowReference;
class ToolTipAnimationSettings;

class ToolTipSpeechBubbleAnimator : public Engine::Behaviour {
public:
    ToolTipSpeechBubbleAnimator();
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubbleAnimator(const ToolTipSpeechBubbleAnimator& other);
    ~ToolTipSpeechBubbleAnimator() override;

    SpeechBubbleArrowReference* _arrowReference = nullptr;
    Engine::SceneObject* _tooltipRoot = nullptr;
    Engine::CanvasGroup* _tooltipCanvasGroup = nullptr;
    ToolTipAnimationSettings* _animationSettings = nullptr;
    std::string _openAudioDefinition;

    bool isAnimating() const;
    void AnimateShowToolTip();
    void AnimateHideToolTip(bool instant);
    void PlayOpenAudio();
    void OnArrowDirectionSet(HintSpeechBubbleSystem::Direction arrowDirection);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubbleAnimator>& t);

private:
    const ToolTipAnimationSettings& Settings() const;
    void KillTweens();

    std::shared_ptr<Engine::Tween> _fadeTween;
    std::unique_ptr<Core::IUISound> _openAudioInstance;
    bool _openAudioMade = false;
};

} // namespace Vellgate::UI::Menu
