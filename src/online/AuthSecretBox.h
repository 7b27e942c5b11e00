#pragma once
// Seals the account's secrets (access token, account id) before they are
// stored: AES-256-GCM under a key made for this installation, kept in its
// own file readable by the user alone (0600). A sealed text is Base64 of
// nonce, cipher text and tag; a text that does not open under this key
// (another installation's, damaged, or written in the clear) opens as
// nothing, and the caller treats the record as absent.
//
// Fails: a key file that cannot be read or written is IOError; a key file
// of the wrong size is InvalidDataError "The account key file is damaged.".

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Online {

class AuthSecretBox {
public:
    static constexpr std::size_t KeySize = 32;

    // Reads the key, or makes one (atomically, 0600) when the file is absent.
    explicit AuthSecretBox(std::filesystem::path keyFile);

    std::string Seal(std::string_view plain) const;
    std::optional<std::string> Open(std::string_view sealed) const;

    const std::filesystem::path& keyFile() const { return _keyFile; }

private:
    std::filesystem::path _keyFile;
    std::array<std::uint8_t, KeySize> _key{};
};

} // namespace Vellgate::Online
