#pragma once
// The shop page of the main screen. Placeholder: an empty page recognised
// by type until the shop's page is built.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class ShopPage : public Page {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ShopPage").template Base<Page>();
    }
};

} // namespace Vellgate::UI::Menu
