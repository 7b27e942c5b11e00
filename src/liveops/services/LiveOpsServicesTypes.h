#pragma once
// Registers the types of the live features with the type registry: the
// data assets content holds (events, challenge events with their goals,
// medals; the time-trial and gold-rush assets, which name the run's
// payloads, are the run's registration's). Safe to call more than once; the composition root (and
// tools/content-check) call it after the UI's, the localization's and the
// economy's registrations, whose types these assets name.

namespace Engine {
class TypeRegistry;
}

namespace Vellgate::LiveOps {

void RegisterLiveOpsServicesTypes(Engine::TypeRegistry& registry);

} // namespace Vellgate::LiveOps
