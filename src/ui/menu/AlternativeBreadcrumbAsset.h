#pragma once
// A badge kind with a second look: while any of its trigger badges is
// enabled (rules included, tested in list order up to the first), it shows
// _alternativeTemplate instead of its own visuals. The kinds deriving from
// it supply the rule.

#include "ui/menu/BreadcrumbAsset.h"

#include <vector>

namespace Vellgate::UI::Menu {

class AlternativeBreadcrumbAsset : public BreadcrumbAsset {
public:
    std::vector<BreadcrumbAsset*> _alternativeTriggerBreadcrumb;
    BreadcrumbTemplateParameters* _alternativeTemplate = nullptr;

    BreadcrumbTemplateParameters* templateParameters() const override {
        for (const BreadcrumbAsset* trigger : _alternativeTriggerBreadcrumb)
            if (trigger && trigger->enabled()) return _alternativeTemplate;
        return _templateParameters;
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AlternativeBreadcrumbAsset")
            .template Base<BreadcrumbAsset>()
            .Field("_alternativeTriggerBreadcrumb", &AlternativeBreadcrumbAsset::_alternativeTriggerBreadcrumb)
            .Field("_alternativeTemplate", &AlternativeBreadcrumbAsset::_alternativeTemplate);
    }
};

} // namespace Vellgate::UI::Menu
