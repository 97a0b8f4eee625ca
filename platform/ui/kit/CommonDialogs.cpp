#include "CommonDialogs.h"

#include <optional>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QPalette>
#include <QStringList>
#include <QTimer>

#include "ui/Window.h"
#include "ui/kit/KitFont.h"

namespace ui::kit {

namespace {

std::function<void(QFileDialog&)>& NextHook()
{
    static std::function<void(QFileDialog&)> hook;
    return hook;
}

QString ToQ(const std::u16string& text) { return QString::fromStdU16String(text); }

std::optional<QPalette>& Palette()
{
    static std::optional<QPalette> palette;
    return palette;
}

} // namespace

void SetFileDialogPalette(const QPalette& palette) { Palette() = palette; }

void SetNextFileDialogHook(std::function<void(QFileDialog& dialog)> fn) { NextHook() = std::move(fn); }

std::vector<std::u16string> ParseFileFilter(const std::u16string& filter)
{
    // Pairs of (name, patterns) separated by '|'; the list ends at "||".
    const QStringList parts = ToQ(filter).split(u'|');
    std::vector<std::u16string> filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters.push_back(QStringLiteral("%1 (%2)").arg(parts[i], patterns).toStdU16String());
    }
    return filters;
}

std::vector<std::u16string> RunFileDialog(const FileDialogRequest& request, HWND owner)
{
    QWidget* parent = nullptr;
    if (owner)
        if (QWidget* widget = GetWindowWidget(owner))
            parent = widget->window();
    QFileDialog dialog(parent, ToQ(request.title), ToQ(request.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (const std::optional<QPalette>& palette = Palette()) {
        // Its own prompts (overwrite, a missing file) are windows: they take
        // the look too.
        dialog.setAttribute(Qt::WA_WindowPropagation);
        dialog.setPalette(*palette);
        dialog.setFont(DefaultQtFont());
        // The name box's completer list is a window of its own that the
        // palette does not reach: it would draw the skin's light text on
        // Qt's light face, or the other way round.
        for (QCompleter* completer : dialog.findChildren<QCompleter*>())
            if (QAbstractItemView* popup = completer->popup()) {
                popup->setPalette(*palette);
                popup->setFont(DefaultQtFont());
            }
    }
    // Names are cut at their end, never in the middle, and the name column
    // takes the room the others leave.
    for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        view->setTextElideMode(Qt::ElideRight);
    for (QTreeView* tree : dialog.findChildren<QTreeView*>()) {
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    switch (request.mode) {
    case FileDialogMode::Open:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogMode::OpenMany:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileDialogMode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case FileDialogMode::Folder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    QStringList filters;
    for (const std::u16string& f : ParseFileFilter(request.filter))
        filters << ToQ(f);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultSuffix.empty())
        dialog.setDefaultSuffix(ToQ(request.defaultSuffix));
    if (!request.fileName.empty())
        dialog.selectFile(ToQ(request.fileName));

    if (std::function<void(QFileDialog&)> hook = std::move(NextHook())) {
        NextHook() = nullptr;
        // Runs inside the modal loop; a chooser the hook leaves open is cancelled.
        QTimer::singleShot(0, &dialog, [&dialog, hook = std::move(hook)] {
            hook(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
    }
    std::vector<std::u16string> chosen;
    if (dialog.exec() != QDialog::Accepted)
        return chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(file.toStdU16String());
    return chosen;
}

} // namespace ui::kit
