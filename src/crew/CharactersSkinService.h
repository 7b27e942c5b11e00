#pragma once
// The skin service over the character data service, the unlock service,
// the wallet, the talent service and the skins' data (see
// ICharactersSkinService). Skin unlocks live in the save's unlock keys and
// the selected skins in the characters' records; the service keeps no state
// of its own.
//
// Built, in order: every skin unlocked from the start that is still locked
// is unlocked (no points, perk or analytics); the skins feature is unlocked
// when its condition holds (without onUnlocked); then every character
// level-up unlocks it once the condition holds, raising onUnlocked.
//
// TryUnlockSkin: an already unlocked skin is refused (false, logged,
// nothing charged or granted), so a second tap or a duplicate skin reward
// cannot charge or grant twice. Otherwise a SkinToken skin pays its price
// through the wallet (source as given, the skin id as purchase name;
// refused, nothing changes); the other kinds were paid elsewhere. Then the
// skin is unlocked, its perk switched on, its rarity's points added to the
// talent points, and "OutfitPerkUnlocked" logged with the runner selected
// now.
//
// The feature's condition comes as a function (the economy's condition
// asset, read by the composition root); without one it never holds.
//
// Fails: a null service or data is an ArgumentNullError naming it.

#include "crew/ICharactersSkinService.h"

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Economy {
class IUnlockService;
class IWallet;
} // namespace Vellgate::Economy

namespace Vellgate::Crew {

class CharacterData;
class CharactersSkinData;
class ICharacterDataService;
class ISkinAnalytics;
class ITalentService;

class CharactersSkinService final : public ICharactersSkinService {
public:
    static constexpr const char* LogTag = "CharactersSkinService";

    CharactersSkinService(std::shared_ptr<ICharacterDataService> characterDataService,
                          std::shared_ptr<Economy::IUnlockService> unlockService,
                          std::shared_ptr<Economy::IWallet> wallet,
                          std::shared_ptr<const CharactersSkinData> charactersSkinData,
                          std::shared_ptr<ITalentService> talentService, std::shared_ptr<ISkinAnalytics> skinAnalytics,
                          std::function<bool()> unlockCondition);
    ~CharactersSkinService() override;

    const std::vector<CharacterSkinParameters*>& GetSkinsForCharacter(std::string_view characterID) override;
    std::vector<CharacterSkinParameters*> GetAllSkins() const override;
    bool TrySelectSkin(std::string_view characterID, CharacterSkinParameters& skin) override;
    const CharacterSkinParameters* GetSelectedSkin(std::string_view characterID) override;
    bool isUnlocked() const override;
    bool IsSkinUnlocked(const CharacterSkinParameters& skin) const override;
    bool TryUnlockSkin(CharacterSkinParameters& skin, std::string_view source) override;
    std::pair<int, int> GetSkinAmounts(std::string_view characterID) override;
    bool HasPurchasableSkin(std::string_view characterID) const override;
    UI::Menu::BreadcrumbAsset* GetSkinPurchaseBreadcrumbForCharacter(std::string_view characterID) const override;
    Engine::EventView<> onUnlocked() override { return _onUnlocked.view(); }

private:
    bool UnlockIfConditionFulfilled();

    std::shared_ptr<ICharacterDataService> _characterDataService;
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    std::shared_ptr<Economy::IWallet> _wallet;
    std::shared_ptr<const CharactersSkinData> _charactersSkinData;
    std::shared_ptr<ITalentService> _talentService;
    std::shared_ptr<ISkinAnalytics> _skinAnalytics;
    std::function<bool()> _unlockCondition;
    Engine::Event<> _onUnlocked;
    Engine::Subscription _leveledUp;
};

} // namespace Vellgate::Crew
