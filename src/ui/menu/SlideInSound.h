#pragma once
// A sound a view plays on each show (a slide-in's, a celebration's rank-up):
// made from its definition on the first play and reused after. No sound without a definition or without
// the view services.

#include "ui/core/IUISound.h"

#include <memory>
#include <string>

namespace Vellgate::UI::Menu {

class SlideInSound {
public:
    SlideInSound() = default;
    // A copy (of an instantiated view) makes its own instance.
    SlideInSound(const SlideInSound&) {}
    SlideInSound& operator=(const SlideInSound&) { return *this; }

    void Play(const std::string& definition);

private:
    std::unique_ptr<Core::IUISound> _instance;
    bool _made = false;
};

} // namespace Vellgate::UI::Menu
