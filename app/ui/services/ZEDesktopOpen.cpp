/*
 * Hands a local path to a replacement opener when one is set, and otherwise to xdg-open as a child
 * process. The call returns true once the start has been asked for; later trouble comes back
 * through the process's signals, which run the caller's handler and drop the process object.
 */
#include "ZEDesktopOpen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include "VXLog.h"
#include "ZEQtText.h"
#include "ZEUIResources.h"

namespace {

constexpr int kOpenFailedText = 9679;

// A function-local static, built on first use, so it can be set before this file's other code has
// run.
ZEDesktopOpener& Opener()
{
    static ZEDesktopOpener opener;
    return opener;
}

} // namespace

bool ZE_OpenWithDesktop(const CVXWString& localPath, std::function<void()> failed)
{
    auto fail = [&failed] {
        if (failed)
            failed();
        return false;
    };
    if (localPath.IsEmpty())
        return false;
    // A replacement decides alone: true ends here, false runs the handler and answers false.
    if (Opener())
        return Opener()(localPath) || fail();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        VXI_LogOut(EVX_LOG_WARNING, "ZE_OpenWithDesktop: there is no xdg-open on the path");
        return fail();
    }
    // xdg-open ends once it has handed the file on, with an error when
    // nothing took it: the process reports that later.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({ZE_ToQString(localPath)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The handler is captured by copy, as this runs after the caller has returned.
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (code != 0 || status != QProcess::NormalExit) {
            VXI_LogOut(EVX_LOG_WARNING, "ZE_OpenWithDesktop: xdg-open ended with %d", code);
            if (failed)
                failed();
        }
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        // Only a failed start is handled here, because finished is not emitted for it; a crash
        // emits both signals and would otherwise report twice.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (failed)
            failed();
    });
    process->start();
    return true;
}

void ZE_SetDesktopOpener(ZEDesktopOpener opener) { Opener() = std::move(opener); }

CVXWString ZE_DesktopOpenFailedText(const CVXWString& localPath)
{
    return ZE_FromQString(ZE_ToQString(ZE_GetResText(kOpenFailedText)).replace(QStringLiteral("%s"),
                                                                                 ZE_ToQString(localPath)));
}
