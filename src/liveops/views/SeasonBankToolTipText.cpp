/*
 * Builds the bank tooltip's text on demand from a season pass provider that all instances of the
 * class share. InitializeType must set that provider before GetText can return anything but an
 * empty string. The service is fetched anew on each call, so no text or season data is kept
 * between calls.
 */
#include "liveops/views/SeasonBankToolTipText.h"

#include "economy/Loot.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonTrackEntry.h"

#include <memory>

namespace Vellgate::LiveOps::Views {

namespace {
Engine::Provider<Progression::ISeasonPassService>& SeasonPass() {
    static Engine::Provider<Progression::ISeasonPassService> seasonPass;
    return seasonPass;
}
} // namespace

void SeasonBankToolTipText::InitializeType(Engine::Provider<Progression::ISeasonPassService> seasonPassService) {
    SeasonPass() = std::move(seasonPassService);
}

void SeasonBankToolTipText::ResetTypeForTests() { SeasonPass() = nullptr; }

std::string SeasonBankToolTipText::GetText() {
    // The shared_ptr holds the service while bank, a plain pointer obtained from it, is in use.
    std::shared_ptr<Progression::ISeasonPassService> seasonPass = SeasonPass() ? SeasonPass()() : nullptr;
    if (!seasonPass) return {};
    const Progression::SeasonTrackEntry* bank = seasonPass->currentSeasonBankReward();
    if (!bank) return {};
    int xpRequired = 0;
    // A failed query counts as 0. A bank at 5000 XP with 4000 required shows 1000, and with a
    // failed query it shows the full 5000.
    if (!seasonPass->TryGetXpRequiredToCompleteCurrentSeason(false, xpRequired)) xpRequired = 0;
    return Engine::Format(TextOf(_seasonBankToolTipTextFormat), bank->requiredXp() - xpRequired,
                          bank->reward().amount());
}

void SeasonBankToolTipText::Reflect(Engine::TypeBuilder<SeasonBankToolTipText>& t) {
    t.Name("SeasonBankToolTipText")
        .Base<UI::Menu::ToolTipText>()
        .Field("_seasonBankToolTipTextFormat", &SeasonBankToolTipText::_seasonBankToolTipTextFormat)
        .Method("InitializeType", &SeasonBankToolTipText::InitializeType);
}

} // namespace Vellgate::LiveOps::Views
