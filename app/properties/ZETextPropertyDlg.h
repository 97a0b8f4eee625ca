// CZETextPropertyDlg: the text pane among the property panes. Besides the
// common title, item and Done button it holds the face combo of the text
// attributes, filled from the font catalogue once the catalogue has loaded
// (the frame calls FillFaceCombo after its first showing): the recent faces
// first, then the catalogue's groups. The editing of a bound text's
// attributes joins this pane in place. UI thread only.
#pragma once

#include "ZEFontComboBox.h"
#include "ZEPropertyPaneDlg.h"

class CZEFontInfoMgr;

class CZETextPropertyDlg : public CZEPropertyPaneDlg {
public:
    enum { ID_FACE = 10086 };
    // The group header texts (7711 the recent faces).
    enum { TEXT_INSTALLED = 7710, TEXT_RECENT = 7711, TEXT_SECOND_EMBEDDED = 7712, TEXT_EMBEDDED = 7713 };

    CZETextPropertyDlg();

    // Empties the combo and fills it: the recent section (setting (5, 5),
    // faces the catalogue knows, under header 7711), then the second
    // embedded pool under 7712 when it has faces, the embedded pool under
    // 7713, the installed faces under 7710. Headers carry no item data,
    // face rows their catalogue entry. A catalogue that has not loaded
    // (or none) gives the headers 7713 and 7710 alone.
    void FillFaceCombo();
    CZEFontComboBox& GetFaceCombo() { return m_faceCombo; }
    // The recent rows now shown.
    int GetRecentShown() const { return m_nRecentShown; }

    ui::BOOL OnInitDialog() override;

protected:
    int Layout() override;

private:
    void BuildRecentSection(CZEFontInfoMgr* catalogue);

    CZEFontComboBox m_faceCombo;
    int m_nRecentShown = 0;
};
