/*
 * Passes a second instance's command line to the running one through a registry value and a local
 * socket. The sender connects first, writes the value and only then sends a four-byte message, so
 * the receiver hears of the value once it is in place. The listener decodes the message and calls
 * back with 0 or 1; ZE_TakeRequestedProject is what reads and deletes the value. Lock files and
 * socket share one folder, and without it locking, sending and listening all fail.
 */
#include "ZESingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QString>

#include "Registry.h"
#include "VXLog.h"
#include "ZEAppEnv.h"

namespace {

constexpr char kSocketName[] = "QorVantel.sock";
constexpr int kMessageBytes = 4;
constexpr int kConnectMs = 1000;

std::string SocketPath()
{
    const std::string folder = ZE_InstanceFolder();
    return folder.empty() ? std::string() : folder + "/" + kSocketName;
}

// Lowest byte first whatever the machine's order, matching the loop in Listen: 1 becomes 01 00 00
// 00.
QByteArray EncodeWParam(uint32_t value)
{
    QByteArray bytes(kMessageBytes, '\0');
    for (int i = 0; i < kMessageBytes; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

std::string ZE_InstanceFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const std::string folder = runtime.toStdString() + "/qorvantel";
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        VXI_LogOut(EVX_LOG_ERROR, "single instance: cannot make the runtime folder (%s)", std::strerror(errno));
        return {};
    }
    // A folder that already existed was accepted above, so its kind and owner are checked here.
    // lstat does not follow links, so a symbolic link to a folder is refused too.
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        VXI_LogOut(EVX_LOG_ERROR, "single instance: the runtime folder is not the user's own");
        return {};
    }
    return folder;
}

CZEFileLock::CZEFileLock(const char* name) : m_name(name) {}

CZEFileLock::~CZEFileLock() { Release(); }

bool CZEFileLock::Lock(bool wait)
{
    if (m_fd >= 0)
        return true;
    const std::string folder = ZE_InstanceFolder();
    if (folder.empty())
        return false;
    const std::string path = folder + "/" + m_name;
    // O_CLOEXEC keeps a started program from inheriting the descriptor, which would keep the lock
    // held after this process ends.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        VXI_LogOut(EVX_LOG_ERROR, "single instance: cannot open the lock %s", m_name.c_str());
        return false;
    }
    // A signal can interrupt a waiting flock, so EINTR tries again; with LOCK_NB a lock held
    // elsewhere fails at once.
    int result;
    do
        result = flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool CZEFileLock::Try() { return Lock(false); }

bool CZEFileLock::Wait() { return Lock(true); }

void CZEFileLock::Release()
{
    if (m_fd < 0)
        return;
    // The file itself stays on disk: the lock belongs to the open descriptor, not to the file's
    // existence.
    flock(m_fd, LOCK_UN);
    close(m_fd);
    m_fd = -1;
}

bool ZE_HandOverToRunningInstance(const std::u16string& tail)
{
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    if (!socket.waitForConnected(kConnectMs))
        return false; // no running frame: nothing is written
    uint32_t wParam = 0;
    {
        CZEFileLock handOver(ZE_HANDOVER_LOCK);
        handOver.Wait();
        reg::HKEY key = nullptr;
        if (reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                 nullptr) == reg::ERROR_SUCCESS) {
            // The size is in bytes and counts the terminating zero: a tail of 5 characters is
            // stored as (5 + 1) * 2 = 12.
            const auto* data = reinterpret_cast<const uint8_t*>(tail.c_str());
            reg::RegSetValueExW(key, u"ReqProj", 0, reg::REG_SZ, data,
                                reg::DWORD((tail.size() + 1) * sizeof(char16_t)));
            wParam = 1;
            reg::RegCloseKey(key);
        }
    }
    socket.write(EncodeWParam(wParam));
    const bool sent = socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectMs);
    return sent;
}

bool ZE_TakeRequestedProject(CVXWString& path)
{
    CZEFileLock handOver(ZE_HANDOVER_LOCK);
    handOver.Wait();
    reg::HKEY key = nullptr;
    if (reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key, nullptr) !=
        reg::ERROR_SUCCESS)
        return false;
    // From here a failed read leaves path empty; a key that could not be opened has left it
    // untouched.
    path = u"";
    bool read = false;
    reg::DWORD type = 0, size = 0;
    if (reg::RegQueryValueExW(key, u"ReqProj", nullptr, &type, nullptr, &size) == reg::ERROR_SUCCESS &&
        (type == reg::REG_SZ || type == reg::REG_EXPAND_SZ)) {
        // One unit more than the stored size, which also covers an odd byte count. For 12 bytes
        // the buffer has 7 units, 6 are kept after the read, and dropping the terminating zero
        // leaves 5.
        std::u16string text(size / sizeof(char16_t) + 1, u'\0');
        reg::DWORD bytes = reg::DWORD(text.size() * sizeof(char16_t));
        if (reg::RegQueryValueExW(key, u"ReqProj", nullptr, &type, reinterpret_cast<uint8_t*>(text.data()),
                                  &bytes) == reg::ERROR_SUCCESS) {
            text.resize(bytes / sizeof(char16_t));
            while (!text.empty() && text.back() == u'\0')
                text.pop_back();
            path = text.c_str();
            read = true;
        }
    }
    // Deleted whether or not it could be read, so that one request is not taken twice.
    reg::RegDeleteValueW(key, u"ReqProj");
    reg::RegCloseKey(key);
    return read;
}

CZEInstanceListener::CZEInstanceListener(std::function<void(uint32_t)> onMessage) : m_onMessage(std::move(onMessage))
{
}

CZEInstanceListener::~CZEInstanceListener()
{
    if (m_server)
        m_server->close();
}

bool CZEInstanceListener::Listen()
{
    const std::string path = SocketPath();
    if (path.empty())
        return false;
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the holder of the instance lock gets here: a socket left behind by
    // a dead instance is stale.
    QLocalServer::removeServer(QString::fromStdString(path));
    if (!m_server->listen(QString::fromStdString(path))) {
        VXI_LogOut(EVX_LOG_WARNING, "single instance: cannot listen for hand-overs");
        m_server.reset();
        return false;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // Deletion is deferred because disconnected can be raised by the disconnectFromServer
            // call inside the socket's own handler below.
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // A short message stays buffered, and the next readyRead sees it together with the
            // bytes that follow.
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // One message of four bytes per connection; more or other
                // values are ignored.
                if (socket->bytesAvailable() < kMessageBytes)
                    return;
                const QByteArray bytes = socket->read(kMessageBytes);
                socket->readAll();
                uint32_t value = 0;
                // The cast to uint8_t stops a byte of 0x80 or more from being sign-extended into
                // the higher bits.
                for (int i = 0; i < kMessageBytes; ++i)
                    value |= uint32_t(uint8_t(bytes[i])) << (8 * i);
                socket->disconnectFromServer();
                if (value <= 1 && m_onMessage)
                    m_onMessage(value);
            });
        }
    });
    return true;
}
