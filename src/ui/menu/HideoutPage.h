#pragma once
// The hideout page of the main screen (its rooms). Least form: recognised
// by type; the hideout's issue gives it its content.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class HideoutPage : public Page {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("HideoutPage").template Base<Page>();
    }
};

} // namespace Vellgate::UI::Menu
