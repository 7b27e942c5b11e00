#pragma once
// A throw-away certificate authority and a server certificate for
// 127.0.0.1 signed by it, made in memory at start. Nothing is trusted
// beyond the process that asks for it.

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

namespace Vellgate::Tools::TestBackend {

class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    X509* serverCertificate() const { return _serverCert; }
    EVP_PKEY* serverKey() const { return _serverKey; }
    // PEM text of the authority's certificate.
    std::string caPem() const;

private:
    EVP_PKEY* _caKey = nullptr;
    X509* _caCert = nullptr;
    EVP_PKEY* _serverKey = nullptr;
    X509* _serverCert = nullptr;
};

} // namespace Vellgate::Tools::TestBackend
