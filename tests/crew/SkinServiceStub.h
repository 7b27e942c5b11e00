#pragma once
// A skin service that knows no skins, for the tests of the code that calls
// one or two of its operations: they derive and override those.

#include "crew/ICharactersSkinService.h"

namespace Vellgate::Tests {

class SkinServiceStub : public Crew::ICharactersSkinService {
public:
    const std::vector<Crew::CharacterSkinParameters*>& GetSkinsForCharacter(std::string_view) override { return _none; }
    std::vector<Crew::CharacterSkinParameters*> GetAllSkins() const override { return {}; }
    bool TrySelectSkin(std::string_view, Crew::CharacterSkinParameters&) override { return false; }
    const Crew::CharacterSkinParameters* GetSelectedSkin(std::string_view) override { return nullptr; }
    bool isUnlocked() const override { return false; }
    bool IsSkinUnlocked(const Crew::CharacterSkinParameters&) const override { return false; }
    bool TryUnlockSkin(Crew::CharacterSkinParameters&, std::string_view) override { return false; }
    std::pair<int, int> GetSkinAmounts(std::string_view) override { return {0, 0}; }
    bool HasPurchasableSkin(std::string_view) const override { return false; }
    UI::Menu::BreadcrumbAsset* GetSkinPurchaseBreadcrumbForCharacter(std::string_view) const override {
        return nullptr;
    }
    Engine::EventView<> onUnlocked() override { return _unlocked.view(); }

private:
    std::vector<Crew::CharacterSkinParameters*> _none;
    Engine::Event<> _unlocked;
};

} // namespace Vellgate::Tests
