/*
 * Fills the popup from the current weekend each time it is about to show, then tags that weekend.
 * The weekend is resolved anew on every Showing through a provider shared by all instances, so
 * InitializeType has to run before the first one.
 */
#include "liveops/views/BonusXpWeekendPopup.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "liveops/events/IBonusXpWeekend.h"
#include "ui/core/Countdown.h"

namespace Vellgate::LiveOps::Views {

namespace {
Engine::Provider<Events::IBonusXpWeekend>& WeekendProvider() {
    static Engine::Provider<Events::IBonusXpWeekend> provider;
    return provider;
}
} // namespace

// Wraps the two-part pattern into the placeholder "{0:+0.%;-0.%}", whose part after the semicolon
// serves negative values.
std::string BonusXpWeekendPopup::XpBonusText(float xpBonus) {
    return Engine::Format(std::string("{0:") + XpBonusFormat + "}", xpBonus);
}

void BonusXpWeekendPopup::Showing() {
    UI::Core::Popup::Showing();
    const auto weekend = WeekendProvider() ? WeekendProvider()() : nullptr;
    // Without a weekend the tag is not touched either.
    if (!weekend) return;
    if (_xpBonusLabel) _xpBonusLabel->setText(XpBonusText(weekend->GetXpBonus()));
    if (_countDown) {
        const auto period = weekend->GetPeriod();
        // Both the period and its end are optional, so each is tested before the end is read.
        _countDown->setEnd(period && period->end() ? *period->end() : Engine::DateTime::MaxValue);
    }
    weekend->UpdateTag(Events::BonusXpWeekendTag::PopupSeen);
}

void BonusXpWeekendPopup::InitializeType(Engine::Provider<Events::IBonusXpWeekend> bonusXpWeekend) {
    WeekendProvider() = std::move(bonusXpWeekend);
}

void BonusXpWeekendPopup::ResetTypeForTests() { WeekendProvider() = {}; }

// The copy constructor took over the template's own pointers; here they are exchanged for what the
// map gives for this copy.
void BonusXpWeekendPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _xpBonusLabel = map.Map(_xpBonusLabel);
    _countDown = map.Map(_countDown);
}

void BonusXpWeekendPopup::Reflect(Engine::TypeBuilder<BonusXpWeekendPopup>& t) {
    t.Name("BonusXpWeekendPopup")
        .Base<UI::Core::Popup>()
        .Field("_xpBonusLabel", &BonusXpWeekendPopup::_xpBonusLabel)
        .Field("_countDown", &BonusXpWeekendPopup::_countDown)
        .Method("InitializeType", &BonusXpWeekendPopup::InitializeType);
}

} // namespace Vellgate::LiveOps::Views
