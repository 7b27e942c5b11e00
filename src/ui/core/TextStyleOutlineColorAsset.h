#pragma once
// Colours its label's outline ("_OutlineColor") from a palette colour asset.

#include "ui/core/TextStyleColorAsset.h"

namespace Vellgate::UI::Core {

class TextStyleOutlineColorAsset : public TextStyleColorAsset {
public:
    ColorAsset* _outlineColor = nullptr;

    static void Reflect(Engine::TypeBuilder<TextStyleOutlineColorAsset>& t);

protected:
    const ColorAsset* colorAsset() const override { return _outlineColor; }
    int propertyId() const override;
};

} // namespace Vellgate::UI::Core
