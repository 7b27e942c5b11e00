#include "ui/menu/challenges/HammerBonusEventToolTipSpeechBubble.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/HintSpeechBubbleSystem.h"
#include "ui/menu/SpeechBubbleArrowReference.h"

#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {
Engine::Provider<Localization::IStrings>& BubbleStrings() {
    static Engine::Provider<Localization::IStrings> strings;
    return strings;
}
} // namespace

HammerBonusEventToolTipSpeechBubble::HammerBonusEventToolTipSpeechBubble(
    const HammerBonusEventToolTipSpeechBubble& other)
    : Engine::Behaviour(other), _arrowReference(other._arrowReference),
      _contentHorizontalLayout(other._contentHorizontalLayout), _headerLayout(other._headerLayout),
      _verticalLayout(other._verticalLayout), _bubbleTextLabel(other._bubbleTextLabel),
      _bubbleHeaderLabel(other._bubbleHeaderLabel) {}

void HammerBonusEventToolTipSpeechBubble::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    BubbleStrings() = std::move(strings);
}

void HammerBonusEventToolTipSpeechBubble::ResetTypeForTests() { BubbleStrings() = {}; }

void HammerBonusEventToolTipSpeechBubble::Awake() {
    std::shared_ptr<Localization::IStrings> strings = BubbleStrings() ? BubbleStrings()() : nullptr;
    const auto text = [&strings](const char* key) {
        return strings ? strings->Get(key).value_or(key) : std::string(key);
    };
    if (_bubbleHeaderLabel) _bubbleHeaderLabel->setText(text("BonusEventHammersTooltipBubbleHeader"));
    if (_bubbleTextLabel) _bubbleTextLabel->setText(text("BonusEventHammersTooltipBubble"));
    for (Core::BaseLayout* layout : {_contentHorizontalLayout, _verticalLayout, _headerLayout})
        if (layout) layout->Align();
    if (_arrowReference) _arrowReference->OrientArrow(HintSpeechBubbleSystem::Direction::Down);
}

void HammerBonusEventToolTipSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _arrowReference = map.Map(_arrowReference);
    _contentHorizontalLayout = map.Map(_contentHorizontalLayout);
    _headerLayout = map.Map(_headerLayout);
    _verticalLayout = map.Map(_verticalLayout);
    _bubbleTextLabel = map.Map(_bubbleTextLabel);
    _bubbleHeaderLabel = map.Map(_bubbleHeaderLabel);
}

void HammerBonusEventToolTipSpeechBubble::Reflect(Engine::TypeBuilder<HammerBonusEventToolTipSpeechBubble>& t) {
    using B = HammerBonusEventToolTipSpeechBubble;
    t.Name("HammerBonusEventToolTipSpeechBubble")
        .Base<Engine::Behaviour>()
        .Field("_arrowReference", &B::_arrowReference)
        .Field("_contentHorizontalLayout", &B::_contentHorizontalLayout)
        .Field("_headerLayout", &B::_headerLayout)
        .Field("_verticalLayout", &B::_verticalLayout)
        .Field("_bubbleTextLabel", &B::_bubbleTextLabel)
        .Field("_bubbleHeaderLabel", &B::_bubbleHeaderLabel)
        .Method("InitializeType", &B::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges
