#pragma once
// When a badge hides behind a popup: while a popup of the same class as
// _popup is current, in every button (Everything) or only in buttons under
// the bottom bar's back button (BackButton, the default).
//
// Fails: a mode value outside the two is an InvalidOperationError
// "Type of SuppressMode not handled: <value>".

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {
class View;
}

namespace Vellgate::UI::Menu {

class Breadcrumb;

enum class SuppressMode { Everything = 0, BackButton = 1 };

struct PopupSuppressSettings {
    SuppressMode _suppressMode = SuppressMode::BackButton;
    Core::View* _popup = nullptr;

    bool GetOverride(const Breadcrumb& breadcrumb, const Core::View* currentPopup) const;
    bool IsPopupMatch(const Core::View* currentPopup) const;
    // "Suppressing breadcrumb on <mode> when <popup> is active".
    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<PopupSuppressSettings>& t);
};

} // namespace Vellgate::UI::Menu
