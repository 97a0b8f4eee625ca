/*
 * Runs the preset column of the export dialog: ten category buttons over a list of user presets. A
 * button click goes through WindowProc to SelectCategory and then ApplyPreset; a click on a list
 * row comes in through OnCtrlNotify and goes to ApplyPreset directly. ApplyPreset copies the
 * chosen encoder settings into the export dialog, stores them and refreshes the settings window.
 * Category 0 stands for the dialog's own settings, and category n from 1 to 9 for m_shipped[n -
 * 1]. After preset files change, ReloadPresets must run before FillLists, which lists what the
 * engine has loaded.
 */
#include "ZEPresetWnd.h"

#include <ctime>

#include "VXInterface.h"
#include "VXValue.h"
#include "ZEAddPresetDlg.h"
#include "ZEAppSettingStore.h"
#include "ZEClipPlant.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEExportDlg.h"
#include "ZEExportLook.h"
#include "ZEFileNameChars.h"
#include "ZEExportSetWnd.h"
#include "ZEExportValues.h"
#include "ZEFileUtil.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEPaths.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZETextUtil.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"

namespace {

struct SZE_CATEGORY {
    int textId;
    int images[5]; // normal, selected, disabled, two pointer states
};
// The index into this table is the category number, so its order must match kButtonIds and, from
// entry 1 on, the order of m_shipped. Entries 1 and 2 have one picture for all five states, so
// only the face and the bold font show that they are selected.
constexpr SZE_CATEGORY kCategoryTable[CZEPresetWnd::kCategories] = {
    {7574, {3849, 3848, 3847, 3850, 3848}}, {7784, {2904, 2904, 2904, 2904, 2904}},
    {7783, {2904, 2904, 2904, 2904, 2904}}, {7529, {3833, 3832, 3831, 3834, 3832}},
    {7530, {3837, 3836, 3835, 3838, 3836}}, {7531, {3853, 3852, 3851, 3854, 3852}},
    {7532, {3857, 3856, 3855, 3858, 3856}}, {7533, {3845, 3844, 3843, 3846, 3844}},
    {7534, {3841, 3840, 3839, 3842, 3840}}, {6009, {4087, 4088, 4089, 4090, 4088}},
};
constexpr int kEmptyListText = 7539, kBadNameText = 6923, kPresetReplaceText = 6933;

} // namespace

const int CZEPresetWnd::kButtonIds[kCategories] = {11336, 11413, 11412, 11337, 11338, 11339, 11340, 11341, 11342, 11381};

CZEPresetWnd::CZEPresetWnd(CZEClipPlant* plant, CZEExportDlg* parent)
    : CZEDialog(ZE_PRESET_WND_TEMPLATE, parent), m_pPlant(plant), m_pExportDlg(parent)
{
    m_nFlags |= ZE_DLG_AFTER_INIT | ZE_DLG_ESC_PASSES;
    // The button objects exist from construction on, so GetButton can be used before the window is
    // made; their windows follow in OnInitDialog.
    for (auto& button : m_buttons)
        button = std::make_unique<CZERoundIconTextButton>(ZE_EXPORT_BACK, false, 0x353535);
}

CZEPresetWnd::~CZEPresetWnd() = default;

ui::BOOL CZEPresetWnd::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    m_lstUser.m_clrBack = ZE_EXPORT_LINE;
    m_lstUser.m_bDeleteButtons = true;
    m_lstUser.m_bShowFrame = true;
    m_lstUser.m_strHint = ZE_ExportText(kEmptyListText);
    m_lstUser.Create(ui::SIZE{ZE_ScaleInt(690), ZE_ScaleInt(26)}, ui::RECT{}, this, ID_USER_LIST);
    for (int i = 0; i < kCategories; ++i) {
        CZERoundIconTextButton& button = *m_buttons[size_t(i)];
        button.Create(ZE_ExportText(kCategoryTable[i].textId).c_str(), ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT{}, this,
                      ui::UINT(kButtonIds[i]));
        button.SetFaceColors(ZE_EXPORT_BACK, 0x2D2D2D, 0x2D2D2D, ZE_EXPORT_BACK, false);
        button.m_clrFrame = 0x444444;
        button.m_nHorzInset = ZE_ScaleInt(10);
        button.m_nImageMargin = ZE_ScaleInt(6);
        button.SetSelectFont(ZE_ExportFont(9, true));
        SetButtonSelected(i, false);
    }
    CVXWString folder, shipped;
    // The shipped presets are installed before ReloadPresets, so that the engine's first load
    // already finds them in the presets folder.
    if (ZE_GetPresetsFolder(folder)) {
        ZE_GetShippedPresetsFolder(shipped);
        ZE_InstallShippedPresets(shipped, folder);
    }
    ReloadPresets();
    FillLists();
    // SelectCategory(0) would do nothing here, because m_nCategory already is 0; the button is
    // therefore lit directly.
    SetButtonSelected(0, true);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    // The children were only just created, so no earlier WM_SIZE can have placed them.
    Layout(client.right, client.bottom);
    return result;
}

void CZEPresetWnd::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    ZE_SetExportFont({&m_lstUser}, ZE_ExportFont(8, false));
    for (auto& button : m_buttons)
        ZE_SetExportFont({button.get()}, ZE_ExportFont(9, false));
}

// Changes only the look of one button; m_nCategory is left to the caller. A category outside 0 to
// 9 is ignored.
void CZEPresetWnd::SetButtonSelected(int category, bool selected)
{
    if (category < 0 || category >= kCategories)
        return;
    CZERoundIconTextButton& button = *m_buttons[size_t(category)];
    const int* images = kCategoryTable[category].images;
    // The selected look: the selected picture on the pushed face in bold.
    button.SetImages(selected ? images[1] : images[0], images[3], images[2], images[4], images[1]);
    // Without a window only the pictures are set.
    if (button.GetSafeHwnd())
        button.SetSelect(selected, true);
}

void CZEPresetWnd::ReloadPresets()
{
    CVXWString folder;
    if (!m_pPlant || !ZE_GetPresetsFolder(folder))
        return;
    const std::string text = ZE_ToUtf8(folder);
    if (text.empty())
        return;
    m_pPlant->CallCommand("LoadPresets", VXValue::String(text.c_str()));
}

// Rebuilds the rows and the shipped entries from the engine's list. ZE_ListPresets must leave at
// least nine entries in m_shipped, since the loop below indexes it without a check; an entry with
// an empty key stands for a preset that is not there.
void CZEPresetWnd::FillLists()
{
    std::vector<SZE_PRESET_ENTRY> user;
    ZE_ListPresets(m_pPlant, m_shipped, user);
    m_lstUser.DeleteAllItems();
    // The list takes ownership of each record. Rows are added without a relayout, and one
    // RecalcLayout after the loop serves them all.
    for (const SZE_PRESET_ENTRY& entry : user)
        m_lstUser.AddItem(new CZEPresetData(entry.shown, entry.name, entry.key), false);
    m_lstUser.RecalcLayout();
    // The loop starts at 1, so button 0, which needs no preset, stays enabled.
    for (int i = 1; i < kCategories; ++i)
        m_buttons[size_t(i)]->EnableWindow(m_shipped[size_t(i - 1)].key.empty() ? ui::FALSE : ui::TRUE);
}

void CZEPresetWnd::SelectCategory(int category)
{
    m_lstUser.Select(-1);
    if (category == m_nCategory)
        return;
    SetButtonSelected(m_nCategory, false);
    m_nCategory = category;
    SetButtonSelected(m_nCategory, true);
}

// A user selection is looked up by the key of its row, a shipped one by listKind alone: listKind 3
// reads m_shipped[2], while listKind 0 gives -1 and so null. The index field counts only for user
// presets.
CZEEIFObjProperty* CZEPresetWnd::GetPresetSet(const SZE_SELECTED_PRESET& selected) const
{
    if (selected.user) {
        const CZEPresetData* data = m_lstUser.GetData(selected.index);
        return data ? ZE_GetPresetSetByKey(m_pPlant, data->m_strKey) : nullptr;
    }
    const int shipped = selected.listKind - 1;
    if (shipped < 0 || shipped >= int(m_shipped.size()))
        return nullptr;
    return ZE_GetPresetSetByKey(m_pPlant, m_shipped[size_t(shipped)].key);
}

// Records the choice in the export dialog and copies its settings there. For a category button,
// SelectCategory must have run first, because listKind is taken from m_nCategory. With
// fromUserList the index argument is ignored and the list's current row counts.
void CZEPresetWnd::ApplyPreset(int index, bool fromUserList)
{
    if (!m_pExportDlg)
        return;
    SZE_SELECTED_PRESET& selected = m_pExportDlg->m_selected;
    selected.listKind = m_nCategory;
    selected.user = fromUserList ? 1 : 0;
    selected.index = fromUserList ? m_lstUser.GetCurrentIndex() : index - 1;
    // A button is looked up through a temporary record: index 3 gives {3, 0, 2} and so
    // m_shipped[2]. Index 0 finds no set.
    std::unique_ptr<CZEEIFObjProperty> preset(GetPresetSet(fromUserList ? selected : SZE_SELECTED_PRESET{index, 0, index - 1}));
    // Without a set, as for button 0, the dialog's working settings are copied instead.
    m_pExportDlg->CopyEncoderSettings(preset ? preset.get() : m_pExportDlg->GetWorkingSettings(), fromUserList);
    preset.reset();
    if (CZEAppSettingStore* store = ZE_GetExportStore()) {
        bool available[5] = {};
        ZE_GetAvailableCodecs(m_pPlant, available);
        CVXInterface* engine = m_pPlant ? m_pPlant->GetEngine() : nullptr;
        ZE_StoreEncoderSettings(m_pExportDlg->GetExportSettings(), *store, engine ? engine->GetFPS() : 0.0, available);
    }
    // The refresh comes after the copy, so that the settings window reads the new values.
    if (CZEExportSetWnd* settings = m_pExportDlg->GetSetWnd())
        settings->Refresh();
}

// Only the name passed in is stripped; the rows' names are compared as they stand. A row must
// therefore be added under its stripped name, as SaveUserPreset does, or it is not found here. The
// first match wins.
int CZEPresetWnd::FindUserPreset(const CVXWString& name) const
{
    const CVXWString wanted = ZE_StripPresetStamp(name);
    for (int i = 0; i < m_lstUser.GetItemCount(); ++i) {
        CZEPresetData* data = m_lstUser.GetData(i);
        const VXWChar* shown = data ? data->GetName() : nullptr;
        if (shown && wanted == shown)
            return i;
    }
    return -1;
}

// Deletes the file first and the row only once that has worked, so a failed deletion leaves the
// preset listed. The row is removed by hand, which is why ReloadPresets at the end is enough
// without FillLists.
void CZEPresetWnd::DeleteUserPreset(int index)
{
    CZEPresetData* data = m_lstUser.GetData(index);
    CVXWString folder;
    if (!data || !ZE_GetPresetsFolder(folder))
        return;
    // Only keys of the custom folder name files this window may delete.
    if (data->m_strKey.rfind("custom/", 0) != 0 || data->m_strKey.find("..") != std::string::npos)
        return;
    // The key already holds the subfolder: "custom/A" becomes the presets folder plus "/custom/A".
    CVXWString path = folder;
    path += u"/";
    path += ZE_FromUtf8(data->m_strKey.c_str());
    if (!ZE_FileExists(path.GetString()) || !ZE_DeleteFileIfExists(path.GetString()))
        return;
    // This frees the record data points to, so data must not be used below.
    m_lstUser.DeleteItemAt(index);
    if (m_lstUser.GetItemCount() > 0) {
        // The next row has moved up to index: deleting row 1 of rows 0 to 2 selects the former row
        // 2. After the bottom row was deleted there is none to select.
        if (index < m_lstUser.GetItemCount())
            m_lstUser.Select(index);
    } else {
        // With the last user preset gone, ApplyPreset(0, false) puts the dialog's working settings
        // back into the export settings.
        SelectCategory(0);
        ApplyPreset(0, false);
    }
    ReloadPresets();
}

// Asks for a name, writes the current export settings under it as a preset file and adds a row for
// it. Nothing is written until the name has passed its checks and any replacement is confirmed.
void CZEPresetWnd::SaveUserPreset()
{
    CZEEIFObjProperty* settings = m_pExportDlg ? m_pExportDlg->GetExportSettings() : nullptr;
    CVXWString presets;
    if (!settings || !ZE_GetPresetsFolder(presets))
        return;
    CVXWString folder = presets;
    folder += u"/custom/";
    CZEAddPresetDlg dialog(this, settings, m_pExportDlg);
    if (dialog.DoModal() != 1) {
        m_lstUser.Select(-1);
        return;
    }
    SetButtonSelected(m_nCategory, false);
    ZE_CreateFolderPath(folder.GetString());
    // Trimming first turns a name of blanks alone into an empty one, which the next check refuses.
    const CVXWString name = ZE_ExportWide(ZE_TrimBlanks(ZE_ExportText(dialog.m_strFileName)));
    if (name.IsEmpty()) {
        ZE_MessageBoxOKById(kBadNameText, m_hWnd);
        return;
    }
    const std::string text = ZE_PresetFileText(settings);
    const int same = FindUserPreset(name);
    if (same >= 0) {
        const CVXWString question = ZE_GetResText(kPresetReplaceText);
        const int buttons[] = {1, 2};
        if (ZE_MessageBox(question.GetString(), buttons, 2, m_hWnd, nullptr) != 1)
            return;
    }
    if (!ZE_IsValidFileName(name.GetString()) || !ZE_WriteNewPresetFile(folder, name, text)) {
        ZE_MessageBoxOKById(kBadNameText, m_hWnd);
        return;
    }
    if (same >= 0)
        DeleteUserPreset(same);
    m_lstUser.Select(-1);
    const CVXWString shown = ZE_StripPresetStamp(name);
    // The "custom/" prefix is needed: DeleteUserPreset refuses a key without it.
    const int index = m_lstUser.AddItem(new CZEPresetData(shown, shown, "custom/" + ZE_ToUtf8(name)), true);
    m_lstUser.Select(index);
    ReloadPresets();
}

ui::LRESULT CZEPresetWnd::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_PRESET_CLICKED && lParam == reinterpret_cast<ui::LPARAM>(&m_lstUser)) {
        // Only the button's look is cleared; m_nCategory keeps the last category, which
        // ApplyPreset records along with the user row.
        SetButtonSelected(m_nCategory, false);
        ApplyPreset(0, true);
    } else if (wParam == ZE_PRESET_DELETE && lParam == reinterpret_cast<ui::LPARAM>(&m_lstUser)) {
        DeleteUserPreset(m_lstUser.GetCurrentIndex());
    } else if (wParam == ZE_NOTIFY_VALUE_CHANGED) {
        // The notification's record is released here with free, so its sender must have allocated
        // it with malloc.
        std::free(reinterpret_cast<void*>(lParam));
    }
    return 1;
}

// Stacks the buttons without gaps and gives the list the remaining height. At a scale of 1 the
// list starts at 10 + 10 * 42 + 13 = 443.
void CZEPresetWnd::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return;
    const int side = ZE_ScaleInt(13), height = ZE_ScaleInt(42);
    int y = ZE_ScaleInt(10);
    for (auto& button : m_buttons) {
        ZE_PlacePixels(*button, side, y, cx - 2 * side, height);
        y += height;
    }
    y += side;
    ZE_PlacePixels(m_lstUser, side, y, cx - 2 * side, cy - side - y);
}

ui::LRESULT CZEPresetWnd::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ui::HIWORD(wParam) == ui::BN_CLICKED) {
            const int id = ui::LOWORD(wParam);
            for (int i = 0; i < kCategories; ++i)
                if (kButtonIds[i] == id) {
                    SelectCategory(i);
                    ApplyPreset(i, false);
                    return 0;
                }
            if (id == ID_DELETE) {
                DeleteUserPreset(m_lstUser.GetCurrentIndex());
                return 0;
            }
        }
        break;
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_ERASEBKGND:
        // Reported as erased, because WM_PAINT draws the background itself.
        return 1;
    case ui::WM_PAINT:
        ZE_PaintExportBackground(this, {});
        return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
