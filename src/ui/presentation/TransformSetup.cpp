/*
 * Binds the three placement vectors to the field names that content uses, so a changed string here
 * changes the content's form.
 */
#include "ui/presentation/TransformSetup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Presentation {

void TransformSetup::Reflect(Engine::TypeBuilder<TransformSetup>& t) {
    t.Name("TransformSetup")
        .Field("position", &TransformSetup::position)
        .Field("rotation", &TransformSetup::rotation)
        .Field("scale", &TransformSetup::scale);
}

} // namespace Vellgate::UI::Presentation
