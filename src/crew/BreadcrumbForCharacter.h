#pragma once
// A record of the skins' data: the badge that marks a purchasable skin of
// one character.

namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::Crew {

class CharacterParameters;

class BreadcrumbForCharacter {
public:
    CharacterParameters* character = nullptr;
    UI::Menu::BreadcrumbAsset* breadcrumb = nullptr;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BreadcrumbForCharacter")
            .Field("character", &BreadcrumbForCharacter::character)
            .Field("breadcrumb", &BreadcrumbForCharacter::breadcrumb);
    }
};

} // namespace Vellgate::Crew
