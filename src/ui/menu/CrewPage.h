#pragma once
// The crew page of the main screen (the characters). Placeholder: an
// empty page recognised by type until the crew page is built.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class CrewPage : public Page {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("CrewPage").template Base<Page>();
    }
};

} // namespace Vellgate::UI::Menu
