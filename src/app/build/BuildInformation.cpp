/*
 * Reports the build type fixed at compile time and loads the build number from an asset.
 */
#include "app/build/BuildInformation.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

#ifndef VG_BUILD_TYPE
// Must be a quoted string literal, as buildType() returns it as text. Any value other than
// "release" counts as a development build.
#define VG_BUILD_TYPE "release"
#endif

namespace Vellgate::App::Build {

std::string BuildInformation::buildType() { return VG_BUILD_TYPE; }

std::shared_ptr<BuildInformation> BuildInformation::Load() {
    if (!Engine::Resources::installed()) return nullptr;
    return Engine::Resources::Load<BuildInformation>(ResourcesPath);
}

void BuildInformation::Reflect(Engine::TypeBuilder<BuildInformation>& t) {
    t.Name("BuildInformation").Field("buildNumber", &BuildInformation::buildNumber);
}

} // namespace Vellgate::App::Build
