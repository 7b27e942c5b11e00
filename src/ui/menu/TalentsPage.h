#pragma once
// The talents page of the main screen. Placeholder: an empty page
// recognised by type until the talents page is built.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class TalentsPage : public Page {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TalentsPage").template Base<Page>();
    }
};

} // namespace Vellgate::UI::Menu
