#include "app/root/AppInitializedTypes.h"

#include "app/root/InitializedTypeList.h"
#include "app/states/CameraMachineBehaviour.h"
#include "run/camera/CameraModifier.h"

namespace Vellgate::App::Root {

void AppInitializedTypes::Fill(InitializedTypeList& list, Engine::TypeRegistry& registry) {
    list.Add<States::CameraMachineBehaviour>(registry);
    list.Add<Run::Camera::CameraModifier>(registry);
}

} // namespace Vellgate::App::Root
