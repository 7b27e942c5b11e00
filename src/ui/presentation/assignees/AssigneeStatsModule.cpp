/*
 * Fills an assignee's stats panel and plays the changes after an upgrade. Init writes every row
 * from the payload and remembers the numbers it showed; ShowUpgrade compares the new stats with
 * those remembered numbers, animates the rows that rose and then runs Init again. Init therefore
 * has to run for an assignee before ShowUpgrade does. Optional abilities and powers are found by
 * casting the stats to the interface concerned, and onboarding progress can keep the power and
 * ability rows back.
 */
#include "ui/presentation/assignees/AssigneeStatsModule.h"

#include "crew/CharacterData.h"
#include "crew/IAssigneeStats.h"
#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/IAble.h"
#include "crew/abilities/NoAbility.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/IVaultOpeningAssignee.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/View.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"
#include "ui/presentation/assignees/AssigneeStat.h"
#include "ui/presentation/assignees/AssigneeStatsScoreTokenIndicator.h"

#include <cmath>

namespace Vellgate::UI::Presentation {

namespace {

using Localization::StringID;

const Crew::Abilities::EffectiveAbility* AbilityOf(const Crew::IAssigneeStats* stats) {
    // A dynamic_cast of a null pointer gives null, so missing stats and stats without abilities
    // both end as null here.
    const auto* able = dynamic_cast<const Crew::Abilities::IAble*>(stats);
    return able ? able->ability() : nullptr;
}

int MissionPowerOf(const Crew::IAssigneeStats* stats) {
    const auto* assignee = dynamic_cast<const Hideout::IMissionAssignee*>(stats);
    // Zero stands both for null stats and for an assignee of another kind; Init uses its own cast
    // where that difference matters.
    return assignee ? assignee->missionPowerProvided() : 0;
}

int HackingPowerOf(const Crew::IAssigneeStats* stats) {
    const auto* assignee = dynamic_cast<const Hideout::IVaultOpeningAssignee*>(stats);
    return assignee ? assignee->hackingPowerProvided() : 0;
}

// The search goes on behind the inserted value, so a value that contains the placeholder is not
// replaced again: "{0} and {0}" with "Red" continues at position 3 and ends as "Red and Red". The
// placeholder must not be empty, because an empty one is found at every position.
std::string Replace(std::string text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

void Align(Core::BaseLayout* layout) {
    if (layout) layout->Align();
}

} // namespace

// A panel without an onboarding key assigned is not gated at all; the same holds for
// missionsOnboarded.
bool AssigneeStatsModule::allowedToShowAbility() const { return !_robotOnboarding || _robotOnboarding->completed(); }

bool AssigneeStatsModule::missionsOnboarded() const {
    return !_missionsAssignedOnboarding || _missionsAssignedOnboarding->completed();
}

// With allowChangeLabels false the rows get new texts but keep their visibility. A null assignee
// throws before any widget is touched, while null nextLevelStats is allowed.
void AssigneeStatsModule::Init(const Payload& payload, bool allowChangeLabels, bool showNextLevel) {
    const Crew::IAssigneeStats* s = payload.assigneeStats;
    if (!s) throw Engine::ArgumentNullError("payload.assigneeStats");
    const Crew::IAssigneeStats* n = payload.nextLevelStats;
    // Next-level values need both the caller's wish and the stats. Where this is true, n can be
    // used without another null check.
    const bool hasNextLevel = showNextLevel && n;
    const Localization::IStrings& strings = Core::View::strings();
    const Engine::Color color = s->colorAffinity() ? s->colorAffinity()->affinityColor : Engine::Color::White;

    if (_characterNameText) _characterNameText->setText(s->displayName());
    if (_starDisplay) {
        _starDisplay->SetStarCount(s->stars());
        _starDisplay->SetMaxStarCount(s->maxStars());
        _starDisplay->HideStarAsAvailable();
    }
    // These fields are the baseline ShowUpgrade compares with. Power, hacking and ability are
    // recorded further down, only when their row exists and applies.
    _displayedStars = s->stars();
    _displayedLevel = s->level();
    _displayedMaxLevel = s->maxLevel();

    const std::string level = std::to_string(s->level());
    const std::string maxLevel = std::to_string(s->maxLevel());
    // In this mode the level row carries level and cap together and the separate cap row is
    // hidden. A refresh that may not change labels takes the other branch, which writes both rows
    // but shows neither, so a cap row hidden earlier stays hidden.
    if (_detectLevelCap && allowChangeLabels) {
        if (_levelCapStat) _levelCapStat->sceneObject()->SetActive(false);
        if (_levelStat) {
            _levelStat->sceneObject()->SetActive(true);
            _levelStat->SetUpgradeStatVisible(hasNextLevel);
            // The text depends on n alone and may be filled while hidden; hasNextLevel decides
            // what is seen.
            _levelStat->SetUpgradeStat(n ? std::to_string(n->level()) : std::string());
            _levelStat->SetStatValues(color, Core::LocalizedText::Of(strings, StringID::StatLevel), level, &maxLevel);
        }
    } else {
        if (_levelStat) {
            if (allowChangeLabels) _levelStat->sceneObject()->SetActive(true);
            _levelStat->SetUpgradeStatVisible(hasNextLevel);
            _levelStat->SetUpgradeStat(n ? std::to_string(n->level()) : std::string());
            _levelStat->SetStatValues(color, Core::LocalizedText::Of(strings, StringID::StatLevel), level, &maxLevel);
        }
        if (_levelCapStat) {
            if (allowChangeLabels) _levelCapStat->sceneObject()->SetActive(true);
            _levelCapStat->SetUpgradeStatVisible(true);
            _levelCapStat->SetUpgradeStat(n ? std::to_string(n->maxLevel()) : std::string());
            _levelCapStat->SetStatValues(color, Core::LocalizedText::Of(strings, StringID::StatLevelCap), level,
                                         &maxLevel);
        }
    }

    // Two conditions: the assignee can take part in missions, and that onboarding is done or not
    // set. Until then the recorded power stays as it was.
    const bool showsPower = dynamic_cast<const Hideout::IMissionAssignee*>(s) && missionsOnboarded();
    if (_powerStat) {
        if (allowChangeLabels) _powerStat->SetActive(showsPower);
        if (showsPower) {
            _displayedPower = static_cast<float>(MissionPowerOf(s));
            if (hasNextLevel) {
                _powerStat->SetUpgradeStat(std::to_string(MissionPowerOf(n)));
                // An unchanged power shows no arrow: 40 to 40 hides it, 40 to 45 shows it.
                _powerStat->SetUpgradeStatVisible(MissionPowerOf(n) != MissionPowerOf(s));
            } else {
                _powerStat->SetUpgradeStatVisible(false);
            }
            _powerStat->SetStatValues(color, Core::LocalizedText::Of(strings, StringID::StatPower),
                                      std::to_string(static_cast<int>(std::lround(_displayedPower))));
        }
    }

    const bool hacks = dynamic_cast<const Hideout::IVaultOpeningAssignee*>(s) != nullptr;
    if (_hackingStat) {
        if (allowChangeLabels) _hackingStat->sceneObject()->SetActive(hacks);
        if (hacks) {
            _displayedHacking = HackingPowerOf(s);
            _hackingStat->SetUpgradeStat(n ? std::to_string(HackingPowerOf(n)) : std::string());
            // Testing hasNextLevel first matters, since a null n would give a power of 0 and look
            // like a change.
            _hackingStat->SetUpgradeStatVisible(hasNextLevel && HackingPowerOf(n) != _displayedHacking);
            _hackingStat->SetStatValues(color, Core::LocalizedText::Of(strings, StringID::StatHacking),
                                        std::to_string(_displayedHacking));
        }
    }

    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(s);
    // A NoAbility object counts as having no ability. An EffectiveAbility whose inner ability is
    // null passes this test, which is why the icon is checked for null below.
    const bool abilityActive =
        ability && allowedToShowAbility() && !dynamic_cast<const Crew::Abilities::NoAbility*>(ability->ability());
    if (_abilityStat) {
        if (allowChangeLabels) _abilityStat->SetActive(abilityActive);
        if (abilityActive) {
            _displayedAbility = ability->efficiency();
            const Crew::Abilities::EffectiveAbility* next = hasNextLevel ? AbilityOf(n) : nullptr;
            if (next) {
                _abilityStat->SetUpgradeStat("+" + next->GetDisplayedEfficiency() + "%");
                // Efficiencies are floats, so they are compared with a tolerance: 12.0 to 12.005
                // counts as unchanged, 12.0 to 12.5 shows the next value.
                _abilityStat->SetUpgradeStatVisible(std::fabs(next->efficiency() - ability->efficiency()) > 0.01f);
            } else {
                _abilityStat->SetUpgradeStatVisible(false);
            }
            const auto text = [&strings](std::string_view key) { return Core::LocalizedText::Of(strings, key); };
            const std::string colorName = s->colorAffinity() ? text(s->colorAffinity()->displayName) : std::string();
            // The description text may contain "{0}" for the colour name, which is filled in here
            // and becomes empty for an assignee without an affinity. No cap is passed, so a cap
            // label on this row would not be written.
            _abilityStat->SetStatValues(
                color,
                Replace(ability->GetDescription(text, dynamic_cast<const Hideout::IAssignee*>(s)), "{0}", colorName),
                "+" + ability->GetDisplayedEfficiency() + "%");
            if (ability->ability()) _abilityStat->SetHeaderIcon(ability->ability()->_icon);
            _abilityStat->SetHeaderLable(ability->GetName(text));
        }
    }

    if (_scoreTokenIndicator) {
        const auto* character = dynamic_cast<const Crew::CharacterData*>(s);
        // Only crew characters with a next level to show get the indicator; for others it is
        // hidden and its old content stays.
        const bool shown = hasNextLevel && character;
        _scoreTokenIndicator->sceneObject()->SetActive(shown);
        if (shown) _scoreTokenIndicator->Display(*character);
    }

    // Aligned after all rows have their final texts and visibility; an earlier pass would arrange
    // the previous content.
    Align(_statsLayout);
    Align(_abilityLayout);
    Align(_baseLayout);
}

// All comparisons come before the closing Init, which overwrites the remembered numbers. With
// level 4 shown and 5 in the payload the level row is punched; after Init the same payload no
// longer counts as a rise.
void AssigneeStatsModule::ShowUpgrade(const Payload& payload) {
    const Crew::IAssigneeStats* a = payload.assigneeStats;
    if (!a) throw Engine::ArgumentNullError("payload.assigneeStats");
    if (_starDisplay && a->stars() != _displayedStars) {
        _starDisplay->HideStarAsAvailable();
        // Expects the new total, not the slot: going from 2 to 3 stars punches the third icon.
        _starDisplay->AnimateStar(a->stars());
    }
    if (_levelStat && a->level() > _displayedLevel) _levelStat->AnimateStatIncrease();
    if (_levelCapStat && a->maxLevel() > _displayedMaxLevel) _levelCapStat->AnimateStatCapIncrease();
    if (_powerStat && static_cast<float>(MissionPowerOf(a)) > _displayedPower && missionsOnboarded())
        _powerStat->AnimateStatIncrease();
    // For whole numbers this is the same as greater than: with 30 shown, 30 does nothing and 31
    // animates.
    if (_hackingStat && HackingPowerOf(a) >= _displayedHacking + 1) _hackingStat->AnimateStatIncrease();
    const Crew::Abilities::EffectiveAbility* ability = AbilityOf(a);
    // A missing ability counts as 0, so it is not a rise over any recorded efficiency of zero or
    // more.
    if (_abilityStat && (ability ? ability->efficiency() : 0.0f) > _displayedAbility && allowedToShowAbility())
        _abilityStat->AnimateStatIncrease();
    // Both flags are false: rows keep their visibility, and the next values of level, power,
    // hacking and ability are hidden now that the upgrade is done.
    Init(payload, false, false);
}

// Only switches visibility, without comparing values as Init does; the texts are those of the last
// Init.
void AssigneeStatsModule::SetUpgradeStatVisible(bool visible) {
    for (AssigneeStat* row : {_levelStat, _levelCapStat, _powerStat, _hackingStat})
        if (row) row->SetUpgradeStatVisible(visible);
    // The ability row never takes part: its next value is hidden even when visible is true.
    if (_abilityStat) _abilityStat->SetUpgradeStatVisible(false);
}

void AssigneeStatsModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // References into the panel are mapped one by one, so a new widget field needs its line here
    // as well as in Reflect. The two onboarding keys are not mapped.
    _baseLayout = map.Map(_baseLayout);
    _abilityLayout = map.Map(_abilityLayout);
    _statsLayout = map.Map(_statsLayout);
    _characterNameText = map.Map(_characterNameText);
    _starDisplay = map.Map(_starDisplay);
    _levelStat = map.Map(_levelStat);
    _levelCapStat = map.Map(_levelCapStat);
    _powerStat = map.Map(_powerStat);
    _hackingStat = map.Map(_hackingStat);
    _abilityStat = map.Map(_abilityStat);
    _scoreTokenIndicator = map.Map(_scoreTokenIndicator);
}

// The remembered _displayed numbers are not registered: they are working state that Init fills
// from the payload.
void AssigneeStatsModule::Reflect(Engine::TypeBuilder<AssigneeStatsModule>& t) {
    t.Name("AssigneeStatsModule")
        .Base<Engine::Behaviour>()
        .Field("_baseLayout", &AssigneeStatsModule::_baseLayout)
        .Field("_abilityLayout", &AssigneeStatsModule::_abilityLayout)
        .Field("_statsLayout", &AssigneeStatsModule::_statsLayout)
        .Field("_characterNameText", &AssigneeStatsModule::_characterNameText)
        .Field("_starDisplay", &AssigneeStatsModule::_starDisplay)
        .Field("_detectLevelCap", &AssigneeStatsModule::_detectLevelCap)
        .Field("_levelStat", &AssigneeStatsModule::_levelStat)
        .Field("_levelCapStat", &AssigneeStatsModule::_levelCapStat)
        .Field("_powerStat", &AssigneeStatsModule::_powerStat)
        .Field("_hackingStat", &AssigneeStatsModule::_hackingStat)
        .Field("_abilityStat", &AssigneeStatsModule::_abilityStat)
        .Field("_scoreTokenIndicator", &AssigneeStatsModule::_scoreTokenIndicator)
        .Field("_missionsAssignedOnboarding", &AssigneeStatsModule::_missionsAssignedOnboarding)
        .Field("_robotOnboarding", &AssigneeStatsModule::_robotOnboarding);
}

} // namespace Vellgate::UI::Presentation
