/*
 * Encrypts and decrypts small texts with one key that the constructor loads or creates, so Seal
 * and Open find it ready and only read it. Both rely on the same byte layout and must change
 * together, or records already stored will no longer open. Seal reports failure by throwing, Open
 * by returning nullopt.
 */
#include "online/AuthSecretBox.h"

#include "engine/base/Base64.h"
#include "engine/base/Errors.h"

#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Vellgate::Online {

namespace {

// This is OpenSSL's default GCM nonce length, which is why no call sets it; another size would
// need one before the key and nonce are given.
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

// Frees the context on every way out, including a throw; freeing null is allowed. A copy would
// free it twice, so keep it a plain local.
struct CipherContext {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(context); }
};

void WriteKeyFile(const std::filesystem::path& file, const std::uint8_t* key) {
    // Not read afterwards: if the directory is missing, the open below fails and throws.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Sits in the same directory as the target, so the rename stays within one file system and
    // replaces the name in one step.
    const std::filesystem::path temp = file.string() + ".temp";
    ::unlink(temp.c_str());
    // O_EXCL refuses an existing file, so a leftover from an interrupted run has to be unlinked
    // first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw Engine::IOError("Could not write the account key file.");
    bool written = ::write(fd, key, AuthSecretBox::KeySize) == static_cast<ssize_t>(AuthSecretBox::KeySize);
    // Flushes before the rename, so the final name does not come to point at data not yet on disk.
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw Engine::IOError("Could not write the account key file.");
    }
}

} // namespace

AuthSecretBox::AuthSecretBox(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {
    const int fd = ::open(_keyFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // The spare byte exposes an overlong file: 40 bytes on disk read as 33, which is not 32,
        // and are refused.
        std::uint8_t buffer[KeySize + 1];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        if (count != static_cast<ssize_t>(KeySize)) throw Engine::InvalidDataError("The account key file is damaged.");
        std::copy(buffer, buffer + KeySize, _key.begin());
        // A key file left readable by others is narrowed again.
        ::chmod(_keyFile.c_str(), 0600);
        return;
    }
    if (RAND_bytes(_key.data(), static_cast<int>(KeySize)) != 1)
        throw Engine::IOError("No random source for the account key.");
    WriteKeyFile(_keyFile, _key.data());
}

std::string AuthSecretBox::Seal(std::string_view plain) const {
    // A 20-byte text takes 12 + 20 + 16 = 48 bytes, which Base64 turns into 64 characters.
    std::vector<std::uint8_t> out(NonceSize + plain.size() + TagSize);
    // GCM must not see the same nonce twice under one key, so each call draws a new one; equal
    // texts therefore seal differently.
    if (RAND_bytes(out.data(), static_cast<int>(NonceSize)) != 1)
        throw Engine::IOError("No random source for the account key.");
    CipherContext cipher;
    int length = 0;
    int total = 0;
    bool ok =
        cipher.context != nullptr &&
        EVP_EncryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, _key.data(), out.data()) == 1 &&
        EVP_EncryptUpdate(cipher.context, out.data() + NonceSize, &length,
                          reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size())) == 1;
    total = length;
    // The tag can be fetched only after this call, which adds no bytes in GCM.
    ok = ok && EVP_EncryptFinal_ex(cipher.context, out.data() + NonceSize + total, &length) == 1;
    total += length;
    ok = ok && EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize),
                                   out.data() + NonceSize + total) == 1;
    if (!ok) throw Engine::IOError("The account record could not be sealed.");
    return Engine::Base64::Encode(out);
}

std::optional<std::string> AuthSecretBox::Open(std::string_view sealed) const {
    const auto bytes = Engine::Base64::TryDecode(sealed);
    // An empty text seals to exactly 28 bytes; anything shorter would make the subtraction below
    // wrap around.
    if (!bytes || bytes->size() < NonceSize + TagSize) return std::nullopt;
    const std::size_t cipherSize = bytes->size() - NonceSize - TagSize;
    std::string plain(cipherSize, '\0');
    CipherContext cipher;
    int length = 0;
    std::vector<std::uint8_t> tag(bytes->end() - TagSize, bytes->end());
    bool ok = cipher.context != nullptr &&
              EVP_DecryptInit_ex(cipher.context, EVP_aes_256_gcm(), nullptr, _key.data(), bytes->data()) == 1 &&
              EVP_DecryptUpdate(cipher.context, reinterpret_cast<unsigned char*>(plain.data()), &length,
                                bytes->data() + NonceSize, static_cast<int>(cipherSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(cipher.context, EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), tag.data()) == 1;
    int finalLength = 0;
    // The tag is checked here, so until this succeeds plain holds unverified bytes that must not
    // be returned.
    ok = ok && EVP_DecryptFinal_ex(cipher.context, reinterpret_cast<unsigned char*>(plain.data()) + length,
                                   &finalLength) == 1;
    if (!ok) return std::nullopt;
    plain.resize(static_cast<std::size_t>(length + finalLength));
    return plain;
}

} // namespace Vellgate::Online
