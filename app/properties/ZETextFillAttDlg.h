// CZETextFillAttDlg: the fill and background fill sections of the text
// page's detailed mode — four radios choose the brush's fill kind (solid,
// gradient, picture, pattern) and the kind's page below edits its values.
// Every change goes into the brush of the text page's style record and onto
// the title at once (part 4 for the fill, 5 for the background fill). The
// kind pages are made with the page and live as long as it; the brush is the
// style record's. UI thread only.
#pragma once

#include <array>
#include <memory>

#include "ZEBtnContents.h"
#include "ZECheckRadioButton.h"
#include "ZEPopupCtrlWnd.h"
#include "ZEStatic.h"
#include "ZETextBaseAttDlg.h"

// The brush fields the kind pages' rows edit.
enum EZE_BRUSH_FIELD : int {
    ZE_BRUSH_SOLID,
    ZE_BRUSH_GRADIENT_START,
    ZE_BRUSH_GRADIENT_END,
    ZE_BRUSH_IMAGE_ALPHA,
    ZE_BRUSH_PATTERN_FIRST,
    ZE_BRUSH_PATTERN_SECOND
};

// The kind pages: their rows come from one table each; what a kind adds
// (selectors, the picture file, the statics) is its own.
class CZETextFillKindDlg : public CZETextFillBaseDlg {
public:
    CZETextFillKindDlg(ui::UINT templateId, int type, std::vector<SZE_LOOK_ROW> rows, ui::Wnd* parent)
        : CZETextFillBaseDlg(templateId, type, std::move(rows), parent)
    {
    }

protected:
    void* RowField(int field) override;
};

class CZETextFillSolidDlg : public CZETextFillKindDlg {
public:
    CZETextFillSolidDlg(int type, ui::Wnd* parent);
    void InitControls() override;
    void Layout(int width, int height) override;
};

class CZETextFillGradationDlg : public CZETextFillKindDlg {
public:
    enum : int { ID_START = 10434, ID_END = 10435 };
    CZETextFillGradationDlg(int type, ui::Wnd* parent);
    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    void ShowBrush() override;
    CZEPopupCtrlWnd& GetKindSelector() { return m_kind; }
    CZEPopupCtrlWnd& GetPresetSelector() { return m_preset; }
    ui::BOOL OnInitDialog() override;

protected:
    bool OnChildValue(const void* sender) override;

private:
    CZEPopupCtrlWnd m_kind{1, 2, false};
    CZEPopupCtrlWnd m_preset{1, 14, true};
    CZEStatic m_start, m_end;
};

class CZETextFillImageDlg : public CZETextFillKindDlg {
public:
    enum : int { ID_FILE = 10307, ID_PATH = 10313, ID_OPTION = 10312 };
    CZETextFillImageDlg(int type, ui::Wnd* parent);
    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    void ShowBrush() override;
    CZEPopupCtrlWnd& GetSelector() { return m_picker; }
    CZEStatic& GetPathStatic() { return m_path; }
    CZECheckRadioButton& GetOption() { return m_option; }
    // A chosen file: taken when it is a picture (by extension and decoding);
    // false changes nothing.
    bool TakePictureFile(const CVXWString& path);
    ui::BOOL OnInitDialog() override;

protected:
    bool OnChildValue(const void* sender) override;
    bool OnChildCommand(int id) override;

private:
    void ShowPicked();

    CZEPopupCtrlWnd m_picker{1, 37, false};
    CZEImageButton m_file;
    CZEStatic m_path;
    CZECheckRadioButton m_option;
};

class CZETextFillPatternDlg : public CZETextFillKindDlg {
public:
    CZETextFillPatternDlg(int type, ui::Wnd* parent);
    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    void ShowBrush() override;
    CZEPopupCtrlWnd& GetSelector() { return m_picker; }
    ui::BOOL OnInitDialog() override;

protected:
    bool OnChildValue(const void* sender) override;

private:
    CZEPopupCtrlWnd m_picker{1, 36, false};
    int m_nSecondLabelWidth = 0;
};

class CZETextFillAttDlg : public CZETextBaseAttDlg {
public:
    enum : int { ID_SOLID = 10108, ID_GRADIENT = 10109, ID_IMAGE = 10110, ID_PATTERN = 10111 };
    // type 0: the letters' fill (part 4); 1: the background fill (part 5).
    CZETextFillAttDlg(int type, ui::Wnd* parent);
    ~CZETextFillAttDlg() override;

    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    int GetHeight() const override;
    void SetUnit(CZEEIFGPTextUnit* unit) override;
    void BindPart(CZEGCUnitData* part) override;

    // Fill kind 1-4 chosen as its radio does.
    void ChooseKind(int kind);
    CZECheckRadioButton& GetRadio(int kind) { return m_radios[size_t(std::clamp(kind, 1, 4) - 1)]; }
    // The kind page of fill kind 1-4.
    CZETextFillKindDlg& GetKindPage(int kind) { return *m_pages[size_t(std::clamp(kind, 1, 4) - 1)]; }
    CZEGCBrushData* GetBrush() const { return m_pBrush; }

    ui::BOOL OnInitDialog() override;

protected:
    void* RowField(int) override { return nullptr; }
    const CZEGCUnitData* BoundPartData() const override;
    bool OnChildCommand(int id) override;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int CheckedKind() const;
    void ShowKindPage(int kind);

    std::array<CZECheckRadioButton, 4> m_radios;
    std::array<std::unique_ptr<CZETextFillKindDlg>, 4> m_pages;
    CZEGCBrushData* m_pBrush = nullptr; // the style record's
};
