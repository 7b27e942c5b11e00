#pragma once
// Where a PlayerPrefs keeps its text between runs. Read gives the stored
// text, or nothing when nothing was ever saved; it throws IOError when the
// medium cannot be read. Write replaces the stored text as a whole or throws
// IOError, leaving the previous text in place.

#include <optional>
#include <string>

namespace Engine {

class IPrefsStorage {
public:
    virtual ~IPrefsStorage() = default;

    virtual std::optional<std::string> Read() = 0;
    virtual void Write(const std::string& text) = 0;
    // Names the medium in messages, e.g. the file's path.
    virtual std::string describe() const = 0;
};

} // namespace Engine
