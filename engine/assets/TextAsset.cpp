/*
 * Builds text assets that either hold their text or remember a file, with one flag telling
 * ReadText which source to use.
 */
#include "engine/assets/TextAsset.h"

#include "engine/base/Errors.h"

#include <fstream>
#include <iterator>

namespace Engine {

std::shared_ptr<const TextAsset> TextAsset::FromFile(std::string name, std::filesystem::path file) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TextAsset> asset(new TextAsset());
    asset->_name = std::move(name);
    asset->_file = std::move(file);
    asset->_fromFile = true;
    return asset;
}

std::shared_ptr<const TextAsset> TextAsset::FromText(std::string name, std::string text) {
    std::shared_ptr<TextAsset> asset(new TextAsset());
    asset->_name = std::move(name);
    asset->_text = std::move(text);
    return asset;
}

std::string TextAsset::ReadText() const {
    if (!_fromFile) {
        return _text;
    }
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        throw IOError("Could not read " + _file.generic_string());
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), so this catches real read errors rather
    // than returning cut-off text.
    if (in.bad()) {
        throw IOError("Could not read " + _file.generic_string());
    }
    return text;
}

} // namespace Engine
