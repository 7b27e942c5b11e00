#pragma once
// Registers the device services' data assets and components (content
// under Device/) with a type registry and the component factory.

namespace Engine {
class ComponentFactory;
class TypeRegistry;
} // namespace Engine

namespace Vellgate::App::Device {

class DeviceContentTypes {
public:
    static void Register(Engine::TypeRegistry& registry, Engine::ComponentFactory& components);
};

} // namespace Vellgate::App::Device
