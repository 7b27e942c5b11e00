#pragma once
// A badge of the main menu: one kind of attention. Its override and default
// state are the half the features write (Core::Values::BreadcrumbOverride,
// below every feature module); this half adds the visuals
// (templateParameters) and the popup suppression, and the kinds
// (ui/menu/breadcrumbs) add their rules (AllowShow). A plain
// BreadcrumbAsset follows its override alone.
//
// The name is the asset's file stem, given once by the composition root
// (BreadcrumbData::NameAssets); the breadcrumb system's messages name it.

#include "core/values/BreadcrumbOverride.h"
#include "ui/menu/PopupSuppressSettings.h"

#include <string>

namespace Vellgate::UI::Core {
class View;
}

namespace Vellgate::UI::Menu {

class Breadcrumb;
class BreadcrumbTemplateParameters;

class BreadcrumbAsset : public ::Vellgate::Core::Values::BreadcrumbOverride {
public:
    BreadcrumbTemplateParameters* _templateParameters = nullptr;
    bool _suppressOnPopup = false;
    PopupSuppressSettings _popupSuppressSettings;

    virtual BreadcrumbTemplateParameters* templateParameters() const { return _templateParameters; }
    // False unless _suppressOnPopup; then the suppression settings decide.
    bool SuppressedByPopup(const Breadcrumb& breadcrumb, const Core::View* currentPopup) const;

    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BreadcrumbAsset")
            .template Base<::Vellgate::Core::Values::BreadcrumbOverride>()
            .Field("_templateParameters", &BreadcrumbAsset::_templateParameters)
            .Field("_suppressOnPopup", &BreadcrumbAsset::_suppressOnPopup)
            .Field("_popupSuppressSettings", &BreadcrumbAsset::_popupSuppressSettings);
    }

private:
    std::string _name;
};

} // namespace Vellgate::UI::Menu
