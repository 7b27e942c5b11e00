/*
 * Writes one stat row's texts, colours and visibility, treating its labels, images and layouts as
 * optional. Setters that change the width of the value part end in Realign, so the row closes up
 * around its new content. _hasStatCap decides both whether the cap and separator are shown and
 * whether a cap increase is animated on the cap or on the value.
 */
#include "ui/presentation/assignees/AssigneeStat.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/BaseLayout.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/assignees/AssigneeParts.h"

namespace Vellgate::UI::Presentation {

namespace {
void Punch(Engine::Label* label) {
    if (label) AssigneeTweens::PunchScale(label->transform(), 0.5f, 0.2f);
}
} // namespace

void AssigneeStat::SetActive(bool active) {
    // Compares the row's own flag, not whether its parents are active, so a row under a hidden
    // parent can still be switched.
    if (sceneObject()->activeSelf() == active) return;
    sceneObject()->SetActive(active);
    // The content root is only ever switched on here; hiding the row's own object is enough to
    // hide it, and showing the row then brings back a root that was left inactive.
    if (active) AssigneeParts::SetActive(_root, true);
}

void AssigneeStat::OnEnable() {
    // Applied at enabling, so a change of _hasStatCap on an enabled row is not visible until it is
    // enabled again.
    if (_statCap) _statCap->sceneObject()->SetActive(_hasStatCap);
    if (_separator) _separator->sceneObject()->SetActive(_hasStatCap);
    Realign();
}

void AssigneeStat::Realign() {
    if (_layout) _layout->Align();
}

void AssigneeStat::SetStat(const std::string& value) {
    if (_stat) _stat->setText(value);
    Realign();
}

void AssigneeStat::SetStatCap(const std::string& value) {
    if (_statCap) _statCap->setText(value);
    Realign();
}

void AssigneeStat::SetStatDescription(const std::string& value) {
    // Does not realign by itself; within SetStatValues the SetStat that follows does it.
    if (_description) _description->setText(value);
}

void AssigneeStat::SetStatColor(Engine::Color color) {
    if (_statBackgroundImage) _statBackgroundImage->setColor(color);
}

void AssigneeStat::SetStatValues(Engine::Color color, const std::string& description, const std::string& statValue,
                                 const std::string* statCapValue) {
    // The description goes before the value, so the realign in SetStat already sees both new
    // texts. A cap given to a row without one is dropped, which lets callers pass the cap without
    // checking the row.
    SetStatDescription(description);
    SetStatColor(color);
    SetStat(statValue);
    if (statCapValue && _hasStatCap) SetStatCap(*statCapValue);
}

// Switches the arrow and the next value together and leaves the text as it is, so SetUpgradeStat
// may be called before or after it.
void AssigneeStat::SetUpgradeStatVisible(bool visible) {
    AssigneeParts::SetActive(_upgradeToStatArrow, visible);
    if (_upgradeToStat) _upgradeToStat->sceneObject()->SetActive(visible);
    Realign();
}

// Answers from the label alone: a row that has an arrow but no next-value label reports false.
bool AssigneeStat::upgradeStatVisible() const { return _upgradeToStat && _upgradeToStat->sceneObject()->activeSelf(); }

void AssigneeStat::SetUpgradeStat(const std::string& value) {
    if (_upgradeToStat) _upgradeToStat->setText(value);
    Realign();
}

void AssigneeStat::AnimateStatIncrease() {
    // The next value has become the current one, so it is hidden before the punch. The new number
    // is not written here; the caller sets it with SetStat or SetStatValues.
    SetUpgradeStatVisible(false);
    Punch(_stat);
}

void AssigneeStat::AnimateStatCapIncrease() {
    // A row without a cap has no visible cap label to punch, so the increase is shown on its main
    // value.
    if (!_hasStatCap) {
        AnimateStatIncrease();
        return;
    }
    SetUpgradeStatVisible(false);
    Punch(_statCap);
}

void AssigneeStat::SetHeaderIcon(const std::string& sprite) {
    if (_headerIcon) _headerIcon->setSprite(sprite);
}

void AssigneeStat::SetHeaderLable(const std::string& text) {
    if (!_headerLable) return;
    _headerLable->setText(text);
    // The header has its own layout, and the row's Realign does not cover it.
    if (_headerLayout) _headerLayout->Align();
}

void AssigneeStat::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _root = map.Map(_root);
    _layout = map.Map(_layout);
    _description = map.Map(_description);
    _stat = map.Map(_stat);
    _separator = map.Map(_separator);
    _statCap = map.Map(_statCap);
    _upgradeToStat = map.Map(_upgradeToStat);
    _upgradeToStatArrow = map.Map(_upgradeToStatArrow);
    _statBackgroundImage = map.Map(_statBackgroundImage);
    _headerIcon = map.Map(_headerIcon);
    _headerLable = map.Map(_headerLable);
    _headerLayout = map.Map(_headerLayout);
}

void AssigneeStat::Reflect(Engine::TypeBuilder<AssigneeStat>& t) {
    t.Name("AssigneeStat")
        .Base<Engine::Behaviour>()
        .Field("_root", &AssigneeStat::_root)
        .Field("_hasStatCap", &AssigneeStat::_hasStatCap)
        .Field("_layout", &AssigneeStat::_layout)
        .Field("_description", &AssigneeStat::_description)
        .Field("_stat", &AssigneeStat::_stat)
        .Field("_separator", &AssigneeStat::_separator)
        .Field("_statCap", &AssigneeStat::_statCap)
        .Field("_upgradeToStat", &AssigneeStat::_upgradeToStat)
        .Field("_upgradeToStatArrow", &AssigneeStat::_upgradeToStatArrow)
        .Field("_statBackgroundImage", &AssigneeStat::_statBackgroundImage)
        .Field("_headerIcon", &AssigneeStat::_headerIcon)
        .Field("_headerLable", &AssigneeStat::_headerLable)
        .Field("_headerLayout", &AssigneeStat::_headerLayout);
}

} // namespace Vellgate::UI::Presentation
