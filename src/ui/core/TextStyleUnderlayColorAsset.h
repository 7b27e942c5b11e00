#pragma once
// Colours its label's underlay ("_UnderlayColor") from a palette colour asset.

#include "ui/core/TextStyleColorAsset.h"

namespace Vellgate::UI::Core {

class TextStyleUnderlayColorAsset : public TextStyleColorAsset {
public:
    ColorAsset* _underlayColor = nullptr;

    static void Reflect(Engine::TypeBuilder<TextStyleUnderlayColorAsset>& t);

protected:
    const ColorAsset* colorAsset() const override { return _underlayColor; }
    int propertyId() const override;
};

} // namespace Vellgate::UI::Core
