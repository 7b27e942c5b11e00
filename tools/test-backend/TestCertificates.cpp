/*
 * Builds a small certificate chain in memory with OpenSSL. The constructor makes a P-256 key and a
 * self-signed authority, then a second key whose certificate that authority signs. Both
 * certificates go through one builder, which differs only in issuer and extensions. Only the
 * authority's certificate leaves as PEM text; its key has no accessor.
 */
#include "test-backend/TestCertificates.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Vellgate::Tools::TestBackend {

namespace {

EVP_PKEY* MakeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (key == nullptr) throw std::runtime_error("test backend: key generation failed");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) throw std::runtime_error("test backend: certificate extension failed");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool authority) {
    X509* cert = X509_new();
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the DER serial within 16 bytes: a first byte of 0xF3 becomes 0x73
    // and needs no leading zero byte.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
    // Starts an hour in the past, so a client clock slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer != nullptr ? issuer : cert;
    if (authority) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        // Clients that connect by address match this IP entry, not the common name.
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        // Copies the issuer's subject key identifier, so the authority must already carry the one
        // added above.
        AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
    }
    if (X509_sign(cert, issuerKey, EVP_sha256()) == 0) throw std::runtime_error("test backend: signing failed");
    return cert;
}

} // namespace

TestCertificates::TestCertificates() {
    _caKey = MakeKey();
    _caCert = MakeCertificate(_caKey, "Vellgate test authority", nullptr, _caKey, true);
    _serverKey = MakeKey();
    _serverCert = MakeCertificate(_serverKey, "127.0.0.1", _caCert, _caKey, false);
}

// Releases the references held here; pointers from the getters are borrowed and don't extend these
// lifetimes.
TestCertificates::~TestCertificates() {
    X509_free(_serverCert);
    EVP_PKEY_free(_serverKey);
    X509_free(_caCert);
    EVP_PKEY_free(_caKey);
}

std::string TestCertificates::caPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _caCert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The BIO owns the bytes, which have no terminator, so copy them by size before freeing it.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

} // namespace Vellgate::Tools::TestBackend
