#pragma once
// A model named in designer data with its placement: the template to
// instantiate and where the instance sits. Clone copies the placement and
// keeps the same template, so changing the clone leaves this record alone.
// Its content form names the template ("modelTemplate": {"$asset": …}) and
// the placement ("transformSetup").

#include "ui/presentation/TransformSetup.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::UI::Presentation {

struct TemplateTransformSetup {
    Engine::SceneObject* modelTemplate = nullptr;
    TransformSetup transformSetup;

    TemplateTransformSetup Clone() const { return {modelTemplate, transformSetup}; }

    template <class B>
    static void Reflect(B& t) {
        t.Name("TemplateTransformSetup")
            .Field("modelTemplate", &TemplateTransformSetup::modelTemplate)
            .Field("transformSetup", &TemplateTransformSetup::transformSetup);
    }
};

// A placement kept as a data asset of its own, shared by designer data.
struct TransformSetupAsset {
    TransformSetup transformSetup;

    template <class B>
    static void Reflect(B& t) {
        t.Name("TransformSetupAsset").Field("transformSetup", &TransformSetupAsset::transformSetup);
    }
};

} // namespace Vellgate::UI::Presentation
