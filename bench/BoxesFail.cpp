// No benchmark waits on a box: a box the program would show (the engine that
// did not start, a failed step) becomes an error line on standard error and
// the process ends with status 1. Linked into every benchmark program over
// the program's windows; installed before main, so before any case runs.
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "ui/kit/MessageBox.h"

namespace {

const bool g_boxesFail = [] {
    ui::kit::SetMessageBoxResponder([](const ui::kit::ShownMessageBox& shown) {
        const QByteArray text = QString::fromStdU16String(shown.text).toUtf8();
        std::fprintf(stderr, "error: the benchmark stops at a box: %s\n", text.constData());
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
        return 0;
    });
    return true;
}();

} // namespace
