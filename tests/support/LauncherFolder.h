// The update launcher's test set-up: a maker's key with its certificate, a
// program folder holding the test launcher (QV_TEST_LAUNCHER) and its
// settings file, and the machine settings naming the maker's certificate.
// The folder sets the launcher's environment (arguments file, temporary
// folder) and clears it again when it goes.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "TempDir.h"

namespace launchertest {

// A key and a self-signed certificate with the given common name and
// organisation.
struct Signer {
    Signer(const char* commonName, const char* organisation)
    {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName), -1,
                                   -1, 0);
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(organisation), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_set_pubkey(certificate, key);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~Signer()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    void WriteCertificate(const std::string& path) const
    {
        BIO* file = BIO_new_file(path.c_str(), "w");
        PEM_write_bio_X509(file, certificate);
        BIO_free(file);
    }
    // A detached DER signature of the file at path, written beside it.
    void Sign(const std::string& path) const
    {
        BIO* data = BIO_new_file(path.c_str(), "rb");
        CMS_ContentInfo* cms = CMS_sign(certificate, key, nullptr, data, CMS_BINARY | CMS_DETACHED);
        BIO* out = BIO_new_file((path + ".sig").c_str(), "wb");
        i2d_CMS_bio(out, cms);
        BIO_free(out);
        CMS_ContentInfo_free(cms);
        BIO_free(data);
    }
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

// A program folder with the test launcher, and the settings naming the
// maker's certificate.
class LauncherFolder {
public:
    explicit LauncherFolder(const Signer& maker)
    {
        std::filesystem::create_directories(Folder());
        std::filesystem::copy_file(QV_TEST_LAUNCHER, Launcher());
        std::ofstream(Folder() + "/ZuVureroze.ini") << "[ZuVureroze]\n";
        maker.WriteCertificate(m_dir.File("maker.pem"));
        std::ofstream(m_dir.File("machine.ini")) << "[QORVANTEL]\nMakerCertificate=" << m_dir.File("maker.pem") << "\n";
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
        setenv("QV_LAUNCHER_ARGS", Arguments().c_str(), 1);
        setenv("TMPDIR", m_dir.File("tmp").c_str(), 1);
        std::filesystem::create_directories(m_dir.File("tmp"));
    }
    ~LauncherFolder()
    {
        for (const char* name : {"QV_MACHINE_SETTINGS", "QV_LAUNCHER_ARGS", "QV_LAUNCHER_EXIT", "QV_LAUNCHER_PRINT",
                                 "QV_LAUNCHER_SLEEP", "TMPDIR"})
            unsetenv(name);
    }
    std::string Folder() const { return m_dir.File("program"); }
    std::string Launcher() const { return Folder() + "/ZuVureroze"; }
    std::string Arguments() const { return m_dir.File("arguments.txt"); }
    std::string Temp() const { return m_dir.File("tmp"); }
    // The argument the launcher was started with; empty when it never ran.
    std::string Started(bool wait = false) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (wait && !std::filesystem::exists(Arguments()) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream file(Arguments());
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

private:
    TempDir m_dir;
};

} // namespace launchertest
