/*
 * Fills a card from a talent, dresses it for one of four states and turns button clicks into
 * either a tooltip or a selection event. SetTalent and SetState are independent: the first sets
 * the name, icon and tooltip text, the second the look and what a click does. A click does not
 * change the state itself; that is left to a later SetState call. Clicks are followed only while
 * the component is enabled.
 */
#include "ui/menu/TalentCard.h"

#include "core/util/TextStyleTag.h"
#include "crew/Talent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/core/GlowEffect.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/ToolTipSpeechBubble.h"

#include <array>

namespace Vellgate::UI::Menu {

namespace {
std::string DescriptionOf(const Crew::Talent& talent) {
    // The tag is static because the array below holds its address; it is built at the first call
    // and shared by all cards.
    static const Vellgate::Core::Util::TextStyleTag style("InlineBonusEffect");
    const std::array<const Vellgate::Core::Util::TextTag*, 1> tags{&style};
    return talent.GetDescription(tags);
}

// Skips a missing object, and calls SetActive only when the object's own flag differs.
void Show(Engine::SceneObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->SetActive(visible);
}
} // namespace

// The talent, the card state and the subscriptions are not copied, so a clone needs its own
// SetTalent and SetState.
TalentCard::TalentCard(const TalentCard& other)
    : Engine::Behaviour(other), _glowContainer(other._glowContainer), _glitchContainer(other._glitchContainer),
      _notSelectedOverlay(other._notSelectedOverlay), _nameLabel(other._nameLabel), _bottomTab(other._bottomTab),
      _icon(other._icon), _tooltip(other._tooltip), _textMaterialLocked(other._textMaterialLocked),
      _textMaterialUnlocked(other._textMaterialUnlocked), _toolTipSpeechBubble(other._toolTipSpeechBubble) {}

void TalentCard::SetTalent(Crew::Talent* talent) {
    _talent = talent;
    // Dropped before the null check, so that neither a new talent nor none leaves the old tooltip
    // subscription running. With a null talent the name, icon and tooltip text stay as they were.
    _tooltipShowing = {};
    if (!talent) return;
    if (_nameLabel) _nameLabel->setText(talent->displayName());
    if (_icon) _icon->setSprite(talent->_icon);
    if (_tooltip) _tooltip->SetText(DescriptionOf(*talent));
    // A dynamic description is built again each time the bubble shows; any other keeps the text
    // set just above.
    if (talent->hasDynamicDescription() && _toolTipSpeechBubble)
        _tooltipShowing = _toolTipSpeechBubble->onShowing().Subscribe([this] { UpdateTooltip(); });
}

void TalentCard::UpdateTooltip() {
    if (_talent && _tooltip) _tooltip->SetText(DescriptionOf(*_talent));
}

// Selected shows the bottom tab and the glitch, NotSelected the overlay, Ready the glow, and
// Locked none of these but the locked text material. The other three states share the unlocked
// material.
void TalentCard::SetState(CardState state) {
    _currentCardState = state;
    if (_bottomTab) _bottomTab->setEnabled(state == CardState::Selected);
    Engine::Material* material = state == CardState::Locked ? _textMaterialLocked : _textMaterialUnlocked;
    // The empty deleter means the label does not own the material, which therefore has to outlive
    // the label's use of it.
    if (_nameLabel && material) _nameLabel->setMaterial(std::shared_ptr<Engine::Material>(material, [](auto*) {}));
    Show(_glitchContainer, state == CardState::Selected);
    Show(_notSelectedOverlay, state == CardState::NotSelected);
    if (_glowContainer) {
        if (state == CardState::Ready) _glowContainer->StartGlow();
        else _glowContainer->StopGlow();
    }
}

// A selected or locked card cannot be chosen, so its click toggles the tooltip; the other two
// states publish the talent.
void TalentCard::OnClicked() {
    switch (_currentCardState) {
    case CardState::Selected:
    case CardState::Locked:
        if (_toolTipSpeechBubble) _toolTipSpeechBubble->ToggleToolTip();
        break;
    case CardState::Ready:
    case CardState::NotSelected:
        _onSelected.Publish(_talent);
        break;
    }
}

// Without a Button on the same object the card ignores clicks.
void TalentCard::OnEnable() {
    if (auto* button = sceneObject()->GetComponent<Engine::Button>())
        _clicked = button->onClick().Subscribe([this] { OnClicked(); });
}

void TalentCard::OnDisable() { _clicked = {}; }

// The two text materials are not mapped and stay shared with the source card.
void TalentCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _glowContainer = map.Map(_glowContainer);
    _glitchContainer = map.Map(_glitchContainer);
    _notSelectedOverlay = map.Map(_notSelectedOverlay);
    _nameLabel = map.Map(_nameLabel);
    _bottomTab = map.Map(_bottomTab);
    _icon = map.Map(_icon);
    _tooltip = map.Map(_tooltip);
    _toolTipSpeechBubble = map.Map(_toolTipSpeechBubble);
}

// Only the designer references are registered; the talent and the card state are runtime data and
// are left out.
void TalentCard::Reflect(Engine::TypeBuilder<TalentCard>& t) {
    t.Name("TalentCard")
        .Base<Engine::Behaviour>()
        .Field("_glowContainer", &TalentCard::_glowContainer)
        .Field("_glitchContainer", &TalentCard::_glitchContainer)
        .Field("_notSelectedOverlay", &TalentCard::_notSelectedOverlay)
        .Field("_nameLabel", &TalentCard::_nameLabel)
        .Field("_bottomTab", &TalentCard::_bottomTab)
        .Field("_icon", &TalentCard::_icon)
        .Field("_tooltip", &TalentCard::_tooltip)
        .Field("_textMaterialLocked", &TalentCard::_textMaterialLocked)
        .Field("_textMaterialUnlocked", &TalentCard::_textMaterialUnlocked)
        .Field("_toolTipSpeechBubble", &TalentCard::_toolTipSpeechBubble);
}

} // namespace Vellgate::UI::Menu
