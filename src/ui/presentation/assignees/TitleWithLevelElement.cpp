/*
 * Writes a header and a current and maximum level into optional labels, and can bounce the current
 * level. Both Setup overloads end in SetHeader and SetLevels; the one taking a key first resolves
 * it through the string table that Init stores, so Init comes before it. A label or layout that is
 * not assigned is skipped.
 */
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/assignees/LevelUpElement.h"

namespace Vellgate::UI::Presentation {

// Keeps only the address of the table, so strings must outlive this element.
void TitleWithLevelElement::Init(const Localization::IStrings& strings) {
    _strings = &strings;
    if (_levelTextLabel) _levelTextLabel->setText(Core::LocalizedText::Of(strings, _levelTextIDKey.key()));
}

void TitleWithLevelElement::Setup(const std::string& headerText, int currentLevel, int maxLevel) {
    SetHeader(headerText);
    SetLevels(currentLevel, maxLevel);
}

// Before Init there is no table, and the raw key itself becomes the header text.
void TitleWithLevelElement::Setup(const Localization::StringIDKey& headerIDKey, int currentLevel, int maxLevel) {
    Setup(_strings ? Core::LocalizedText::Of(*_strings, headerIDKey.key()) : headerIDKey.key(), currentLevel, maxLevel);
}

void TitleWithLevelElement::SetHeader(const std::string& header) {
    if (_headerLabel) _headerLabel->setText(header);
}

void TitleWithLevelElement::SetLevels(int currentLevel, int maxLevel) {
    // The colour is chosen by equality: 5 of 5 takes the maxed colour, 4 of 5 the in-progress one.
    const Core::ColorAsset* color = currentLevel == maxLevel ? _currentLevelMaxedColor : _currentLevelInProgressColor;
    if (_currentLevelLabel)
        _currentLevelLabel->setText(
            Engine::Format(LevelUpElement::ColoredLabelFormat, LevelUpElement::HexOf(color), currentLevel));
    if (_maxLevelLabel) _maxLevelLabel->setText(Engine::Format(MaxLevelFormat, maxLevel));
    // Aligned last, because both new texts can change the width of their labels.
    if (_levelLayout) _levelLayout->Align();
}

void TitleWithLevelElement::BounceCurrentLevel(std::function<void()> apexCallback) {
    // The earlier punch is finished first, so that two punches never work on the same label's
    // scale at once.
    if (_bounceSequence) {
        _bounceSequence->Complete();
        _bounceSequence.reset();
    }
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    auto punch = AssigneeTweens::PunchScale(_currentLevelLabel ? _currentLevelLabel->transform() : nullptr, 0.5f,
                                            BounceDuration);
    // With no tween manager or no label to punch, the callback runs immediately, so whatever the
    // caller hangs on the apex still happens.
    if (!tweens || !punch) {
        if (apexCallback) apexCallback();
        return;
    }
    auto sequence = tweens->CreateSequence();
    sequence->Insert(0.0f, punch);
    if (apexCallback) sequence->InsertCallback(BounceDuration * 0.5f, std::move(apexCallback));
    _bounceSequence = sequence;
}

// Points the labels and the layout at the clone's own parts. The two colour assets are not mapped,
// so template and clone share them.
void TitleWithLevelElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _levelTextLabel = map.Map(_levelTextLabel);
    _currentLevelLabel = map.Map(_currentLevelLabel);
    _maxLevelLabel = map.Map(_maxLevelLabel);
    _levelLayout = map.Map(_levelLayout);
}

void TitleWithLevelElement::Reflect(Engine::TypeBuilder<TitleWithLevelElement>& t) {
    t.Name("TitleWithLevelElement")
        .Base<Engine::Behaviour>()
        .Field("_headerLabel", &TitleWithLevelElement::_headerLabel)
        .Field("_levelTextLabel", &TitleWithLevelElement::_levelTextLabel)
        .Field("_currentLevelLabel", &TitleWithLevelElement::_currentLevelLabel)
        .Field("_maxLevelLabel", &TitleWithLevelElement::_maxLevelLabel)
        .Field("_levelTextIDKey", &TitleWithLevelElement::_levelTextIDKey)
        .Field("_levelLayout", &TitleWithLevelElement::_levelLayout)
        .Field("_currentLevelInProgressColor", &TitleWithLevelElement::_currentLevelInProgressColor)
        .Field("_currentLevelMaxedColor", &TitleWithLevelElement::_currentLevelMaxedColor);
}

} // namespace Vellgate::UI::Presentation
