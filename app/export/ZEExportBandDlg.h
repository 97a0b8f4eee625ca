// CZEExportBandDlg: what the two modal export dialogs share (the export
// dialog and its advanced settings): their windows made when the dialog is
// (OnCreate), laid out again at every size, the export face painted under
// the dialog's own dividing lines, Escape closing, and the band of buttons
// 90 × 30 along the bottom: the dialog's own buttons from the left, the
// confirming one (id 1) and Cancel (id 2) at the right, all in the skin's
// bold font once the dialog shows. UI thread; modal on the caller's stack.
#pragma once

#include <initializer_list>
#include <vector>

#include "ZEButton.h"
#include "ZEDialog.h"

class CZEExportBandDlg : public CZEDialog {
public:
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    // The dialog's whole layout at the client size cx × cy.
    virtual void Layout(int cx, int cy) = 0;

protected:
    CZEExportBandDlg(ui::UINT templateId, ui::Wnd* parent);

    struct SBandButton {
        CZESegBGButton* button;
        int id, textId;
    };
    // Makes the band's buttons: those of left, then confirm (id 1, its text
    // confirmText) and Cancel (id 2) on the band's picture.
    void CreateButtonBand(std::initializer_list<SBandButton> left, CZESegBGButton& confirm, int confirmText,
                          CZESegBGButton& cancel);
    // The band's buttons with their tops at y in a client cx wide: the left
    // ones from x 24 one every 100, confirm and Cancel 214 and 114 left of
    // the right edge (at 100 %).
    void PlaceButtonBand(int cx, int y);
    // The windows made when the dialog is; -1 stops its creation.
    virtual int OnCreate() = 0;
    // The face with the dialog's dividing lines.
    virtual void Paint() = 0;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::vector<CZESegBGButton*> m_bandLeft;
    CZESegBGButton* m_pConfirm = nullptr;
    CZESegBGButton* m_pCancel = nullptr;
};
