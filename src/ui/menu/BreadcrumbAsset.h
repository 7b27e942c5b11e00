#pragma once
// A badge of the main menu. Least form: the override a feature sets to
// make its badge show (enabled = true); the breadcrumb system reads it
// when it lands.

#include <utility>

namespace Vellgate::UI::Menu {

class BreadcrumbAsset {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool value) { _enabled = value; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BreadcrumbAsset");
    }

private:
    bool _enabled = false;
};

} // namespace Vellgate::UI::Menu
