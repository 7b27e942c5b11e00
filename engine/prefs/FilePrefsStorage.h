#pragma once
// Preference text in one file, replaced atomically on every write (see
// AtomicFileWriter). A "<file>.temp" left by a save that was cut short is
// never read: Read deletes it and returns the last complete file. Files over
// MaxFileSize are refused with InvalidDataError rather than read into memory.

#include "engine/prefs/IPrefsStorage.h"

#include <cstddef>
#include <filesystem>
#include <memory>

namespace Engine {

class AtomicFileWriter;

class FilePrefsStorage : public IPrefsStorage {
public:
    static constexpr std::size_t MaxFileSize = 16u * 1024u * 1024u;

    // writer: null uses the standard AtomicFileWriter; tests pass one whose
    // sync fails. The folder is created on the first write if missing.
    explicit FilePrefsStorage(std::filesystem::path path, std::shared_ptr<AtomicFileWriter> writer = nullptr);
    ~FilePrefsStorage() override;

    std::optional<std::string> Read() override;
    void Write(const std::string& text) override;
    std::string describe() const override { return _path.string(); }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    std::shared_ptr<AtomicFileWriter> _writer;
};

} // namespace Engine
