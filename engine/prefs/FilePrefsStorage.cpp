/*
 * Keeps the text in a single file: reading clears away an unfinished save and checks existence and
 * size before loading, while writing makes sure the folder exists and hands the replacement to the
 * atomic writer. Reading and writing agree on the temp name through TempPathFor.
 */
#include "engine/prefs/FilePrefsStorage.h"

#include "engine/base/Errors.h"
#include "engine/prefs/AtomicFileWriter.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

FilePrefsStorage::FilePrefsStorage(std::filesystem::path path, std::shared_ptr<AtomicFileWriter> writer)
    : _path(std::move(path)), _writer(writer ? std::move(writer) : std::make_shared<AtomicFileWriter>()) {}

FilePrefsStorage::~FilePrefsStorage() = default;

std::optional<std::string> FilePrefsStorage::Read() {
    // A temp file means a save died before its rename; the file it was meant
    // to replace is still the last complete state, so the temp is garbage.
    std::error_code error;
    std::filesystem::remove(AtomicFileWriter::TempPathFor(_path), error);

    // A missing file is not an error here and leaves the code clear, so a first run yields
    // nullopt; a set code means the path could not be examined.
    if (!std::filesystem::exists(_path, error)) {
        if (error) {
            throw IOError("Cannot read '" + _path.string() + "': " + error.message());
        }
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(_path, error);
    if (error) {
        throw IOError("Cannot read '" + _path.string() + "': " + error.message());
    }
    // Checked before any byte is loaded; a file of exactly MaxFileSize still passes.
    if (size > MaxFileSize) {
        throw InvalidDataError("'" + _path.string() + "' is larger than " + std::to_string(MaxFileSize) + " bytes");
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        throw IOError("Cannot open '" + _path.string() + "'");
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw IOError("Cannot read '" + _path.string() + "'");
    }
    return text;
}

void FilePrefsStorage::Write(const std::string& text) {
    const auto folder = _path.parent_path();
    // A bare file name has no folder to create. A folder that already exists is not reported as an
    // error.
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw IOError("Cannot create folder '" + folder.string() + "': " + error.message());
        }
    }
    _writer->Write(_path, text);
}

} // namespace Engine
