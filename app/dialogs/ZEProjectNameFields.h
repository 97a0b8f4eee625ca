// CZEProjectNameFields: the rows the dialogs that name a new project file
// share (the new-project form and the save with copies of the media): a bold
// header, the name edit (a character file names cannot hold refused as
// typed, undone as pasted; the trimmed text kept, shown again on leaving)
// and the read-only folder edit with its reset and browse buttons, each with
// its label. A dialog derives from its own dialog base and from this, which
// works on that dialog; the dialog says where its project file lies and
// which folder the reset button gives. UI thread.
#pragma once

#include <string>

#include "VXWString.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"
#include "ui/kit/Dialog.h"

class CZEProjectNameFields {
public:
    enum : int { ID_HEADER = 11134, ID_NAME_LABEL = 11199, ID_NAME = 11200, ID_FOLDER_LABEL = 11197, ID_FOLDER = 11198 };
    static constexpr int kNameLimit = 100;

    // 1: the folder ResetFolder gives; 2: a folder the user browses to.
    void OnFolderButton(int kind);
    // The project file the dialog names.
    virtual CVXWString GetProjectPath() const = 0;
    // The dialog's whole layout at the client size cx × cy.
    virtual void Layout(int cx, int cy) = 0;

    CVXWString m_strFolder;
    std::u16string m_strName;

    CZEStatic m_lblHeader, m_lblName, m_lblFolder;
    CZERoundPathEditCtrl m_editName;
    CZERoundEditCtrl m_editFolder;

protected:
    // dialog: the dialog that derives from this; its face is the edits'.
    explicit CZEProjectNameFields(ui::kit::Dialog* dialog);
    virtual ~CZEProjectNameFields() = default;

    // The header, the two labels and the two edits, as the dialog's children;
    // false when one cannot be made.
    bool CreateFields();
    // The edits in font (none: as they are) with their text inset, the name's
    // length limited.
    void InitFieldEdits(gdi::HFONT font);
    // The rows at the dialog's left, the edits as wide as cx leaves them.
    void LayoutFields(int cx);
    // The name edit focused with its whole text selected.
    void SelectName();
    // The end of the dialog's OnInitDialog: the name's length limited, the
    // dialog laid out at its size and the name selected. Answers FALSE: the
    // focus is set.
    ui::BOOL ShowFields();
    // The folder with a separator at its end (an empty folder stays empty).
    CVXWString FolderPath() const;
    // OK's checks: a folder (made when missing) and a name file names can
    // hold, then leave to replace an existing project file. False (the
    // dialog stays) when one fails.
    bool AcceptTarget();
    // A typed character the name edit refused (ZE_CTRL_NOTIFY).
    bool IsNameRefusal(ui::WPARAM code, ui::LPARAM source) const;
    // The fields' share of the dialog's messages: the name edit's commands
    // (the dialog's base still sees them) and the edit buttons. True when
    // the message is answered (0): an edit button's click.
    bool OnFieldsMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    // The folder the reset button gives; false leaves the folder as it is.
    virtual bool ResetFolder(CVXWString& folder) const = 0;

private:
    ui::kit::Dialog* m_pDialog;
};
