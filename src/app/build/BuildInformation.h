#pragma once
// What this build is: its number (written into the data asset
// "BuildInformation" by the build), its type (the build configuration's
// VG_BUILD_TYPE: "release" by default, "dev" or "qa") and its store
// flavour.

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::App::Build {

class BuildInformation {
public:
    static constexpr const char* ResourcesPath = "BuildInformation";
    static constexpr const char* AssetPath = "Assets/Resources/BuildInformation.asset";
    static constexpr const char* DefaultStoreFlavor = "DefaultStore";
    static constexpr const char* AlternateStoreFlavor = "AlternateStore";

    std::string buildNumber;

    static std::string buildType();
    // A "dev" or "qa" build: the developers' tools are bound.
    static bool isDevelopmentBuildType() { return buildType() != "release"; }
    static std::string buildFlavor() { return DefaultStoreFlavor; }

    // The asset from the installed resources; null when it is missing.
    static std::shared_ptr<BuildInformation> Load();

    static void Reflect(Engine::TypeBuilder<BuildInformation>& t);
};

} // namespace Vellgate::App::Build
