#pragma once
// The material-customising spawner designers place: spawns a
// RendererMaterialCustomizedPoolObject and switches its shader keywords.

#include "level/art/CustomizedPooledSceneObjectSpawner.h"
#include "level/art/MaterialCustomization.h"
#include "level/art/RendererMaterialCustomizedPoolObject.h"

namespace Vellgate::Level::Art {

class RendererMaterialCustomizedPooledSceneObjectSpawner
    : public CustomizedPooledSceneObjectSpawner<RendererMaterialCustomizedPoolObject, MaterialCustomization> {
public:
    RendererMaterialCustomizedPooledSceneObjectSpawner() = default;
    RendererMaterialCustomizedPooledSceneObjectSpawner(const RendererMaterialCustomizedPooledSceneObjectSpawner&) =
        default;
};

} // namespace Vellgate::Level::Art
