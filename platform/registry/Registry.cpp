/*
 * Offers a Windows-style registry API on top of ordinary files. User keys are one text file each
 * and can be written; machine keys are groups of a single ini file and are read only. Opening a
 * key reads all its values into a snapshot owned by the handle, and queries answer from that
 * snapshot without touching the disk. A change takes the write lock, reads the file again, alters
 * one value, replaces the file and then refreshes the snapshot of the handle used. Other open
 * handles keep their old snapshot until they write or are opened again.
 */
#include "Registry.h"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "AtomicFile.h"
#include "VXLog.h"

namespace reg {

namespace {

// One registry value as raw bytes. Numbers and UTF-16 text are kept in the machine's own byte
// order, and text includes its terminator only if the writer supplied one.
struct Value {
    DWORD type = REG_NONE;
    std::string data;
};
using ValueMap = std::map<std::u16string, Value>;

constexpr const char* kFileHeader = "QVREG 1";

} // namespace

// What an HKEY points to once opened. For a user key only file is filled, for a machine key only
// group.
struct Key {
    bool machine = false;
    // Checked when a value is set or deleted; queries do not look at it.
    REGSAM access = 0;
    std::string file;   // user keys
    QString group;      // machine keys
    ValueMap values;
};

namespace {

// The two roots are fixed handle values, not pointers to a Key. Functions that take a handle must
// test for them before reading through it.
bool IsRoot(HKEY key) { return key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE; }

// A null name and an empty name both mean the key's default value, stored under the empty string.
std::u16string NameOf(const char16_t* name) { return name ? std::u16string(name) : std::u16string(); }

// The components of a subkey, or false when one would leave the folder.
bool SplitSubkey(const char16_t* subkey, std::vector<QString>& parts)
{
    parts.clear();
    if (!subkey || !*subkey)
        return false;
    const QStringList split = QString::fromUtf16(subkey).split(u'\\');
    for (const QString& part : split) {
        // Parts become folder and file names, so a slash or a dot name would change the path. A
        // leading, trailing or doubled backslash gives an empty part and fails the whole subkey.
        if (part.isEmpty() || part == u"." || part == u".." || part.contains(u'/') || part.contains(QChar(0)))
            return false;
        parts.push_back(part);
    }
    return true;
}

std::string RegistryFolder()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QorVantel/registry"))
        .toStdString();
}

std::string MachineFile()
{
    // The environment variable, when not empty, replaces the file beside the program.
    const QString named = qEnvironmentVariable("QV_MACHINE_SETTINGS");
    if (!named.isEmpty())
        return named.toStdString();
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    // readlink adds no terminator, so the length has to come from n.
    std::string path(exe, size_t(n));
    // Keeps the path up to and including the last slash: /opt/app/bin/tool gives
    // /opt/app/bin/QorVantelMachine.ini.
    return path.substr(0, path.rfind('/') + 1) + "QorVantelMachine.ini";
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes must be unsigned: a negative char would index before the start of digits. 0x4f
    // becomes "4f".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The reverse of Hex; it accepts only the lower-case digits Hex writes. On a bad digit it returns
// false with out partly filled, so callers must not use out then.
bool Unhex(const std::string& text, std::string& out)
{
    if (text.size() % 2)
        return false;
    out.clear();
    out.reserve(text.size() / 2);
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += char(hi << 4 | lo);
    }
    return true;
}

std::string NameBytes(const std::u16string& name)
{
    return std::string(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(char16_t));
}

// Reads a user key's file into values; false when it is missing. A damaged
// file gives what it holds up to the damage.
bool ReadKeyFile(const std::string& file, ValueMap& values)
{
    values.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    if (!std::getline(in, line))
        return true; // a newly created, empty key
    if (line != kFileHeader) {
        VXI_LogOut(EVX_LOG_WARNING, "registry: %s is not a key file; read as empty", file.c_str());
        return true;
    }
    // Each line holds type, name and data, the last two in hex. On a little-endian machine, type 4
    // with name A and bytes 42 00 00 00 reads "4 4100 42000000".
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long type = -1;
        std::string nameHex, dataHex, nameBytes, data;
        // A damaged line costs only its own value; the loop goes on with the next. The type is
        // read as a wide signed number so that negative and oversized ones can be rejected before
        // the cast.
        if (!(fields >> type >> nameHex) || type < 0 || type > 0xFFFF) {
            VXI_LogOut(EVX_LOG_WARNING, "registry: damaged line in %s skipped", file.c_str());
            continue;
        }
        fields >> dataHex; // an empty value has no data field
        if (nameHex == "-")
            nameHex.clear();
        // A name must have an even number of bytes, since each UTF-16 unit takes two.
        if (!Unhex(nameHex, nameBytes) || nameBytes.size() % 2 || !Unhex(dataHex, data)) {
            VXI_LogOut(EVX_LOG_WARNING, "registry: damaged line in %s skipped", file.c_str());
            continue;
        }
        std::u16string name(nameBytes.size() / 2, u'\0');
        std::memcpy(name.data(), nameBytes.data(), nameBytes.size());
        // If a name occurs twice, the later line wins.
        values[name] = Value {DWORD(type), std::move(data)};
    }
    return true;
}

std::string SerializeKey(const ValueMap& values)
{
    std::string out = std::string(kFileHeader) + "\n";
    for (const auto& [name, value] : values) {
        const std::string nameHex = Hex(NameBytes(name));
        // The dash stands in for the empty default name. Without it the reader, which splits at
        // spaces, would take the data for the name.
        out += std::to_string(value.type) + ' ' + (nameHex.empty() ? "-" : nameHex) + ' ' + Hex(value.data) + '\n';
    }
    return out;
}

// Serialises writers of this process (threads) and of other processes (the
// lock file) around one read-change-replace of a key file.
class WriteLock {
public:
    // The mutex is taken before anything else and held for the object's life. The file lock then
    // orders this process against others. A thread must not create a second WriteLock while it
    // holds one, as the mutex is not recursive.
    WriteLock() : m_guard(Mutex())
    {
        const std::string folder = RegistryFolder();
        // Key files a writer killed half way left as temporary files go at
        // the first write of a run.
        static std::once_flag swept;
        std::call_once(swept, [&folder] {
            std::error_code ec;
            // The recursive walk visits what lies below the folder but not the folder itself, so
            // that is swept separately.
            vx::RemoveStaleTempFiles(folder);
            for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_directory(ec))
                    vx::RemoveStaleTempFiles(it->path().string());
        });
        const std::string path = folder + "/.lock";
        // A flock belongs to the open file, which a child process would share; O_CLOEXEC stops a
        // started program from keeping the lock held.
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            // The first open fails when the registry folder does not exist yet. Writing an empty
            // lock file creates it, and the second open then gets a descriptor.
            vx::WriteFileAtomic(folder + "/.lock", {}); // makes the folder
            m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        }
        // Waits as long as another process holds the lock.
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~WriteLock()
    {
        // The destructor's body runs before members are destroyed, so the file lock goes first and
        // the mutex after it.
        if (m_fd >= 0)
            ::close(m_fd); // releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    std::lock_guard<std::mutex> m_guard;
    int m_fd = -1;
};

// Changes one value of a user key on disk; the handle's snapshot follows.
LSTATUS UpdateKey(Key* key, const std::u16string& name, const Value* value)
{
    // The file is read again under the lock rather than taken from the snapshot. If another handle
    // added value B since this one was opened, writing A from the old snapshot would lose B.
    WriteLock lock;
    ValueMap current;
    ReadKeyFile(key->file, current);
    if (value)
        current[name] = *value;
    else if (current.erase(name) == 0) {
        // Even when there is nothing to delete, the handle gets the state just read, so a
        // following query agrees with the answer.
        key->values = std::move(current);
        return ERROR_FILE_NOT_FOUND;
    }
    // If the write fails, the snapshot stays as it was.
    if (!vx::WriteFileAtomic(key->file, SerializeKey(current)))
        return ERROR_WRITE_FAULT;
    key->values = std::move(current);
    return ERROR_SUCCESS;
}

std::string Utf16Bytes(const QString& text, bool terminate)
{
    std::string bytes(reinterpret_cast<const char*>(text.utf16()), size_t(text.size()) * 2);
    // A UTF-16 terminator is two zero bytes: "ab" takes 4 bytes without it and 6 with it.
    if (terminate)
        bytes.append(2, '\0');
    return bytes;
}

// Reads the machine group's values; false when the group has none.
bool ReadMachineGroup(const QString& group, ValueMap& values)
{
    values.clear();
    const std::string file = MachineFile();
    if (file.empty() || ::access(file.c_str(), R_OK) != 0)
        return false;
    QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.beginGroup(group);
    const QStringList names = settings.childKeys();
    for (const QString& name : names) {
        const QVariant stored = settings.value(name);
        // QSettings splits an unquoted ini value at its commas into a list. Joining restores one
        // text, with a single space after each comma: "a,b" comes back as "a, b".
        QString text = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(u", ")
                                                                   : stored.toString();
        Value value;
        bool ok = false;
        // The digits after the prefix are hexadecimal: "dword:10" is stored as 16. If they do not
        // parse, ok stays false and the whole text, prefix included, becomes a string value below.
        if (text.startsWith(u"dword:")) {
            const uint32_t n = text.mid(6).toUInt(&ok, 16);
            if (ok) {
                value.type = REG_DWORD;
                value.data.assign(reinterpret_cast<const char*>(&n), 4);
            }
        } else if (text.startsWith(u"qword:")) {
            const uint64_t n = text.mid(6).toULongLong(&ok, 16);
            if (ok) {
                value.type = REG_QWORD;
                value.data.assign(reinterpret_cast<const char*>(&n), 8);
            }
        }
        if (!ok) {
            value.type = REG_SZ;
            value.data = Utf16Bytes(text, true);
        }
        // "@Default" is how the ini file spells the key's default value.
        const QString valueName = name == u"@Default" ? QString() : name;
        values[std::u16string(reinterpret_cast<const char16_t*>(valueName.utf16()), size_t(valueName.size()))] =
            std::move(value);
    }
    return !values.empty();
}

LSTATUS OpenKey(HKEY root, const char16_t* subkey, REGSAM access, bool create, HKEY* out, DWORD* disposition)
{
    if (!out)
        return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    // Only the two roots can be opened from; a handle from an earlier open is refused, so subkey
    // is always the full path.
    if (!IsRoot(root))
        return ERROR_INVALID_HANDLE;
    std::vector<QString> parts;
    if (!SplitSubkey(subkey, parts))
        return ERROR_INVALID_PARAMETER;
    // Early returns free the key through the unique_ptr. On success release hands it to the
    // caller, who must pass it to RegCloseKey.
    auto key = std::make_unique<Key>();
    key->access = access;
    if (root == HKEY_LOCAL_MACHINE) {
        key->machine = true;
        // The ini file leaves out a leading SOFTWARE: SOFTWARE\Foo\Bar reads group Foo/Bar. A
        // subkey of SOFTWARE alone is kept, since dropping it would leave no group name.
        if (parts.size() > 1 && parts.front().compare(u"SOFTWARE", Qt::CaseInsensitive) == 0)
            parts.erase(parts.begin());
        QStringList group;
        for (const QString& part : parts)
            group << part;
        key->group = group.join(u'/');
        // A group without values counts as missing. Creating one is refused, because machine keys
        // cannot be written.
        if (!ReadMachineGroup(key->group, key->values))
            return create ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
        // A create call on an existing group works as an open, but not when it asks for the right
        // to set values.
        if (create && (access & KEY_SET_VALUE))
            return ERROR_ACCESS_DENIED;
        if (disposition)
            *disposition = REG_OPENED_EXISTING_KEY;
        *out = key.release();
        return ERROR_SUCCESS;
    }
    key->file = UserKeyFile(subkey);
    if (!ReadKeyFile(key->file, key->values)) {
        if (!create)
            return ERROR_FILE_NOT_FOUND;
        WriteLock lock;
        // Another thread or process may have created the key between the first read and the lock.
        // Writing without this second look would replace its values with an empty key.
        if (!ReadKeyFile(key->file, key->values)) {
            // An empty key is a file with just the header line, which is what makes it exist for
            // later opens.
            if (!vx::WriteFileAtomic(key->file, SerializeKey({})))
                return ERROR_ACCESS_DENIED;
            if (disposition)
                *disposition = REG_CREATED_NEW_KEY;
            *out = key.release();
            return ERROR_SUCCESS;
        }
    }
    if (disposition)
        *disposition = REG_OPENED_EXISTING_KEY;
    *out = key.release();
    return ERROR_SUCCESS;
}

} // namespace

std::string UserKeyFile(const char16_t* subkey)
{
    std::vector<QString> parts;
    if (!SplitSubkey(subkey, parts))
        return {};
    std::string path = RegistryFolder() + "/HKCU";
    for (const QString& part : parts)
        path += "/" + part.toStdString();
    // Software\Foo becomes HKCU/Software/Foo.key, while its subkeys lie in the folder
    // HKCU/Software/Foo. A subkey can therefore exist without its parent key.
    return path + ".key";
}

LSTATUS RegOpenKeyExW(HKEY root, const char16_t* subkey, DWORD, REGSAM access, HKEY* out)
{
    return OpenKey(root, subkey, access, false, out, nullptr);
}

LSTATUS RegCreateKeyExW(HKEY root, const char16_t* subkey, DWORD, REGSAM access, HKEY* out, DWORD* disposition)
{
    return OpenKey(root, subkey, access, true, out, disposition);
}

// Can be called first with null data to learn the size, then again with a buffer. With data and
// size both null it only tests whether the value exists, and gives its type if asked.
LSTATUS RegQueryValueExW(HKEY key, const char16_t* name, DWORD*, DWORD* type, uint8_t* data, DWORD* size)
{
    if (!key || IsRoot(key))
        return ERROR_INVALID_HANDLE;
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const auto found = key->values.find(NameOf(name));
    if (found == key->values.end())
        return ERROR_FILE_NOT_FOUND;
    const Value& value = found->second;
    if (type)
        *type = value.type;
    const DWORD needed = DWORD(value.data.size());
    if (!size)
        return ERROR_SUCCESS;
    // The caller's capacity must be saved before size is overwritten with the length needed. That
    // length is reported even with ERROR_MORE_DATA, so the caller can enlarge the buffer and
    // retry; nothing is copied in that case.
    const DWORD room = *size;
    *size = needed;
    if (!data)
        return ERROR_SUCCESS;
    if (room < needed)
        return ERROR_MORE_DATA;
    std::memcpy(data, value.data.data(), needed);
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExW(HKEY key, const char16_t* name, DWORD, DWORD type, const uint8_t* data, DWORD size)
{
    if (!key || IsRoot(key))
        return ERROR_INVALID_HANDLE;
    if (key->machine || !(key->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    // Numbers must have their exact width, and null data is accepted only with size 0, which
    // stores an empty value.
    if ((type == REG_DWORD && size != 4) || (type == REG_QWORD && size != 8) || (size && !data))
        return ERROR_INVALID_PARAMETER;
    const Value value {type, std::string(reinterpret_cast<const char*>(data), data ? size : 0)};
    return UpdateKey(key, NameOf(name), &value);
}

LSTATUS RegDeleteValueW(HKEY key, const char16_t* name)
{
    if (!key || IsRoot(key))
        return ERROR_INVALID_HANDLE;
    if (key->machine || !(key->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    // A null value tells UpdateKey to delete the name.
    return UpdateKey(key, NameOf(name), nullptr);
}

LSTATUS RegDeleteKeyW(HKEY root, const char16_t* subkey)
{
    if (root == HKEY_LOCAL_MACHINE)
        return ERROR_ACCESS_DENIED;
    if (root != HKEY_CURRENT_USER)
        return ERROR_INVALID_HANDLE;
    const std::string file = UserKeyFile(subkey);
    if (file.empty())
        return ERROR_INVALID_PARAMETER;
    // Under the lock the deletion falls before or after a whole update. Without it, a writer that
    // had already read the file could put it back with its old values.
    WriteLock lock;
    // Removes only this key's file; the folder with its subkeys stays. Handles still open keep
    // their snapshot, and setting a value through one creates the file again.
    return ::unlink(file.c_str()) == 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (!key)
        return ERROR_INVALID_HANDLE;
    // The roots are not allocated, so closing one does nothing and succeeds. Any other handle is
    // freed and must not be used again.
    if (!IsRoot(key))
        delete key;
    return ERROR_SUCCESS;
}

} // namespace reg
