#pragma once
// The project's engine settings from "project.json" at the content root:
// the tag list, the names of the 32 layers, which layers collide with which
// (kept symmetrical), the default physics step and the screen the headless
// build pretends to have.
//
// Parse and LoadFile throw InvalidDataError whose message starts with the
// file's name and names the offending member ("content/project.json:
// unknown field 'layerz' in project settings"); LoadFile throws IOError when
// the file cannot be read. Lookups with a layer outside 0..31 throw
// ArgumentOutOfRangeError naming the parameter.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ProjectSettings {
public:
    static constexpr int LayerCount = 32;
    static constexpr const char* FileName = "project.json";

    // Tag "Untagged", layer 0 "Default", every pair colliding, 0.02 s step,
    // a 1080 x 1920 screen at 440 dpi.
    ProjectSettings();

    static ProjectSettings Parse(std::string_view text, const std::string& sourceName);
    static ProjectSettings LoadFile(const std::filesystem::path& path);

    const std::vector<std::string>& tags() const { return _tags; }
    bool HasTag(std::string_view tag) const;

    // "" for an unnamed layer or one outside 0..31.
    const std::string& LayerToName(int layer) const;
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;

    bool GetLayerCollision(int layer1, int layer2) const;
    // Sets both halves of the matrix.
    void SetLayerCollision(int layer1, int layer2, bool collide);
    // Bit n set when the layer collides with layer n.
    std::uint32_t CollisionMask(int layer) const;

    double fixedTimestep() const { return _fixedTimestep; }
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    float screenDpi() const { return _screenDpi; }

private:
    std::vector<std::string> _tags;
    std::array<std::string, LayerCount> _layers;
    std::array<std::uint32_t, LayerCount> _collisions{};
    double _fixedTimestep = 0.02;
    int _screenWidth = 1080;
    int _screenHeight = 1920;
    float _screenDpi = 440.0f;
};

} // namespace Engine
