#pragma once
// A tooltip bubble with one text: its label, the layout around it, the
// animator that scales and fades it, the text provider that feeds it and
// its arrow.
//
// Show: on the first show the provider is initialised (DoInit); while the
// animator's fade is still running (a show or hide animating) nothing
// happens, so a rapid double tap opens it once. Otherwise it opens, keeps
// the touches now down as its own (they do not close it), animates in,
// enables its provider and raises onShowing. Hide(instant): ignored while
// the fade runs unless instant; otherwise closes, animates out (or snaps),
// disables its provider and raises onHiding.
//
// A bubble without an animator opens and closes by its object's active
// state instead, so its content stays inactive until the first show.
//
// SetText lays the bubble out also while it is closed at scale 0 (it opens
// laid out). OffsetLocalPosition moves the bubble sideways while its arrow
// stays on the anchor.

#include "engine/base/Event.h"
#include "ui/menu/ToolTipSpeechBubbleBase.h"

#include <string>

namespace Engine {
class CloneMap;
class Label;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Menu {

class SpeechBubbleArrowReference;
class ToolTipSpeechBubbleAnimator;
class ToolTipText;

class ToolTipSpeechBubble : public ToolTipSpeechBubbleBase {
public:
    ToolTipSpeechBubble() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubble(const ToolTipSpeechBubble& other)
        : ToolTipSpeechBubbleBase(other), _label(other._label), _tooltipLayout(other._tooltipLayout),
          _animator(other._animator), _textProvider(other._textProvider), _arrow(other._arrow) {}

    Engine::Label* _label = nullptr;
    Core::BaseLayout* _tooltipLayout = nullptr;
    ToolTipSpeechBubbleAnimator* _animator = nullptr;
    ToolTipText* _textProvider = nullptr;
    SpeechBubbleArrowReference* _arrow = nullptr;

    void Show() override;
    void Hide(bool instant) override;
    void SetText(const std::string& text);
    void OffsetLocalPosition(float xOffset);
    void DoInit();
    bool initialized() const { return _initialized; }
    Engine::EventView<> onShowing() { return _onShowing.view(); }
    Engine::EventView<> onHiding() { return _onHiding.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubble>& t);

protected:
    bool HidesAtCreation() const override { return _animator != nullptr; }

private:
    bool Animating() const;

    bool _initialized = false;
    Engine::Event<> _onShowing;
    Engine::Event<> _onHiding;
};

} // namespace Vellgate::UI::Menu
