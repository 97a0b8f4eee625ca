/*
 * Holds a logind inhibitor lock as an open file descriptor and sends the power-off request, both
 * through one blocking helper. The descriptor in g_inhibitFd is the whole state of the lock: 0 or
 * above means held, -1 not held. A caller set with ZE_SetLogindCaller takes the place of the bus
 * in that helper.
 */
#include "ZEPower.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QString>
#include <QVariant>

#include "VXLog.h"

namespace {

ZELogindCaller& Caller()
{
    static ZELogindCaller caller;
    return caller;
}

int g_inhibitFd = -1;

bool CallLogind(const SZE_LOGIND_CALL& call, int& fd)
{
    fd = -1;
    if (Caller())
        return Caller()(call, fd);
    QDBusMessage message =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                       QString::fromStdString(call.method));
    QVariantList arguments;
    for (const std::string& argument : call.arguments) {
        // PowerOff takes a D-Bus boolean, so these two words are sent as booleans and other text
        // as strings.
        if (argument == "false" || argument == "true")
            arguments << QVariant(argument == "true");
        else
            arguments << QVariant(QString::fromStdString(argument));
    }
    message.setArguments(arguments);
    // Blocks the calling thread for up to 3 seconds.
    const QDBusMessage reply = QDBusConnection::systemBus().call(message, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        VXI_LogOut(EVX_LOG_WARNING, "logind %s: %s", call.method.c_str(), reply.errorMessage().toUtf8().constData());
        return false;
    }
    if (!reply.arguments().isEmpty()) {
        // The Qt object closes its own descriptor when it goes, so the caller gets a duplicate to
        // keep and close.
        const auto descriptor = reply.arguments().first().value<QDBusUnixFileDescriptor>();
        if (descriptor.isValid())
            fd = ::dup(descriptor.fileDescriptor());
    }
    return true;
}

} // namespace

void ZE_SetLogindCaller(ZELogindCaller caller) { Caller() = std::move(caller); }

bool ZE_KeepSystemAwake(bool on)
{
    if (!on) {
        if (g_inhibitFd >= 0)
            ::close(g_inhibitFd);
        g_inhibitFd = -1;
        return true;
    }
    if (g_inhibitFd >= 0)
        return true;
    int fd = -1;
    // The lock lasts while its descriptor is open.
    if (!CallLogind({"Inhibit", {"sleep:idle", "Qor Vantel", "The program is running", "block"}}, fd) || fd < 0)
        return false;
    g_inhibitFd = fd;
    return true;
}

bool ZE_IsKeepingSystemAwake() { return g_inhibitFd >= 0; }

bool ZE_PowerOffComputer()
{
    // The power-off needs no descriptor, but a replaced caller may set one, which is then closed
    // here.
    int fd = -1;
    const bool done = CallLogind({"PowerOff", {"false"}}, fd);
    if (fd >= 0)
        ::close(fd);
    return done;
}
