/*
 * Describes CameraThemeData to the engine's type builder: the type's name first, then pairs of a
 * field name and a member pointer, so a renamed member also has a string to change here.
 */
#include "run/camera/CameraThemeData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Camera {

void CameraThemeData::Reflect(Engine::TypeBuilder<CameraThemeData>& t) {
    t.Name("CameraThemeData")
        .Field("_blendTime", &CameraThemeData::_blendTime)
        .Field("_fogSettings", &CameraThemeData::_fogSettings)
        .Field("_skylineSettings", &CameraThemeData::_skylineSettings)
        .Field("_overrideBackgroundVisibility", &CameraThemeData::_overrideBackgroundVisibility)
        .Field("_backgroundVisibility", &CameraThemeData::_backgroundVisibility)
        .Field("_colorLookup", &CameraThemeData::_colorLookup);
}

} // namespace Vellgate::Run::Camera
