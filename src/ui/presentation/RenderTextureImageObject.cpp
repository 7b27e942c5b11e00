/*
 * Hands the designer's template to the RenderedImage on the same object once, at wake.
 */
#include "ui/presentation/RenderTextureImageObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/presentation/RenderedImage.h"

namespace Vellgate::UI::Presentation {

void RenderTextureImageObject::Awake() {
    if (!_templateTransformSetup.modelTemplate) return;
    // The image owns the new instance from here on, so clearing or destroying the image destroys
    // it; without a RenderedImage nothing is instantiated.
    if (auto* image = GetComponent<RenderedImage>()) image->InstantiateAndAddObject(_templateTransformSetup);
}

void RenderTextureImageObject::Reflect(Engine::TypeBuilder<RenderTextureImageObject>& t) {
    t.Name("RenderTextureImageObject")
        .Base<Engine::Behaviour>()
        .Field("_templateTransformSetup", &RenderTextureImageObject::_templateTransformSetup);
}

} // namespace Vellgate::UI::Presentation
