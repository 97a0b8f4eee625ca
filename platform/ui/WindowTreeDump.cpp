/*
 * Writes the window tree as tab-separated text for tests, at most once per batch of changes.
 * NoteWindowTreeChanged queues WriteDump on the Qt event loop and s_pending folds further changes
 * into that one run. WriteDump then walks the top-level windows, and WriteWindow appends a record
 * for each live host, its own items and then its children. SetWindowItems stores item rectangles
 * on the host and asks for a rewrite only when they differ.
 */
#include "WindowTreeDump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include "VXLog.h"
#include "Window.h"
#include "WindowHost.h"
#include "WindowInternals.h"
#include "WindowItems.h"

namespace ui::detail {

namespace {

// True from the moment a dump is queued until WriteDump starts, so ten changes in one message
// handler cost one write.
bool s_pending = false;

bool DumpWanted()
{
    // Read each time (a test names its file after windows were made).
    const char* path = std::getenv("QV_WINDOW_TREE");
    return path && *path;
}

std::string Utf8(const std::u16string& text)
{
    // Tabs and line ends would split a record.
    QString s = QString::fromUtf16(text.data(), qsizetype(text.size()));
    s.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return s.toStdString();
}

void WriteWindow(std::string& out, HWND hwnd, HWND top)
{
    const WindowHost* host = WindowHost::Find(hwnd);
    // A window being destroyed is left out together with everything below it, since its children
    // are reached only from here.
    if (!host || host->destroying)
        return;
    RECT rect;
    GetWindowRect(hwnd, &rect);
    char line[160];
    // The numbers need at most 122 characters (three 16-digit handles, a 20-character id, four
    // 11-character coordinates, the visible digit and nine tabs), so 160 is enough. Class and
    // title have no such bound and are appended to the string instead.
    std::snprintf(line, sizeof line, "%llx\t%llx\t%llx\t%d\t%lld\t%d\t%d\t%d\t%d\t",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)),
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(host->parent)),
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(top)), IsWindowVisible(hwnd) ? 1 : 0,
                  static_cast<long long>(host->id), rect.left, rect.top, rect.right, rect.bottom);
    out += line;
    out += Utf8(host->className);
    out += '\t';
    out += Utf8(host->text);
    out += '\n';
    if (!host->itemRects.empty()) {
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        // Shifts a client rectangle to the screen: with the client origin at x 300, an item at
        // left 10 is written as 310.
        const auto place = [&](const char* head, const RECT& r) {
            char record[120];
            std::snprintf(record, sizeof record, "%s\t%d\t%d\t%d\t%d\n", head, origin.x + r.left, origin.y + r.top,
                          origin.x + r.right, origin.y + r.bottom);
            out += record;
        };
        char head[64];
        const unsigned long long handle = static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd));
        std::snprintf(head, sizeof head, "view\t%llx", handle);
        place(head, host->itemView);
        for (size_t i = 0; i < host->itemRects.size(); ++i) {
            std::snprintf(head, sizeof head, "item\t%llx\t%zu", handle, i);
            place(head, host->itemRects[i]);
        }
    }
    const std::vector<HWND> children = host->children;
    for (HWND child : children)
        WriteWindow(out, child, top);
}

void WriteDump()
{
    // Cleared before the early returns below, otherwise one failed write would block later dumps.
    s_pending = false;
    const char* path = std::getenv("QV_WINDOW_TREE");
    if (!path || !*path)
        return;
    std::string out;
    for (HWND top : TopLevels())
        WriteWindow(out, top, top);
    const std::string temporary = std::string(path) + ".part";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        VXI_LogOut(EVX_LOG_WARNING, "window tree: cannot write %s", temporary.c_str());
        return;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so the file is closed even after a short write, and because buffered data
    // may fail only then. The rename runs only when both succeeded, so a failure leaves the
    // previous dump in place.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path) != 0)
        VXI_LogOut(EVX_LOG_WARNING, "window tree: cannot write %s", path);
}

} // namespace

void NoteWindowTreeChanged()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object nothing can be queued; s_pending stays false, so a later
    // change can still schedule the dump.
    if (!DumpWanted() || s_pending || !app)
        return;
    s_pending = true;
    QMetaObject::invokeMethod(app, &WriteDump, Qt::QueuedConnection);
}

} // namespace ui::detail

namespace ui {

bool WindowItemsWanted() { return detail::DumpWanted(); }

void SetWindowItems(HWND hwnd, const RECT& view, const std::vector<RECT>& items)
{
    WindowHost* host = WindowHost::Find(hwnd);
    if (!host || !WindowItemsWanted())
        return;
    const auto same = [](const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    // The four-iterator std::equal also answers false when the counts differ, so an added or
    // removed item is noticed.
    if (same(host->itemView, view) &&
        std::equal(items.begin(), items.end(), host->itemRects.begin(), host->itemRects.end(), same))
        return;
    host->itemView = view;
    host->itemRects = items;
    detail::NoteWindowTreeChanged();
}

} // namespace ui
