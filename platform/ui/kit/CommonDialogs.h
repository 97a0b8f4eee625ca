// The common file and folder choosers over Qt's own (non-native) file
// dialog, run modally over an owner window: open one file, open several,
// save one (with the overwrite prompt) and pick a folder. Filters use the
// Win32 form "Name|*.a;*.b|Name2|*.c||". Tests answer the next chooser
// through a hook that receives the live QFileDialog (select a file and
// accept, or leave it: an unanswered chooser is cancelled). UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/UiTypes.h"

class QFileDialog;
class QPalette;

namespace ui::kit {

enum class FileDialogMode { Open, OpenMany, Save, Folder };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::u16string title;
    std::u16string folder;        // where the chooser starts
    std::u16string fileName;      // the proposed name (save)
    std::u16string filter;        // Win32 form, '|' separated
    std::u16string defaultSuffix; // added to a typed name without one (save)
};

// Runs the chooser; the chosen paths in order, empty when cancelled.
std::vector<std::u16string> RunFileDialog(const FileDialogRequest& request, HWND owner);

// The name filters of a Win32 filter text: "Name (*.a *.b)" per pair.
std::vector<std::u16string> ParseFileFilter(const std::u16string& filter);

// The colours of every chooser from now on (the program's skin); its font is
// the kit's default font. Until set, Qt's own look.
void SetFileDialogPalette(const QPalette& palette);

// Runs fn with the next chooser once it is shown (test seam).
void SetNextFileDialogHook(std::function<void(QFileDialog& dialog)> fn);

} // namespace ui::kit
