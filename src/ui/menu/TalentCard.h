#pragma once
// One talent of a tier on the talents page. SetTalent shows the talent's
// name and icon and puts its description (the effect size in the
// "InlineBonusEffect" style) into the tooltip, rebuilt each time the
// bubble opens for a talent with a dynamic description. SetState shows the
// card's state: the bottom tab and the glitch only when Selected, the
// not-selected overlay only when NotSelected, the glow only when Ready,
// the locked name material only when Locked. A tap (OnClicked) toggles the
// tooltip on a Selected or Locked card and raises onSelected(talent) on a
// Ready or NotSelected one. A button on the card's object calls OnClicked.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class Material;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class Talent;
}

namespace Vellgate::UI::Core {
class GlowEffect;
}

namespace Vellgate::UI::Menu {

class SetTextTooltipText;
class ToolTipSpeechBubble;

class TalentCard : public Engine::Behaviour {
public:
    enum class CardState { Ready = 0, Selected = 1, NotSelected = 2, Locked = 3 };

    TalentCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    TalentCard(const TalentCard& other);

    Core::GlowEffect* _glowContainer = nullptr;
    Engine::SceneObject* _glitchContainer = nullptr;
    Engine::SceneObject* _notSelectedOverlay = nullptr;
    Engine::Label* _nameLabel = nullptr;
    Engine::Image* _bottomTab = nullptr;
    Engine::Image* _icon = nullptr;
    SetTextTooltipText* _tooltip = nullptr;
    Engine::Material* _textMaterialLocked = nullptr;
    Engine::Material* _textMaterialUnlocked = nullptr;
    ToolTipSpeechBubble* _toolTipSpeechBubble = nullptr;

    void SetTalent(Crew::Talent* talent);
    void SetState(CardState state);
    void OnClicked();
    void UpdateTooltip();

    Crew::Talent* talent() const { return _talent; }
    CardState state() const { return _currentCardState; }
    Engine::EventView<Crew::Talent*> onSelected() { return _onSelected.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TalentCard>& t);

protected:
    // A button on the card's own object taps it.
    void OnEnable() override;
    void OnDisable() override;

private:
    Crew::Talent* _talent = nullptr;
    CardState _currentCardState = CardState::Locked;
    Engine::Event<Crew::Talent*> _onSelected;
    Engine::Subscription _tooltipShowing;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
