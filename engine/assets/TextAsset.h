#pragma once
// A text file of the game's data, read whole when asked: the per-language
// text tables are handed to their readers this way, so a language whose
// texts are never shown is never read. FromFile reads the file on every
// ReadText (IOError "Could not read <file>" when it cannot); FromText holds
// its text, for tests and tools.

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class TextAsset {
public:
    static std::shared_ptr<const TextAsset> FromFile(std::string name, std::filesystem::path file);
    static std::shared_ptr<const TextAsset> FromText(std::string name, std::string text);

    // The asset's path without extension ("Localization/en").
    const std::string& name() const { return _name; }
    std::string ReadText() const;

private:
    TextAsset() = default;

    std::string _name;
    std::filesystem::path _file;
    std::string _text;
    bool _fromFile = false;
};

} // namespace Engine
