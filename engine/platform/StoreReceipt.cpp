/*
 * Checks that a purchase's receipt carries a valid signature and names that same purchase. Size
 * limits and Base64 decoding come first, then the Ed25519 check over the raw receipt bytes; the
 * text is parsed and its ids compared only once the signature has held. The first step that fails
 * answers false.
 */
#include "engine/platform/StoreReceipt.h"

#include "engine/base/Base64.h"
#include "engine/platform/StoreProduct.h"
#include "engine/platform/StoreWire.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace Engine {

namespace {

bool SignatureHolds(std::string_view receipt, const std::vector<std::uint8_t>& signature, std::string_view pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return false;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (key == nullptr) return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes the message itself, so the digest type stays null and the one-shot verify
    // call is used. Testing the key type first refuses a PEM key of another algorithm.
    const bool ok = EVP_PKEY_id(key) == EVP_PKEY_ED25519 && context != nullptr &&
                    EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestVerify(context, signature.data(), signature.size(),
                                     reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return ok;
}

} // namespace

bool StoreReceipt::IsValid(const StoreProduct& purchased, std::string_view publicKeyPem) {
    const std::string& receipt = purchased.receipt;
    if (receipt.empty() || receipt.size() > MaxBytes || purchased.signature.size() > MaxBytes) return false;
    const auto signature = Base64::TryDecode(purchased.signature);
    if (!signature || signature->size() != 64) return false;
    if (!SignatureHolds(receipt, *signature, publicKeyPem)) return false;
    const auto records = StoreWire::Read(receipt);
    // Exactly one record may be present, so the ids compared below cannot come from one of
    // several.
    if (!records || records->size() != 1 || (*records)[0].kind != "receipt") return false;
    const StoreRecord& record = (*records)[0];
    return record.Get("productId") == purchased.definition.id && record.Get("transactionId") == purchased.transactionID;
}

} // namespace Engine
