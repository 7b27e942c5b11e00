/*
 * Joins three sources to answer questions about skins: the character data service says which skins
 * exist and which is selected, the unlock service says which are owned, and the wallet says what
 * can be paid for. Construction first brings the unlocks up to date with the data, then leaves a
 * level-up subscription that tests the feature's condition again. Unlocking a skin does not select
 * it, and selecting needs it unlocked, so for a locked skin TryUnlockSkin must succeed before
 * TrySelectSkin can.
 */
#include "crew/CharactersSkinService.h"

#include "core/logging/Log.h"
#include "crew/CharacterData.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharactersSkinData.h"
#include "crew/ICharacterDataService.h"
#include "crew/ISkinAnalytics.h"
#include "crew/ITalentService.h"
#include "crew/Perk.h"
#include "crew/SkinRarityData.h"
#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "engine/base/Errors.h"

#include <algorithm>

namespace Vellgate::Crew {

namespace {

// The log is created on the first call, not at program start, so it does not depend on the order
// in which statics are initialised.
const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create(CharactersSkinService::LogTag);
    return *log;
}

// Runs inside the constructor's initialiser list, so a null dependency throws before the
// constructor body can unlock anything or subscribe.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) throw Engine::ArgumentNullError(name);
    return value;
}

} // namespace

CharactersSkinService::CharactersSkinService(std::shared_ptr<ICharacterDataService> characterDataService,
                                             std::shared_ptr<Economy::IUnlockService> unlockService,
                                             std::shared_ptr<Economy::IWallet> wallet,
                                             std::shared_ptr<const CharactersSkinData> charactersSkinData,
                                             std::shared_ptr<ITalentService> talentService,
                                             std::shared_ptr<ISkinAnalytics> skinAnalytics,
                                             std::function<bool()> unlockCondition)
    : _characterDataService(Required(std::move(characterDataService), "characterDataService")),
      _unlockService(Required(std::move(unlockService), "unlockService")),
      _wallet(Required(std::move(wallet), "wallet")),
      _charactersSkinData(Required(std::move(charactersSkinData), "charactersSkinData")),
      _talentService(Required(std::move(talentService), "talentService")),
      _skinAnalytics(Required(std::move(skinAnalytics), "skinAnalytics")),
      _unlockCondition(std::move(unlockCondition)) {
    // Skins already unlocked are skipped, so Unlock is not repeated for them on each start.
    for (CharacterSkinParameters* skin : GetAllSkins())
        if (skin->initiallyUnlocked() && !IsSkinUnlocked(*skin)) (void)_unlockService->Unlock(*skin);
    (void)UnlockIfConditionFulfilled();
    // The handler captures this, so the subscription must not outlive the service. _leveledUp is
    // the last member declared and therefore the first destroyed.
    _leveledUp = _characterDataService->onCharacterLeveledUp().Subscribe(
        [this](const ICharacterDataService&, const CharacterLeveledUpEventArgs&) {
            if (UnlockIfConditionFulfilled()) _onUnlocked.Publish();
        });
}

CharactersSkinService::~CharactersSkinService() = default;

const std::vector<CharacterSkinParameters*>& CharactersSkinService::GetSkinsForCharacter(std::string_view characterID) {
    return _characterDataService->Get(characterID).GetAllSkins();
}

// Builds a new list on each call and leaves out null entries. GetSkinsForCharacter hands out the
// character's own list unfiltered, so its users test for null themselves.
std::vector<CharacterSkinParameters*> CharactersSkinService::GetAllSkins() const {
    std::vector<CharacterSkinParameters*> skins;
    for (const CharacterData* character : _characterDataService->GetCharacters())
        for (CharacterSkinParameters* skin : character->GetAllSkins())
            if (skin) skins.push_back(skin);
    return skins;
}

// True means the skin is the selected one afterwards, including when it already was; in that case
// nothing is written or logged.
bool CharactersSkinService::TrySelectSkin(std::string_view characterID, CharacterSkinParameters& skin) {
    CharacterData& character = _characterDataService->Get(characterID);
    if (!IsSkinUnlocked(skin)) return false;
    // Read before SelectSkin, because afterwards the previous selection could no longer be asked
    // for. It may be null, and then no change is logged.
    const CharacterSkinParameters* old = character.GetSelectedSkinData();
    if (old == &skin) return true;
    character.SelectSkin(skin.id());
    if (old) _skinAnalytics->LogSkinChanged(*old, skin, character.characterParameters());
    return true;
}

const CharacterSkinParameters* CharactersSkinService::GetSelectedSkin(std::string_view characterID) {
    return _characterDataService->Get(characterID).GetSelectedSkinData();
}

bool CharactersSkinService::isUnlocked() const {
    const Economy::IUnlock* unlock = _charactersSkinData->unlock();
    return unlock && _unlockService->IsUnlocked(*unlock);
}

bool CharactersSkinService::IsSkinUnlocked(const CharacterSkinParameters& skin) const {
    return _unlockService->IsUnlocked(skin);
}

bool CharactersSkinService::TryUnlockSkin(CharacterSkinParameters& skin, std::string_view source) {
    if (IsSkinUnlocked(skin)) {
        ClassLog().Error("The skin " + skin.id() + " is already unlocked; " + std::string(source) +
                         " neither pays nor grants it again");
        return false;
    }
    // The kind is tested first, so the wallet is not touched for a skin of another kind. Paying
    // comes before Unlock, so a refused payment leaves the skin locked.
    if (skin.skinUnlockType() == CharacterSkinUnlockType::SkinToken &&
        !_wallet->TrySpend(source, skin.id(), skin.price()))
        return false;
    (void)_unlockService->Unlock(skin);
    if (Perk* perk = skin.playerPerk()) perk->Activate();
    // A skin without rarity data adds 0 points. With 3 points held and a rarity worth 2, the total
    // is set to 5.
    const SkinRarityData* rarity = skin.rarityData();
    _talentService->setTalentPoints(_talentService->talentPoints() +
                                    (rarity ? rarity->talentPointsGainedWhenUnlocked() : 0));
    _skinAnalytics->LogNewSkinUnlocked(skin, _characterDataService->GetSelected().characterParameters(), source);
    return true;
}

// The unlocked count comes first and the length of the character's list second: five skins with
// two unlocked give {2, 5}.
std::pair<int, int> CharactersSkinService::GetSkinAmounts(std::string_view characterID) {
    const auto& skins = GetSkinsForCharacter(characterID);
    const auto unlocked = std::count_if(skins.begin(), skins.end(), [this](const CharacterSkinParameters* skin) {
        return skin && IsSkinUnlocked(*skin);
    });
    return {static_cast<int>(unlocked), static_cast<int>(skins.size())};
}

// Stops at the first locked token skin whose price the wallet could pay; nothing is spent. Each
// price is tested alone, so true does not mean that several skins are affordable together.
bool CharactersSkinService::HasPurchasableSkin(std::string_view characterID) const {
    for (const CharacterSkinParameters* skin : _characterDataService->Get(characterID).GetAllSkins()) {
        if (!skin || skin->initiallyUnlocked() || skin->skinUnlockType() != CharacterSkinUnlockType::SkinToken ||
            IsSkinUnlocked(*skin))
            continue;
        if (_wallet->CanSpend(skin->price())) return true;
    }
    return false;
}

UI::Menu::BreadcrumbAsset*
CharactersSkinService::GetSkinPurchaseBreadcrumbForCharacter(std::string_view characterID) const {
    // Entries without a character are skipped, and the first match wins if a character is listed
    // twice.
    for (const BreadcrumbForCharacter& entry : _charactersSkinData->skinPurchaseBreadcrumbs())
        if (entry.character && entry.character->id() == characterID) return entry.breadcrumb;
    throw Engine::ArgumentError("No skin purchase breadcrumb found for " + std::string(characterID), "characterID");
}

// Returns true only when this call did the unlocking, which keeps onUnlocked from being raised
// again at later level-ups. The function is tested before it is called, because calling an empty
// std::function throws.
bool CharactersSkinService::UnlockIfConditionFulfilled() {
    Economy::IUnlock* unlock = _charactersSkinData->unlock();
    if (!unlock || isUnlocked() || !_unlockCondition || !_unlockCondition()) return false;
    (void)_unlockService->Unlock(*unlock);
    return true;
}

} // namespace Vellgate::Crew
