/*
 * Describes the container to the reflection system as a Behaviour whose two payload pointers can
 * be reached under the field names given here.
 */
#include "app/states/MainDataContainer.h"

#include "app/states/AppGameOverStatePayload.h"
#include "app/states/AppLoadingStatePayload.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::States {

void MainDataContainer::Reflect(Engine::TypeBuilder<MainDataContainer>& t) {
    t.Name("MainDataContainer")
        .Base<Engine::Behaviour>()
        .Field("loadingPayload", &MainDataContainer::loadingPayload)
        .Field("gameOverPayload", &MainDataContainer::gameOverPayload);
}

} // namespace Vellgate::App::States
