#pragma once
// A pooled object that takes a customisation each time a customised
// spawner hands it out (for example shader keywords of its material).

#include "core/pools/PooledSceneObject.h"

namespace Vellgate::Level::Art {

template <class TCustomization>
class CustomizablePooledSceneObject : public Core::Pools::PooledSceneObject {
public:
    virtual void ApplyCustomization(const TCustomization& customization) = 0;

protected:
    CustomizablePooledSceneObject() = default;
    CustomizablePooledSceneObject(const CustomizablePooledSceneObject&) = default;
};

} // namespace Vellgate::Level::Art
