// QorVantelVoice: the program's text-to-speech service on this machine. The
// AI voice client starts it; it listens on a free 127.0.0.1 port over TLS
// with a certificate made at start, prints "port <n>" and that certificate
// (PEM) on its standard output, and accepts only the one-time password its
// parent put into its environment (QV_VOICE_TOKEN). It ends on SIGTERM or
// when its parent goes. One thread per connection; speech is made one
// request at a time.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "VoiceRequest.h"
#include "VoiceSynth.h"

namespace {

// Set by the signal handler and read by the accept loop in main and by every connection between
// two requests.
std::atomic<bool> g_stop {false};

void OnTerm(int)
{
    // Storing to an atomic is all the handler does, because a signal can arrive in the middle of
    // any other call. The loops see it at their next check.
    g_stop.store(true);
}

// Returns two digits per byte, so 24 bytes give 48 characters. An empty result means the random
// generator failed, and callers must check for it.
std::string RandomHex(int bytes)
{
    std::string raw(size_t(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1)
        return {};
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : raw) {
        text += kHex[c >> 4];
        text += kHex[c & 15];
    }
    return text;
}

// A P-256 key and a self-signed certificate for IP 127.0.0.1, valid a day.
bool MakeCertificate(EVP_PKEY*& key, X509*& certificate)
{
    key = EVP_EC_gen("P-256");
    certificate = X509_new();
    if (!key || !certificate)
        return false;
    // The version field counts from zero: 2 is X.509 v3, the version that may carry the extensions
    // below.
    X509_set_version(certificate, 2);
    // The process id is mixed in so that two services started in the same second get different
    // serials.
    ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), int64_t(time(nullptr)) ^ getpid());
    // Valid from five minutes back, so a clock set back a little after the start still finds the
    // certificate valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -300);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is a copy of the subject, which makes the certificate self-issued. The name must
    // be filled in before this call.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // A client that verifies an IP address looks for it in subjectAltName. The CA flag and
    // keyCertSign let the client take this same certificate as its trust anchor.
    const char* const extensions[][2] = {{"subjectAltName", "IP:127.0.0.1"},
                                         {"basicConstraints", "critical,CA:TRUE"},
                                         {"keyUsage", "critical,digitalSignature,keyCertSign"},
                                         {"extendedKeyUsage", "serverAuth"}};
    for (const auto& pair : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf(nullptr, &context, pair[0], pair[1]);
        if (!extension)
            return false;
        // X509_add_ext stores a copy, so the extension made here is still ours to free.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers every field set above.
    return X509_sign(certificate, key, EVP_sha256()) > 0;
}

std::string CertificatePem(X509* certificate)
{
    BIO* memory = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(memory, certificate);
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory, &data);
    // data points into the BIO's own buffer, so the text is copied before BIO_free. A length of
    // zero or less gives an empty string.
    std::string pem(data, size_t(length > 0 ? length : 0));
    BIO_free(memory);
    return pem;
}

// One object is shared by all connection threads. The password and TLS context stay fixed after
// construction; m_lock guards the two sets. The context is not owned: main frees it after the
// threads are joined.
class Service {
public:
    Service(std::string password, SSL_CTX* tls) : m_password(std::move(password)), m_tls(tls) {}
    // Takes over fd and closes it, and returns only when the connection has ended.
    void Serve(int fd);
    // Ends every open connection's wait (at the service's end).
    void DropAll();

private:
    struct Answer {
        int status = 200;
        std::string type = "application/json";
        std::string body;
    };
    Answer Handle(const SZE_VOICE_HTTP_HEAD& head, const std::string& body);
    static Answer Json(int status, bool success, const std::string& message, const std::string& data = "null");

    std::string m_password;
    SSL_CTX* m_tls;
    std::mutex m_lock;
    // Tokens given out by a login. They belong to the service and not to a connection, so a client
    // may log in on one connection and ask for speech on another.
    std::set<std::string> m_tokens;
    // Sockets that DropAll may shut down, each listed until just before its thread closes it.
    std::set<int> m_open;
};

void Service::DropAll()
{
    // Shuts down without closing: each socket stays its thread's to close, and a blocked read
    // there returns at once. Serve removes a socket under this lock before closing it, so no
    // number here can already belong to something else.
    std::lock_guard<std::mutex> hold(m_lock);
    for (int fd : m_open)
        shutdown(fd, SHUT_RDWR);
}

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    default: return "Internal Server Error";
    }
}

Service::Answer Service::Json(int status, bool success, const std::string& message, const std::string& data)
{
    Answer answer;
    answer.status = status;
    // message and data are inserted as they stand, so message must need no JSON escaping and data
    // must be valid JSON by itself.
    answer.body = std::string("{\"success\":") + (success ? "true" : "false") + ",\"message\":\"" + message +
                  "\",\"data\":" + data + "}";
    return answer;
}

Service::Answer Service::Handle(const SZE_VOICE_HTTP_HEAD& head, const std::string& body)
{
    // Checks go from path (404) to method (405) to password or token (401), and only an admitted
    // caller's synthesis body is parsed.
    const bool login = head.path == "/api/v1/token/authenticate";
    const bool synthesis = head.path == "/api/v1/voice-synthesis";
    if (!login && !synthesis)
        return Json(404, false, "not found");
    if (head.method != "POST")
        return Json(405, false, "method not allowed");
    if (login) {
        std::string email, password;
        // The e-mail only has to parse; the password alone decides the login.
        if (ZE_ParseLoginBody(body, email, password) != 0)
            return Json(400, false, "bad request");
        // CRYPTO_memcmp needs equal lengths, hence the size test first. It takes the same time
        // wherever the first difference lies, so the delay does not tell how many bytes matched.
        if (password.size() != m_password.size() ||
            CRYPTO_memcmp(password.data(), m_password.data(), password.size()) != 0)
            return Json(401, false, "unauthorized");
        const std::string token = RandomHex(24);
        if (token.empty())
            return Json(500, false, "no token");
        std::lock_guard<std::mutex> hold(m_lock);
        m_tokens.insert(token);
        return Json(200, true, "authenticate", "{\"access_token\":\"" + token + "\"}");
    }
    const std::string token = ZE_BearerToken(head.authorization);
    {
        // The lock covers only the lookup. Speech can take long, and other connections must be
        // able to log in meanwhile.
        std::lock_guard<std::mutex> hold(m_lock);
        if (token.empty() || !m_tokens.count(token))
            return Json(401, false, "unauthorized");
    }
    SZE_VOICE_SYNTH_REQUEST request;
    std::string error;
    // The parser returns 0 or the HTTP status to answer with. Its error text is not passed on to
    // the client.
    if (const int refused = ZE_ParseSynthesisBody(body, request, error))
        return Json(refused, false, "bad request");
    Answer answer;
    std::vector<uint8_t> mp3;
    if (!ZE_VoiceSynthesize(request, mp3, error)) {
        fprintf(stderr, "QorVantelVoice: no speech: %s\n", error.c_str());
        return Json(500, false, "synthesis failed");
    }
    answer.type = "application/octet-stream";
    // The string carries raw MP3 bytes, zeros included; its size, not a terminator, gives the
    // length.
    answer.body.assign(mp3.begin(), mp3.end());
    return answer;
}

bool WriteAll(SSL* ssl, const std::string& data)
{
    size_t at = 0;
    while (at < data.size()) {
        // SSL_write takes an int length, so data goes out in pieces of at most 1 MiB: 2,500,000
        // bytes become 1,048,576, 1,048,576 and 402,848 when each call takes its whole piece.
        const int wrote = SSL_write(ssl, data.data() + at, int(std::min<size_t>(data.size() - at, 1 << 20)));
        if (wrote <= 0)
            return false;
        at += size_t(wrote);
    }
    return true;
}

void Service::Serve(int fd)
{
    // An idle or slow peer is dropped after this long without a byte.
    timeval limit {15, 0};
    // Set before the handshake so that SSL_accept is limited too. The limit applies to each wait
    // on the socket, not to a whole request.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    {
        // Listed before the handshake, so DropAll can also wake a thread waiting in SSL_accept.
        std::lock_guard<std::mutex> hold(m_lock);
        m_open.insert(fd);
    }
    SSL* ssl = SSL_new(m_tls);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) == 1) {
        // Bytes received but not yet used. What follows one request's body stays here as the start
        // of the next.
        std::string pending;
        char buffer[16384];
        bool open = true;
        while (open && !g_stop.load()) {
            size_t headEnd;
            while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
                // Without a head end by this size headEnd stays npos, which becomes status 431
                // below.
                if (pending.size() > ZE_VOICE_MAX_HEAD)
                    break;
                const int got = SSL_read(ssl, buffer, sizeof buffer);
                if (got <= 0) {
                    open = false;
                    break;
                }
                pending.append(buffer, size_t(got));
            }
            if (!open)
                break;
            SZE_VOICE_HTTP_HEAD head;
            int refused = headEnd == std::string::npos ? 431 : ZE_ParseVoiceHead(pending.substr(0, headEnd), head);
            Answer answer;
            if (refused == 0) {
                // The 4 is the blank line's length: with the mark at 100, the body starts at 104.
                pending.erase(0, headEnd + 4);
                // The reads for the head may already have brought part or all of the body, so only
                // the rest is awaited.
                while (pending.size() < head.contentLength) {
                    const int got = SSL_read(ssl, buffer, sizeof buffer);
                    if (got <= 0) {
                        open = false;
                        break;
                    }
                    pending.append(buffer, size_t(got));
                }
                if (!open)
                    break;
                const std::string body = pending.substr(0, head.contentLength);
                pending.erase(0, head.contentLength);
                answer = Handle(head, body);
            } else {
                answer = Json(refused, false, "bad request");
                // After a refused head it is unknown where the next request would start, so the
                // connection cannot be kept.
                head.keepAlive = false;
            }
            // An error answer closes the connection even when the client asked to keep it.
            const bool keep = head.keepAlive && answer.status < 400;
            const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                                      "\r\nContent-Type: " + answer.type +
                                      "\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                      (keep ? "\r\n" : "\r\nConnection: close\r\n") + "\r\n" + answer.body;
            if (!WriteAll(ssl, reply) || !keep) {
                open = false;
                // A refused request may still be sending its body: read it
                // away (1 MiB, 2 s at most) so the peer reads the answer
                // instead of a reset.
                timeval shortly {2, 0};
                setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &shortly, sizeof shortly);
                // The status is part of the loop's condition, so an answer below 400 skips the
                // reading.
                for (size_t drained = 0; answer.status >= 400 && drained < (1u << 20);) {
                    const int got = SSL_read(ssl, buffer, sizeof buffer);
                    if (got <= 0)
                        break;
                    drained += size_t(got);
                }
            }
        }
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    {
        // Removal must come before close: afterwards the kernel may give the same number to a new
        // connection, whose entry would then be erased.
        std::lock_guard<std::mutex> hold(m_lock);
        m_open.erase(fd);
    }
    close(fd);
}

} // namespace

// Exit codes are 1 for a lost parent, 2 for a missing password, 3 for TLS, 4 for the port and 0
// for a normal end.
int main()
{
    // The parent's death ends the service; a parent gone already, too.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal does not fire for a parent that died before prctl, so the id is compared
    // again. Parent 1 means the process was orphaned from the outset.
    if (getppid() != parent || parent == 1)
        return 1;
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Otherwise writing to a peer that has gone would kill the process; now SSL_write just fails.
    signal(SIGPIPE, SIG_IGN);

    const char* given = getenv("QV_VOICE_TOKEN");
    // Copied before unsetenv, as getenv points into the environment itself. Removing the variable
    // keeps it from any child process.
    const std::string password = given ? given : "";
    unsetenv("QV_VOICE_TOKEN");
    if (password.size() < 16) {
        fprintf(stderr, "QorVantelVoice: no one-time password in the environment\n");
        return 2;
    }

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to certificate and key, so main still frees its own at
    // the end.
    if (!tls || !MakeCertificate(key, certificate) || SSL_CTX_use_certificate(tls, certificate) != 1 ||
        SSL_CTX_use_PrivateKey(tls, key) != 1) {
        fprintf(stderr, "QorVantelVoice: no TLS certificate could be made\n");
        return 3;
    }
    SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // The port stays zero, which lets the kernel choose a free one; getsockname then reads it
    // back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        fprintf(stderr, "QorVantelVoice: no port on 127.0.0.1\n");
        return 4;
    }
    const std::string pem = CertificatePem(certificate);
    // Printed only after listen, so the parent may connect as soon as it has read the port. The
    // flush is needed because output to a pipe is buffered.
    printf("port %d\n%s", int(ntohs(address.sin_port)), pem.c_str());
    fflush(stdout);

    Service service(password, tls);
    std::list<std::thread> connections;
    // The parent is checked at least every 250 ms while waiting, in addition to the death signal.
    while (!g_stop.load() && getppid() == parent) {
        pollfd waiting {listener, POLLIN, 0};
        if (poll(&waiting, 1, 250) <= 0)
            continue;
        const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // fd is captured by value because it changes with each turn. service is captured by
        // reference, which holds because all threads are joined before main returns.
        connections.emplace_back([&service, fd] { service.Serve(fd); });
        // Ended threads stay in the list until joined. When the 65th is added, the oldest is
        // joined first, and accepting waits for it.
        if (connections.size() > 64) {
            connections.front().join();
            connections.pop_front();
        }
    }
    close(listener);
    // Wakes the threads blocked on their sockets so that the joins below finish soon. The TLS
    // context may be freed only after those joins.
    service.DropAll();
    for (std::thread& connection : connections)
        connection.join();
    SSL_CTX_free(tls);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return 0;
}
