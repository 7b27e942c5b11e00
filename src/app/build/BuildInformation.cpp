#include "app/build/BuildInformation.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::Build {

std::shared_ptr<BuildInformation> BuildInformation::Load() {
    if (!Engine::Resources::installed()) return nullptr;
    return Engine::Resources::Load<BuildInformation>(ResourcesPath);
}

void BuildInformation::Reflect(Engine::TypeBuilder<BuildInformation>& t) {
    t.Name("BuildInformation").Field("buildNumber", &BuildInformation::buildNumber);
}

} // namespace Vellgate::App::Build
