/*
 * Verifies and starts the external update launcher, and turns its answer into a number or an error
 * text. Every start goes through OpenVerified, which checks the detached signature over the opened
 * file, and then Start, which forks and executes that same descriptor. The version check reads the
 * child's output through a pipe until the child ends or time runs out; the update run first copies
 * the launcher to a folder of the user's own and does not wait. The maker's name and certificate
 * path are read from the machine settings at each verification.
 */
#include "ZEUpdateLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <openssl/bio.h>
#include <openssl/pem.h>
// After pem.h: its PEM readers are declared only then.
#include <openssl/cms.h>
#include <openssl/x509.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "VXLog.h"
#include "ZEFileUtil.h"
#include "ZEMachineSettings.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEUIResources.h"

extern char** environ;

namespace {

constexpr char kLauncher[] = "ZuVureroze", kSettings[] = "ZuVureroze.ini";
constexpr int kErrorTitle = 6915, kErrorAdvice = 6916;
// A launcher is a few megabytes; a far larger file is not one.
constexpr off_t kLargestLauncher = off_t(512) << 20;

const char* Lang(int language) { return language == 1 ? "kor" : language == 3 ? "jpn" : "eng"; }

// A value that is missing and one stored empty both give the fallback, so an emptied certificate
// setting counts as none.
std::string Setting(const char* name, const char* fallback)
{
    CVXWString value;
    if (ZE_ReadMachineValue("QORVANTEL", name, value) && !value.IsEmpty())
        return ZE_ToUtf8(value.GetString());
    return fallback;
}

struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct CmsFree {
    void operator()(CMS_ContentInfo* c) const { CMS_ContentInfo_free(c); }
};
struct StackFree {
    // Frees the stack alone, not the certificates in it; the signer's certificate stays owned by
    // its X509Free pointer.
    void operator()(STACK_OF(X509) * s) const { sk_X509_free(s); }
};

// The subject's one entry of nid, whole.
bool EntryIs(X509_NAME* subject, int nid, const std::string& expected)
{
    int at = X509_NAME_get_index_by_NID(subject, nid, -1);
    // The second search resumes after the first find, so a further entry of the same kind makes
    // the name ambiguous and is refused.
    if (at < 0 || X509_NAME_get_index_by_NID(subject, nid, at) >= 0)
        return false; // missing or given twice
    ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at));
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, data);
    // The length from OpenSSL is used, so a name with a zero byte inside is compared in full
    // rather than up to that byte; a negative length means a failed conversion and never matches.
    const bool same = length >= 0 && std::string(reinterpret_cast<char*>(utf8), size_t(length)) == expected;
    OPENSSL_free(utf8);
    return same;
}

bool ReadAll(int fd, std::string& bytes)
{
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestLauncher)
        return false;
    bytes.clear();
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        // pread takes its own offset, so the descriptor's position neither matters beforehand nor
        // changes.
        const ssize_t got = pread(fd, buffer, sizeof buffer, at);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, size_t(got));
        at += got;
        // The file may grow after fstat, so the limit is tested again on the bytes really read.
        if (at > kLargestLauncher)
            return false;
    }
}

// Set by tests only.
std::string g_launcherFolder;

std::string FolderOr(const std::string& folder)
{
    if (!folder.empty())
        return folder;
    if (!g_launcherFolder.empty())
        return g_launcherFolder;
    CVXWString module;
    ZE_GetModuleFolder(module);
    return ZE_ToUtf8(module.GetString());
}

// The launcher opened for reading and running, when its signature verifies.
int OpenVerified(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::string signature;
    QFile file(QString::fromStdString(path + ".sig"));
    if (file.open(QIODevice::ReadOnly) && file.size() < (1 << 20))
        signature = file.readAll().toStdString();
    if (signature.empty() || !ZE_IsMakerSignedFd(fd, signature)) {
        VXI_LogOut(EVX_LOG_WARNING, "update launcher: not signed by the maker, not started");
        close(fd);
        return -1;
    }
    // The caller owns the descriptor from here and has to close it.
    return fd;
}

// Starts the verified descriptor with command; the child's pid, or -1. With
// output, the child's standard output goes to a pipe whose reading end it
// receives.
pid_t Start(int fd, const std::string& command, int* output)
{
    int pipeEnds[2] = {-1, -1};
    if (output && pipe2(pipeEnds, O_CLOEXEC) != 0)
        return -1;
    std::string name = kLauncher;
    char* argv[] = {name.data(), const_cast<char*>(command.c_str()), nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        // The copy made by dup2 lacks the close-on-exec flag of the pipe's own ends, so it stays
        // open in the launcher while those two close.
        if (output)
            dup2(pipeEnds[1], STDOUT_FILENO);
        fexecve(fd, argv, environ);
        // Reached only when the start failed; _exit leaves without running the exit handlers and
        // buffer flushes copied from the parent.
        _exit(127);
    }
    if (output) {
        // While the parent held this writing end, a read would never see the end of the child's
        // output.
        close(pipeEnds[1]);
        if (pid < 0)
            close(pipeEnds[0]);
        else
            *output = pipeEnds[0];
    }
    return pid;
}

// A launcher the program no longer waits for is still its child: a thread
// of its own waits for its end so that it does not linger as a zombie.
void ReapWhenEnded(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

std::string ZE_LauncherVersionCommand(int checkBuild, int language)
{
    char text[512];
    std::snprintf(text, sizeof text,
                  "<ZUVUREROZE_PARAM Command='checkversion'  AgentName='%s' ProgramID='QORVANTEL' ForceCheck='%d' "
                  "CheckMinorVersion='%d' CheckBuildVersion='%d' CheckDisabled='%d' Lang='%s'/>",
                  "QorVantel", 0, 1, checkBuild ? 1 : 0, 1, Lang(language));
    return text;
}

// Only kind 43 asks for build versions; every other kind sends CheckBuildVersion='0'.
std::string ZE_LauncherUpdateCommand(int kind, int language)
{
    char text[512];
    std::snprintf(text, sizeof text,
                  "<ZUVUREROZE_PARAM Command='run' AgentName='%s' ProgramID='QORVANTEL' SilentMessage='1' "
                  "AutoInstall='0' CheckMinorVersion='%d' CheckBuildVersion='%d' CheckDisabled='%d' Lang='%s' />",
                  "QorVantel", 1, kind == 43 ? 1 : 0, 1, Lang(language));
    return text;
}

bool ZE_IsMakerSignedFd(int fd, const std::string& signature)
{
    const std::string certificatePath = Setting("MakerCertificate", "");
    const std::string maker = Setting("MakerName", "Qor");
    if (certificatePath.empty() || signature.empty())
        return false;
    std::unique_ptr<BIO, BioFree> certificateFile(BIO_new_file(certificatePath.c_str(), "r"));
    std::unique_ptr<X509, X509Free> certificate(
        certificateFile ? PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!certificate)
        return false;
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    if (!subject || !EntryIs(subject, NID_commonName, maker) || !EntryIs(subject, NID_organizationName, maker))
        return false;
    std::string content;
    if (!ReadAll(fd, content))
        return false;
    std::unique_ptr<BIO, BioFree> signatureBio(BIO_new_mem_buf(signature.data(), int(signature.size())));
    std::unique_ptr<CMS_ContentInfo, CmsFree> cms(d2i_CMS_bio(signatureBio.get(), nullptr));
    if (!cms) {
        // The DER attempt has consumed bytes of the first buffer, so the PEM reading begins on a
        // fresh one.
        std::unique_ptr<BIO, BioFree> pem(BIO_new_mem_buf(signature.data(), int(signature.size())));
        cms.reset(PEM_read_bio_CMS(pem.get(), nullptr, nullptr, nullptr));
    }
    if (!cms)
        return false;
    std::unique_ptr<STACK_OF(X509), StackFree> signers(sk_X509_new_null());
    sk_X509_push(signers.get(), certificate.get());
    std::unique_ptr<BIO, BioFree> data(BIO_new_mem_buf(content.data(), int(content.size())));
    // Only the pinned maker certificate may have signed: certificates inside
    // the signature are not used; the pinned one needs no chain.
    const int verified = CMS_verify(cms.get(), signers.get(), nullptr, data.get(), nullptr,
                                    CMS_BINARY | CMS_NOINTERN | CMS_NO_SIGNER_CERT_VERIFY);
    return verified == 1;
}

bool ZE_IsMakerSigned(const std::string& path)
{
    const int fd = OpenVerified(path);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

std::string ZE_LauncherPath(const std::string& folder)
{
    std::string base = FolderOr(folder);
    if (!base.empty() && base.back() != '/')
        base += '/';
    return base + kLauncher;
}

void ZE_SetLauncherFolder(const std::string& folder) { g_launcherFolder = folder; }

// The answer is assigned only at the end, after the child has ended by itself, so each earlier
// return leaves it unchanged.
bool ZE_LauncherAskVersion(int checkBuild, int& answer, const std::string& folder, int waitMs)
{
    const int fd = OpenVerified(ZE_LauncherPath(folder));
    if (fd < 0)
        return false;
    int output = -1;
    const pid_t pid = Start(fd, ZE_LauncherVersionCommand(checkBuild, ZE_GetLanguageSetting()), &output);
    // The child has its own copy of the descriptor, so the parent's can go at once.
    close(fd);
    if (pid < 0)
        return false;
    std::string printed;
    int status = 0;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!ended) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            break;
        pollfd wait{output, POLLIN, 0};
        // Waits of at most 50 ms let the loop also notice a child that ends without printing or
        // leaves its output open.
        if (output >= 0 && poll(&wait, 1, int(std::min<long long>(left, 50))) > 0) {
            char buffer[256];
            const ssize_t got = read(output, buffer, sizeof buffer);
            // Past 4096 bytes the output is still read but dropped, so a talkative child is not
            // blocked on a full pipe.
            if (got > 0 && printed.size() < 4096)
                printed.append(buffer, size_t(got));
            else if (got <= 0) {
                close(output);
                output = -1;
            }
        } else if (output < 0) {
            // With the pipe closed nothing paces the loop any more, hence the short sleep between
            // checks for the child's end.
            usleep(20000);
        }
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    if (output >= 0)
        close(output);
    if (!ended) {
        // No answer in time: the check is of no use any more; it is ended
        // and its end collected.
        VXI_LogOut(EVX_LOG_INFO, "update launcher: no answer in time");
        kill(pid, SIGTERM);
        ReapWhenEnded(pid);
        return false;
    }
    if (!WIFEXITED(status))
        return false;
    char* end = nullptr;
    const unsigned long long code = std::strtoull(printed.c_str(), &end, 10);
    // Printed "43" gives 43; text that starts with no number leaves end at the start, and then the
    // exit status counts, as it does for a number above 32 bits.
    const bool number = end != printed.c_str() && code <= 0xFFFFFFFFULL;
    answer = number ? int(uint32_t(code)) : WEXITSTATUS(status);
    return true;
}

bool ZE_LauncherRunUpdate(int kind, const std::string& folder)
{
    // A private folder under the temporary folder: no one else can swap the
    // copy between its check and its start.
    const QString temp = QDir::tempPath() + QStringLiteral("/qorvantel-update-") + QString::number(getuid());
    const std::string tempPath = temp.toStdString();
    // A folder left by an earlier run is accepted here and has to pass the tests below.
    if (mkdir(tempPath.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow links, so a symbolic link in place of the folder fails the directory
    // test; the folder must also belong to this user and give no rights to group or others.
    if (lstat(tempPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0) {
        VXI_LogOut(EVX_LOG_WARNING, "update launcher: the temporary folder is not private");
        return false;
    }
    const QString source = QString::fromStdString(ZE_LauncherPath(folder));
    const QString copy = temp + QStringLiteral("/") + QString::fromLatin1(kLauncher);
    for (const QString& name : {QString(), QStringLiteral(".sig")}) {
        // QFile::copy refuses to overwrite, so the files of an earlier run have to go first.
        QFile::remove(copy + name);
        QFile::copy(source + name, copy + name);
    }
    const QString settings = QFileInfo(source).path() + QStringLiteral("/") + QString::fromLatin1(kSettings);
    QFile::remove(temp + QStringLiteral("/") + QString::fromLatin1(kSettings));
    QFile::copy(settings, temp + QStringLiteral("/") + QString::fromLatin1(kSettings));
    // The copy calls are not tested one by one; a folder that lacks the launcher or its signature
    // is refused here.
    const int fd = OpenVerified(copy.toStdString());
    if (fd < 0)
        return false;
    const pid_t pid = Start(fd, ZE_LauncherUpdateCommand(kind, ZE_GetLanguageSetting()), nullptr);
    close(fd);
    if (pid > 0)
        ReapWhenEnded(pid);
    return pid > 0;
}

bool ZE_GetLauncherErrorText(CVXWString& text, int exitCode)
{
    // For 327711 (0x5001F) the code is 31 and the error 5, which gives the line "Error : 31
    // (0x5)"; the cast to unsigned keeps the shift from spreading a sign bit.
    const uint32_t code = uint32_t(exitCode) & 0xFFFF, error = uint32_t(exitCode) >> 16;
    if (code < 31 || code > 34)
        return true;
    char line[64];
    if (error)
        std::snprintf(line, sizeof line, "\n\nError : %u (0x%x)", code, error);
    else
        std::snprintf(line, sizeof line, "\n\nError : %u", code);
    text = ZE_FromQString(ZE_ToQString(ZE_GetResText(kErrorTitle)) + QStringLiteral("\n\n") +
                          ZE_ToQString(ZE_GetResText(kErrorAdvice)) + QString::fromLatin1(line));
    return true;
}
