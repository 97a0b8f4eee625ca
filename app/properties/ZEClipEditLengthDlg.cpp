/*
 * Turns a new full length for the clip into a new section, keeping or dropping the frames cut at
 * its ends. The length field and the check boxes are the input; ShowParts redraws the derived time
 * codes whenever a length is committed or a keep box is clicked. OnOK runs CheckLength, which
 * sorts the length into an outcome and stores the section when it is acceptable, and then either
 * reports the problem or closes with the result fields filled.
 */
#include "ZEClipEditLengthDlg.h"

#include <algorithm>

#include "ZEMessageBox.h"
#include "ZEScale.h"
#include "ZEUIFont.h"
#include "ZEUIShared.h"
#include "ui/Window.h"

namespace {

constexpr int kCaptionText = 6784, kLengthText = 6785, kSectionText = 6167, kHeadText = 6826, kTailText = 6827,
              kKeepHeadText = 6948, kKeepTailText = 6949, kOverrunText = 6786, kVanishText = 6947,
              kOverrunQuestion = 6952, kTooLongText = 7374;

using zeui::S;

} // namespace

CZEClipEditLengthDlg::CZEClipEditLengthDlg(const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent)
    : CZEClipEditDlg(ZE_CLIP_LENGTH_TEMPLATE, range, engine, parent), m_btnLength(ZE_CLIPDLG_FIELD, 25.0f)
{
    SetFrame(kCaptionText, 500, 282);
}

bool CZEClipEditLengthDlg::CreateControls()
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    bool ok = Label(m_lblLength, ID_LENGTH_LABEL, kLengthText) && Label(m_lblSection, ID_SECTION_LABEL, kSectionText) &&
              Label(m_lblHead, ID_HEAD_LABEL, kHeadText) && Label(m_lblTail, ID_TAIL_LABEL, kTailText);
    const gdi::HFONT timeFont = SkinFont(10, false);
    for (auto [field, id] : {std::pair{&m_sectionLength, int(ID_SECTION)}, {&m_head, int(ID_HEAD)},
                             {&m_tail, int(ID_TAIL)}}) {
        // After a failure the && chain creates no more windows; the handle checks keep messages
        // from going to those that were not made.
        ok = ok && field->Create(u"", child, ui::RECT{}, this, ui::UINT(id));
        field->m_clrText = 0x666666;
        field->m_clrBackground = ZE_CLIPDLG_FACE;
        if (field->GetSafeHwnd())
            field->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(timeFont), 1);
    }
    ok = ok && m_btnLength.Create(u"", child | ui::WS_TABSTOP, ui::RECT{}, this, ID_LENGTH);
    if (m_btnLength.GetSafeHwnd()) {
        m_btnLength.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(timeFont), 1);
        m_btnLength.SetFrameRate(float(m_timing.fps));
        m_btnLength.SetMinFrame(1);
        // The upper bound is at least 1, so it never falls below the minimum set above.
        m_btnLength.SetMaxFrame(std::max(1, GetRange().maxLength));
        // The field starts with the source's full length, not with the section's.
        m_btnLength.SetFrame(m_timing.length);
    }
    for (auto [box, id, text] : {std::tuple{&m_chkKeepHead, int(ID_KEEP_HEAD), kKeepHeadText},
                                 {&m_chkKeepTail, int(ID_KEEP_TAIL), kKeepTailText},
                                 {&m_chkOverrun, int(ID_OVERRUN), kOverrunText}}) {
        ok = ok && box->Create(Res(text).c_str(), child | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX, ui::RECT{}, this,
                               ui::UINT(id));
        box->m_clrBackground = ZE_CLIPDLG_FACE;
        if (box->GetSafeHwnd())
            box->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(m_hLabelFont), 1);
    }
    // ShowParts reads the length field and both keep boxes, so it comes after they are created.
    ShowParts();
    return ok;
}

void CZEClipEditLengthDlg::ShowParts()
{
    // With a head of 10 and a tail of 40, a length of 120 shows a section of 70; ticking the head
    // box makes it 80 and the head 0. Before the field has a window the clip's own length stands
    // in.
    const int frames = m_btnLength.GetSafeHwnd() ? int(m_btnLength.GetFrame()) : m_timing.length;
    // The frames of the full length the cut ends leave; kept ends join it.
    ShowFrames(m_sectionLength, frames - KeptIn() - KeptTail());
    ShowFrames(m_head, KeptIn());
    ShowFrames(m_tail, KeptTail());
}

CZEClipEditLengthDlg::Check CZEClipEditLengthDlg::CheckLength(int frames)
{
    const SZE_CLIP_EDIT_RANGE& range = GetRange();
    const int in = KeptIn(), tail = KeptTail(), full = m_timing.length;
    // The present section plus the frames the ticked boxes give back: 50 frames with a head of 10
    // become 60 when the head is kept.
    const int section = m_timing.SectionLength() + (m_timing.Head() - in) + (m_timing.Tail() - tail);
    const bool overrunAllowed = m_chkOverrun.GetSafeHwnd() && m_chkOverrun.GetCheck();
    // Ending exactly on the limit is allowed: from start 150 with limit 200, 50 frames pass and 51
    // run over.
    const auto runsOver = [&](int grown) {
        return !overrunAllowed && range.limit != -1 && range.start + grown > range.limit;
    };
    Check check = kFits;
    // At least one frame must remain between the cut ends: with 10 and 40 cut, a length of 50
    // vanishes and 51 fits. A longer source adds its extra frames to the section, so 120 instead
    // of 100 turns 50 into 70.
    if (frames < full)
        check = in + tail >= frames ? kVanishes : kFits;
    else if (frames > full)
        check = runsOver(section + frames - full) ? kOverruns : kFits;
    else if (in == m_timing.Head() && tail == m_timing.Tail())
        check = kUnchanged;
    else
        check = runsOver(section) ? kOverruns : kFits;
    // Tested last, so it replaces whatever was found above, even an unchanged length. With start
    // 100 and a maximum of 1000, 899 frames pass and 900 do not.
    if (range.start + frames >= range.maxLength)
        check = kTooLong;
    // The out point is inclusive: length 120, head 10 and tail 40 give 10 to 79, which is 70
    // frames. The other outcomes leave m_section as it was.
    if (check == kFits)
        m_section = ST_SECTION{in, frames - tail - 1};
    else if (check == kUnchanged)
        m_section = ST_SECTION{m_timing.in, m_timing.out};
    return check;
}

void CZEClipEditLengthDlg::OnOK()
{
    m_btnLength.SendMessage(ui::WM_KILLFOCUS, 0, 0); // a field being typed commits first
    const int frames = int(m_btnLength.GetFrame());
    m_nResultFlags = m_chkOverrun.GetCheck() ? ZE_CLIPLEN_OVERRUN : 0;
    switch (CheckLength(frames)) {
    case kVanishes: ZE_MessageBoxOKById(kVanishText, m_hWnd); return;
    case kTooLong: ZE_MessageBoxOKById(kTooLongText, m_hWnd); return;
    case kOverruns:
        if (!ZE_AskYesNoById(kOverrunQuestion, m_hWnd))
            return;
        // CheckLength stores no section for an overrun, so it is worked out here once the user
        // agrees.
        m_section = ST_SECTION{KeptIn(), frames - KeptTail() - 1};
        m_nResultFlags |= ZE_CLIPLEN_OVERRUN;
        break;
    // A length that fits and an unchanged one both close the dialog with IDOK.
    default: break;
    }
    m_time = m_btnLength.m_shown;
    m_rates = m_btnLength.m_rates;
    EndDialog(ui::kit::IDOK);
}

ui::LRESULT CZEClipEditLengthDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_TIME_COMMITTED && lParam == reinterpret_cast<ui::LPARAM>(&m_btnLength))
        ShowParts();
    return 1;
}

void CZEClipEditLengthDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_lblLength.GetSafeHwnd())
        return;
    // All four labels share the widest one's width, so the fields line up in both halves of the
    // dialog.
    int c = 0;
    for (int id : {kLengthText, kSectionText, kHeadText, kTailText})
        c = std::max(c, ZE_GetTextWidth(Res(id).c_str(), m_hLabelFont) + S(4)); // no wrap on rounding
    gdi::SIZE ideal{S(110), S(26)};
    m_btnLength.CalcIdealSize(ideal, false);
    const int w = ideal.cx, h = ideal.cy, m = S(30), row1 = m, row2 = m + h + S(10);
    Place(m_lblLength, m, row1, c, h);
    Place(m_btnLength, m + c + S(20), row1, w, h);
    Place(m_lblSection, m, row2, c, h);
    Place(m_sectionLength, m + c + S(20) + S(2), row2, w, h);
    const int half = cx / 2;
    Place(m_lblHead, half, row1, c, h);
    Place(m_head, half + c + S(20), row1, w, h);
    Place(m_lblTail, half, row2, c, h);
    Place(m_tail, half + c + S(20), row2, w, h);
    int y = row2 + h + S(12);
    for (auto [box, text] : {std::pair{&m_chkKeepHead, kKeepHeadText}, {&m_chkKeepTail, kKeepTailText},
                             {&m_chkOverrun, kOverrunText}}) {
        Place(*box, m, y, S(40) + ZE_GetTextWidth(Res(text).c_str(), m_hLabelFont), S(18));
        y += S(18) + S(6);
    }
    PlaceButtons(cx, cy);
}

ui::LRESULT CZEClipEditLengthDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (message == ui::WM_COMMAND && ui::HIWORD(wParam) == ui::BN_CLICKED) {
        const int id = ui::LOWORD(wParam);
        // The overrun box is left out because it changes none of the time codes shown, only the
        // check made on OK.
        if (id == ID_KEEP_HEAD || id == ID_KEEP_TAIL)
            ShowParts();
    }
    return CZEClipEditDlg::WindowProc(message, wParam, lParam);
}
