/*
 * Shows a fixed table of label and value rows for either a media record or a picture file. The
 * constructor used decides the mode, and kRows gives each row its texts and its height in both
 * modes. OnInitDialog creates the controls empty and without a size, fills the values through
 * ShowMediaInfo or ShowPictureInfo, and only then calls Layout to place them. The free functions
 * turn raw numbers, packed durations and file headers into the displayed text and touch no dialog
 * state.
 */
#include "ZEFileDetailInfoDlg.h"

#include <cmath>
#include <cstdio>

#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include "ZEChildInput.h"
#include "ZEHomeLook.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "gdi/Dc.h"
#include "ui/Messages.h"
#include "ui/Window.h"

namespace {

constexpr int kCaptionText = 6809, kOkText = 6000;
constexpr gdi::COLORREF kDetailFace = 0x222222, kDetailLine = 0x111111;

// What a control shows in each mode and where (y at 100 %; -1 hidden in
// picture mode, 0 for a value row's own label line).
enum class EDetail { Label, Value, Heading };
struct SDetailRow {
    int id;
    EDetail kind;
    int mediaText;   // the label's or heading's text
    int pictureText; // 0: hidden (labels) or empty (values) in picture mode
    int mediaY;
    int pictureY;    // -1: not placed in picture mode
};
// Ids must run without gaps from ZE_FILE_DETAIL_FIRST_ID in table order, because Row finds a
// control by subtracting that id while creation and layout go by index. Some rows serve both
// modes: 10042 holds the video codec at 190 for media and the file format at 76 for a picture.
constexpr SDetailRow kRows[ZE_FILE_DETAIL_COUNT] = {
    {10030, EDetail::Label, 6812, 6812, 24, 24},   {10031, EDetail::Value, 0, 0, 24, 24},
    {10032, EDetail::Label, 6167, 0, 50, -1},      {10033, EDetail::Value, 0, 0, 50, -1},
    {10034, EDetail::Heading, 6007, 0, 86, -1},    {10035, EDetail::Label, 6093, 0, 112, -1},
    {10036, EDetail::Value, 0, 0, 112, -1},        {10037, EDetail::Label, 6157, 6157, 138, 50},
    {10038, EDetail::Value, 0, 0, 138, 50},        {10039, EDetail::Label, 6090, 0, 164, -1},
    {10040, EDetail::Value, 0, 0, 164, -1},        {10041, EDetail::Label, 6092, 6152, 190, 76},
    {10042, EDetail::Value, 0, 0, 190, 76},        {10043, EDetail::Heading, 6009, 0, 226, -1},
    {10044, EDetail::Label, 6094, 0, 252, -1},     {10045, EDetail::Value, 0, 0, 252, -1},
    {10046, EDetail::Label, 6095, 0, 278, -1},     {10047, EDetail::Value, 0, 0, 278, -1},
    {10048, EDetail::Label, 6092, 0, 304, -1},     {10049, EDetail::Value, 0, 0, 304, -1},
};
// Lengths at 100 %. A label spans 24 to 94, which leaves a gap of 10 before the values at 104.
constexpr int kMargin = 24, kLabelWidth = 70, kRowHeight = 16, kValueX = 104;

int DS(int v) { return ZE_ScaleInt(v); }

std::u16string DetailRes(int id)
{
    const CVXWString text = ZE_LoadString(id);
    // A null string becomes an empty one, so callers can use c_str() on the result directly.
    return text.GetString() ? text.GetString() : u"";
}

std::u16string Ascii(const char* text) { return QString::fromLatin1(text).toStdU16String(); }

} // namespace

std::u16string ZE_FormatDetailFrameRate(double rate)
{
    // The small term keeps a rate written to two decimals from dropping a
    // step through its binary form (8.7 × 100 = 869.999…).
    const double truncated = std::floor(rate * 100.0 + 1e-6) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f fps", truncated);
    return Ascii(text);
}

std::u16string ZE_FormatDetailBitRate(int bitsPerSecond)
{
    char text[32];
    // Integer division drops the remainder: 128500 shows as 128 kbps, and a rate below 1000 shows
    // as 0 kbps.
    std::snprintf(text, sizeof text, "%d kbps", bitsPerSecond / 1000);
    return Ascii(text);
}

std::u16string ZE_FormatDetailDuration(uint32_t packed)
{
    char text[32];
    // The hours sit in the lowest byte and the part in the highest: 0x32040201 prints as
    // 01:02:04.50. A byte above 99 prints three digits, which the buffer still holds.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", int(packed & 0xFF), int((packed >> 8) & 0xFF),
                  int((packed >> 16) & 0xFF), int((packed >> 24) & 0xFF));
    return Ascii(text);
}

std::u16string ZE_DetailText(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU16String();
}

std::u16string ZE_DetailPictureFormat(const std::u16string& path, int& width, int& height)
{
    // Both sizes are cleared up front and set only on success, so a caller never sees stale
    // numbers beside an empty result.
    width = height = 0;
    const QString file = QString::fromStdU16String(path);
    if (path.empty() || !QFileInfo(file).isFile())
        return {};
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true); // the content, never the name
    const QByteArray format = reader.format().toLower();
    // Only these formats are named. One that the image library can read but that is not listed is
    // treated like an unreadable file.
    const char* word = format == "png"                      ? "PNG"
                       : format == "jpeg" || format == "jpg" ? "JPG"
                       : format == "bmp"                     ? "BMP"
                       : format == "gif"                     ? "GIF"
                                                             : nullptr;
    if (!word)
        return {};
    const QSize size = reader.size(); // the header only, no decoding
    if (!size.isValid())
        return {};
    width = size.width();
    height = size.height();
    return Ascii(word);
}

CZEFileDetailInfoDlg::CZEFileDetailInfoDlg(const SZE_MEDIA_INFO* info, ui::Wnd* parent)
    : CZEDialog(ZE_FILE_DETAIL_TEMPLATE, parent), m_btnOk(kDetailFace, false, false), m_pInfo(info)
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

// The mode follows from the pointer, not from the constructor: a null picture makes IsPictureMode
// false, and the dialog then shows the media labels with empty values because m_pInfo is null too.
CZEFileDetailInfoDlg::CZEFileDetailInfoDlg(CZEMediaData* picture, ui::Wnd* parent)
    : CZEDialog(ZE_FILE_DETAIL_TEMPLATE, parent), m_btnOk(kDetailFace, false, false), m_pPicture(picture)
{
    m_nFlags |= ZE_DLG_ESC_CLOSES;
}

ui::BOOL CZEFileDetailInfoDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    ZE_SetScaledWindowSize(this, 500, 467);
    SetWindowText(DetailRes(kCaptionText).c_str());
    const bool picture = IsPictureMode();
    const gdi::HFONT font = ZE_HomeFont(picture ? 8 : 9, false);
    const ui::RECT none{};
    for (int i = 0; i < ZE_FILE_DETAIL_COUNT; ++i) {
        const SDetailRow& row = kRows[i];
        CZEStatic& control = m_statics[i];
        control.m_clrBack = kDetailFace;
        control.m_clrBackground = kDetailFace;
        control.m_clrText = row.kind == EDetail::Heading ? 0xFFFFFF : 0xAAAAAA;
        const int text = picture ? row.pictureText : row.mediaText;
        // In picture mode labels and headings without a picture text are hidden. Value rows stay
        // visible whatever the mode; the unused ones are simply empty.
        const bool shown = !picture || row.kind == EDetail::Value || row.pictureText != 0;
        // The rectangle is empty here since Layout sets the real one. A row that cannot be created
        // ends the setup at once, before the OK button and the values.
        if (!control.Create(text ? DetailRes(text).c_str() : u"",
                            ui::WS_CHILD | (shown ? ui::WS_VISIBLE : 0) | ui::SS_LEFT | ui::SS_CENTERIMAGE, none,
                            this, ui::UINT(row.id)))
            return result;
        if (font)
            control.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    }
    if (m_btnOk.Create(DetailRes(kOkText).c_str(), ui::WS_CHILD | ui::WS_VISIBLE, none, this, ui::kit::IDOK)) {
        m_btnOk.SetBackImage(3332);
        if (gdi::HFONT bold = ZE_HomeFont(9, true))
            m_btnOk.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(bold), 0);
    }
    if (picture)
        ShowPictureInfo();
    else
        ShowMediaInfo();
    // Layout does nothing while the OK button has no window, so size messages from the resize
    // above placed no control. This call gives them their first positions.
    ui::RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return result;
}

// Puts the path into its row in two forms: "a&b" goes to the static as "a&&b", while the tooltip
// receives the path unchanged.
void CZEFileDetailInfoDlg::SetPath(const std::u16string& path)
{
    // The static takes "&" as a mnemonic mark: doubled, it shows once.
    std::u16string shown;
    for (char16_t c : path) {
        shown += c;
        if (c == u'&')
            shown += u'&';
    }
    Row(10031).SetWindowText(shown.c_str());
    // The row may cut a long path; the tooltip shows it whole.
    Row(10031).SetTooltipText(path);
}

void CZEFileDetailInfoDlg::ShowMediaInfo()
{
    // With no record or an empty resource every value keeps the empty text it was created with.
    if (!m_pInfo || m_pInfo->resource.empty())
        return;
    SetPath(ZE_DetailText(m_pInfo->resource));
    Row(10033).SetWindowText(ZE_FormatDetailDuration(m_pInfo->duration).c_str());
    // A stream counts as present only when its codec name is filled and its record exists; the
    // second test also guards the dereference below. The audio rows follow the same rule.
    if (!m_pInfo->videoCodec.empty() && m_pInfo->video) {
        const SZE_MEDIA_VIDEO& video = *m_pInfo->video;
        Row(10036).SetWindowText(ZE_FormatDetailFrameRate(video.frameRate).c_str());
        Row(10038).SetWindowText(
            Ascii((std::to_string(video.width) + " x " + std::to_string(video.height)).c_str()).c_str());
        Row(10040).SetWindowText(ZE_FormatDetailBitRate(video.bitRate).c_str());
        Row(10042).SetWindowText(ZE_DetailText(m_pInfo->videoCodec).c_str());
    }
    if (!m_pInfo->audioCodec.empty() && m_pInfo->audio) {
        const SZE_MEDIA_AUDIO& audio = *m_pInfo->audio;
        Row(10045).SetWindowText(Ascii(std::to_string(audio.channels).c_str()).c_str());
        Row(10047).SetWindowText(Ascii(std::to_string(audio.sampleRate).c_str()).c_str());
        Row(10049).SetWindowText(ZE_DetailText(m_pInfo->audioCodec).c_str());
    }
}

void CZEFileDetailInfoDlg::ShowPictureInfo()
{
    const VXWChar* path = m_pPicture ? m_pPicture->GetPath() : nullptr;
    if (!path || !*path)
        return;
    const std::u16string file(path);
    // The path is shown before the header is read, so it appears even when the format lookup
    // fails.
    SetPath(file);
    int width = 0, height = 0;
    const std::u16string format = ZE_DetailPictureFormat(file, width, height);
    if (format.empty())
        return; // missing, unreadable or foreign: the path alone
    Row(10038).SetWindowText(Ascii((std::to_string(width) + " x " + std::to_string(height)).c_str()).c_str());
    Row(10042).SetWindowText(format.c_str());
}

void CZEFileDetailInfoDlg::Layout(int cx, int cy)
{
    if (!m_btnOk.GetSafeHwnd())
        return; // sized before its controls are made
    const bool picture = IsPictureMode();
    for (int i = 0; i < ZE_FILE_DETAIL_COUNT; ++i) {
        const SDetailRow& row = kRows[i];
        // A row without a picture position falls back to its media height, which is harmless
        // because it is hidden or empty in that mode.
        const int y = picture && row.pictureY >= 0 ? row.pictureY : row.mediaY;
        const int x = row.kind == EDetail::Value ? kValueX : kMargin;
        // cx is already in device pixels while the table is at 100 %, so only the constants are
        // scaled. At 100 % a client 500 wide gives values 372 and headings 452; the clamp below
        // keeps a very narrow window from producing a negative width.
        const int width = row.kind == EDetail::Value     ? cx - DS(kValueX) - DS(kMargin)
                          : row.kind == EDetail::Heading ? cx - 2 * DS(kMargin)
                                                         : DS(kLabelWidth);
        m_statics[i].SetWindowPos(nullptr, DS(x), DS(y), std::max(0, width), DS(kRowHeight),
                                  ui::SWP_NOZORDER | ui::SWP_NOACTIVATE | ui::SWP_NOREDRAW);
    }
    // The button is 90 by 30 and keeps 24 from the right and bottom edges: in a client of 500 by
    // 467 at 100 % it starts at 386, 413.
    m_btnOk.SetWindowPos(nullptr, cx - DS(90) - DS(24), cy - DS(30) - DS(24), DS(90), DS(30),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE | ui::SWP_NOREDRAW);
}

void CZEFileDetailInfoDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        // Only visible statics are cut out of the clip. Excluding a hidden one would leave its
        // area unpainted, as no control would fill it.
        for (CZEStatic& control : m_statics)
            if (control.GetSafeHwnd() && control.IsWindowVisible())
                ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, control.GetSafeHwnd());
        if (m_btnOk.GetSafeHwnd())
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_btnOk.GetSafeHwnd());
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, kDetailFace);
        // 64 is the button's 30, its margin of 24 and a gap of 10, so the separator runs just
        // above the button.
        const int bottom = client.bottom - DS(64);
        dc->FillSolidRect(ui::RECT{client.left, bottom - 1, client.right, bottom}, kDetailLine);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEFileDetailInfoDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        // Breaking instead of returning lets the base class see the size change as well.
        break;
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    default:
        break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
