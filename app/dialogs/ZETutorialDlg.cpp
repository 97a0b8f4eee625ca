#include "ZETutorialDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <future>
#include <tuple>

#include <QPainter>
#include <QPainterPath>

#include "ZEChildInput.h"
#include "ZEHomeLook.h"
#include "ZEImageHelpers.h"
#include "ZENotify.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "gdi/Dc.h"
#include "ui/Messages.h"
#include "ui/Window.h"

const SZE_GUIDE_TOPIC kZEGuideTopics[ZE_GUIDE_TOPIC_COUNT] = {
    {11261, 7324, 7330, 0, 3},   // starting a project and importing
    {11262, 7325, 7556, 4, 7},   // arranging and trimming
    {11263, 7326, 7331, 8, 11},  // effects and transitions
    {11264, 7327, 7332, 12, 16}, // titles, stickers and pictures
    {11354, 7555, 7333, 17, 19}, // saving and exporting
};

int ZE_GuideTopicOfStep(int step)
{
    for (int t = 0; t < ZE_GUIDE_TOPIC_COUNT; ++t)
        if (step >= kZEGuideTopics[t].firstStep && step <= kZEGuideTopics[t].lastStep)
            return t;
    return 0;
}

namespace {

constexpr int kHeadingText = 7323, kCloseFirstRunText = 7328, kCloseText = 7329;
constexpr int kFirstTitlePicture = 3876, kFirstLargePicture = 5001;
// The neighbours' pictures are made this long after a turn, once it shows.
constexpr uintptr_t kPrepareTimer = 1;
constexpr uint32_t kPrepareDelayMs = 50;
constexpr gdi::COLORREF kTourBox = 0x2D2D2D, kTopicFace = 0x353535, kTopicHover = 0x444444, kAroundPanes = 0x222222;
// The accent colours of the close button and of a button that crosses into
// another topic: normal, pointed at, pressed, disabled.
constexpr gdi::COLORREF kAccentFaces[4] = {0x5636F2, 0x6B4EF4, 0x452BC2, 0x2D2D2D};
constexpr gdi::COLORREF kPlainFaces[4] = {0x353535, 0x444444, 0x2D2D2D, 0x2D2D2D};

// The tour's own factor: the UI's, or less while a tour is open over a window
// too small for its content at the UI's (1190 x 801 at 1.5 on a 1080-line
// screen); 0 when no tour sets one.
double g_dTourFactor = 0.0;

double TourFactor() { return g_dTourFactor > 0.0 ? g_dTourFactor : ZE_GetScaleFactor(); }

int TS(int v) { return static_cast<int>(std::lround(v * TourFactor())); }

// A home font at the tour's factor: its point size follows the factor's
// share of the UI's.
gdi::HFONT TourHomeFont(int offset, bool bold)
{
    const double share = TourFactor() / ZE_GetScaleFactor();
    if (share >= 1.0)
        return ZE_HomeFont(offset, bold);
    const CZEUIResources* resources = CZEUIResources::Get();
    const int size = (resources ? resources->GetFontSizeBase() : 0) + offset;
    return ZE_GetUIFont(std::max(1, static_cast<int>(std::lround(size * share))), bold ? ZE_FONT_BOLD : 0);
}

// The tour's factor over target: the UI's, lowered to what lets the content
// and its box margins fit the target window, never below half the UI's.
double FitTourFactor(ui::Wnd* target, int contentWidth, int contentHeight)
{
    const double factor = ZE_GetScaleFactor();
    ui::RECT rect{};
    if (target && target->GetSafeHwnd())
        target->GetWindowRect(&rect);
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return factor;
    const double fit = std::min(rect.Width() / double(contentWidth + 14), rect.Height() / double(contentHeight + 14));
    return std::clamp(fit, factor / 2, factor);
}

std::u16string TourText(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? text.GetString() : u"";
}

void TourPlace(ui::Wnd& control, int x, int y, int w, int h)
{
    if (control.GetSafeHwnd())
        ui::SetWindowPos(control.GetSafeHwnd(), nullptr, x, y, std::max(0, w), std::max(0, h),
                         ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
}

void TourFont(ui::Wnd& control, gdi::HFONT font)
{
    if (font && control.GetSafeHwnd())
        control.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
}

void TourFill(ui::Wnd& window, gdi::COLORREF colour)
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(window.GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        window.GetClientRect(&client);
        dc->FillSolidRect(client, colour);
    }
    ui::EndPaint(window.GetSafeHwnd(), &ps);
}

// The tour's pictures at the UI's factor, kept between steps and openings
// (every opening shows step 0 again). Resampling a 938 x 703 picture smoothly
// to 1.5 takes longer than a frame, so a shown step has its neighbours'
// pictures made on worker threads while the user reads it; a turn then only
// takes what is ready, or waits for what is nearly so.
class CZETourPictures {
public:
    static CZETourPictures& Get()
    {
        static CZETourPictures pictures;
        return pictures;
    }

    ZEImagePtr Take(int id)
    {
        const double factor = ZE_GetScaleFactor();
        std::shared_future<QImage> made = Find(id, factor);
        if (!made.valid()) {
            made = std::async(std::launch::deferred, Make, id, factor).share();
            Keep(id, factor, made);
        }
        const QImage& picture = made.get();
        if (picture.isNull())
            return nullptr;
        return std::make_unique<gdi::Image>(picture); // shared, not copied
    }

    void Prepare(int id)
    {
        const double factor = ZE_GetScaleFactor();
        if (!Find(id, factor).valid())
            Keep(id, factor, std::async(std::launch::async, Make, id, factor).share());
    }

    // Until no worker is making a picture: a closing tour waits, so none
    // outlives the windows (and the application) it was made for.
    void Settle()
    {
        for (Kept& kept : m_kept)
            kept.picture.wait();
    }

private:
    struct Kept {
        int id;
        double factor;
        std::shared_future<QImage> picture;
    };
    // Three steps' title and large pictures (a step and both neighbours) and
    // one more step, step 0 after a short visit.
    static constexpr size_t kKept = 8;

    // The resource decoded and resampled as ZE_LoadScaledPngResource does,
    // at factor (a worker reads no UI state).
    static QImage Make(int id, double factor)
    {
        ZEImagePtr picture = ZE_LoadPngResource(id);
        if (picture && factor != 1.0) {
            const auto scale = [factor](int v) { return static_cast<int>(v * factor + 0.5); };
            picture = ZE_ResampleImage(picture.get(), gdi::SIZE{scale(picture->width()), scale(picture->height())});
        }
        return picture ? QImage(*picture) : QImage();
    }

    std::shared_future<QImage> Find(int id, double factor)
    {
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it->id == id && it->factor == factor) {
                Kept hit = *it;
                m_kept.erase(it);
                m_kept.push_front(hit);
                return hit.picture;
            }
        return {};
    }

    void Keep(int id, double factor, std::shared_future<QImage> picture)
    {
        m_kept.push_front(Kept{id, factor, std::move(picture)});
        while (m_kept.size() > kKept) {
            m_kept.back().picture.wait(); // a worker's picture lets go of nothing it still writes
            m_kept.pop_back();
        }
    }

    std::deque<Kept> m_kept; // the newest first
};

ZEImagePtr TourPicture(int id) { return CZETourPictures::Get().Take(id); }

// A step reported to the parent: code 26 with a kind-14 record.
void ReportStep(ui::Wnd* pane, int step)
{
    const int32_t value = step;
    ZE_NotifyParent(pane, ZE_NOTIFY_VALUE_CHANGED, ZE_GUIDE_STEP_KIND, 4, &value);
}

void SetFaces(CZEButton& button, const gdi::COLORREF (&faces)[4])
{
    button.SetFaceColors(faces[0], faces[1], faces[2], faces[3], true);
}

// Fills rect with only the corners of one side rounded.
void FillSide(QPainter& painter, const QRectF& rect, double radius, gdi::COLORREF colour, bool left)
{
    QPainterPath rounded;
    const QRectF wide = left ? rect.adjusted(0, 0, radius * 2, 0) : rect.adjusted(-radius * 2, 0, 0, 0);
    rounded.addRoundedRect(wide, radius, radius);
    QPainterPath clip;
    clip.addRect(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gdi::QColorFromColorRef(colour));
    painter.drawPath(rounded.intersected(clip));
}

} // namespace

// ---- topics ----

CZEGuideCategoryDlg::CZEGuideCategoryDlg(ui::Wnd* parent, int firstRun)
    : CZEDialog(ZE_GUIDE_CATEGORY_TEMPLATE, parent), m_btnClose(kTopicFace, false, false), m_nFirstRun(firstRun)
{
}

ui::BOOL CZEGuideCategoryDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT none{};
    m_heading.m_clrBack = kTopicFace;
    m_heading.m_clrText = 0xFFFFFF;
    bool ok = m_heading.Create(TourText(kHeadingText).c_str(), child | ui::SS_CENTERIMAGE, none, this, ID_HEADING) != 0;
    for (int i = 0; i < ZE_GUIDE_TOPIC_COUNT && ok; ++i) {
        const SZE_GUIDE_TOPIC& topic = kZEGuideTopics[i];
        CZERoundMultiTextButton& button = m_topics[i];
        ok = button.Create(TourText(topic.titleText).c_str(), child, none, this, ui::UINT(topic.buttonId)) != 0;
        button.SetDescription(TourText(topic.descriptionText));
        button.SetFaceColors(kTopicFace, kTopicHover, kTopicHover, kTopicFace, false);
        button.m_clrPushedFace = kTopicHover;
        button.m_nHorzInset = TS(19);
        button.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
        TourFont(button, TourHomeFont(11, true));
        button.m_hSecondFont = TourHomeFont(9, false);
        // The longest title is wider than the button; its height holds a
        // second line above the description.
        button.m_bWrapTitle = true;
    }
    ok = ok && m_btnClose.Create(TourText(m_nFirstRun ? kCloseFirstRunText : kCloseText).c_str(), child, none, this,
                                 ID_CLOSE) != 0;
    m_btnClose.SetBackImage(3332);
    SetFaces(m_btnClose, kAccentFaces);
    m_btnClose.SetTextColors(0xFFFFFF, 0xFFFFFF, 0xB4AAE7);
    TourFont(m_btnClose, TourHomeFont(9, true));
    TourFont(m_heading, TourHomeFont(22, true));
    if (!ok)
        return result;
    if (m_nCurrentStep != 0)
        SelectStep(0);
    ui::RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    return result;
}

int CZEGuideCategoryDlg::SelectedTopic() const
{
    // Only a topic's first step selects it; the rest shows the first topic.
    for (int t = 1; t < ZE_GUIDE_TOPIC_COUNT; ++t)
        if (kZEGuideTopics[t].firstStep == m_nCurrentStep)
            return t;
    return 0;
}

int CZEGuideCategoryDlg::SelectStep(int step)
{
    if (step == m_nCurrentStep)
        return 0;
    CZERoundMultiTextButton& last = m_topics[SelectedTopic()];
    if (last.GetSafeHwnd())
        last.SetSelect(false, true);
    m_nCurrentStep = step;
    CZERoundMultiTextButton& next = m_topics[SelectedTopic()];
    if (next.GetSafeHwnd())
        next.SetSelect(true, true);
    return 1;
}

void CZEGuideCategoryDlg::Layout(int cx, int cy)
{
    const int x = TS(21), w = cx - TS(49);
    TourPlace(m_heading, x, TS(33), w, TS(37));
    for (int i = 0; i < ZE_GUIDE_TOPIC_COUNT; ++i)
        TourPlace(m_topics[i], x, TS(100) * (i + 1), w, TS(90));
    TourPlace(m_btnClose, x, cy - TS(73), w, TS(40));
}

ui::LRESULT CZEGuideCategoryDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != ui::BN_CLICKED)
            break;
        const int id = ui::LOWORD(wParam);
        for (const SZE_GUIDE_TOPIC& topic : kZEGuideTopics)
            if (id == topic.buttonId) {
                SelectStep(topic.firstStep);
                ReportStep(this, m_nCurrentStep); // also when it did not change
                return 0;
            }
        if (id == ID_CLOSE || id == ui::kit::IDCANCEL) {
            ZE_SendSelfToParent(this, ZE_NOTIFY_POPUP_CLOSE);
            return 0;
        }
        break;
    }
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: TourFill(*this, kTopicFace); return 0;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- steps ----

CZEGuideStepDlg::CZEGuideStepDlg(ui::Wnd* parent)
    : CZEDialog(ZE_GUIDE_STEP_TEMPLATE, parent), m_btnPrevious(15, false, false, kTourBox),
      m_btnNext(15, false, false, kTourBox)
{
}

ui::BOOL CZEGuideStepDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const ui::RECT none{};
    bool ok = true;
    // The right label's text ends under the next button's right edge.
    const uint32_t shown = child | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX;
    for (auto [label, id, style] :
         {std::tuple{&m_title, ID_TITLE, shown}, std::tuple{&m_picture, ID_PICTURE, shown},
          std::tuple{&m_leftLabel, ID_LEFT_LABEL, shown}, std::tuple{&m_rightLabel, ID_RIGHT_LABEL, shown | ui::SS_RIGHT}}) {
        label->m_clrBack = kTourBox;
        label->m_clrBackground = kTourBox; // under the pictures' transparent parts
        label->m_clrText = 0xFFFFFF;
        ok = ok && label->Create(u"", style, none, this, ui::UINT(id)) != 0;
    }
    TourFont(m_leftLabel, TourHomeFont(9, true));
    TourFont(m_rightLabel, TourHomeFont(9, true));
    ok = ok && m_btnPrevious.Create(u"", child, none, this, ID_PREVIOUS) != 0;
    ok = ok && m_btnNext.Create(u"", child, none, this, ID_NEXT) != 0;
    ok = ok && m_btnClose.Create(u"", child, none, this, ID_CLOSE) != 0;
    // Normal, pointed at, disabled, held, pressed.
    m_btnPrevious.SetImages(3477, 3476, 3478, 3475, 3475);
    m_btnNext.SetImages(3665, 3664, 3666, 3663, 3663);
    m_btnPrevious.SetBackImage(3332);
    m_btnNext.SetBackImage(3332);
    m_btnClose.SetImages(2907, 2909, 0, 2908, 2908);
    m_btnClose.SetFaceColors(kTourBox, kTourBox, kTourBox, kTourBox, false);
    if (!ok)
        return result;
    ui::RECT client{};
    GetClientRect(&client);
    Layout(client.right, client.bottom);
    ShowStep();
    return result;
}

void CZEGuideStepDlg::ShowStep()
{
    m_nStep = std::clamp(m_nStep, 0, ZE_GUIDE_STEP_COUNT - 1);
    if (!GetSafeHwnd())
        return;
    m_title.SetImage(TourPicture(kFirstTitlePicture + m_nStep), true);
    m_picture.SetImage(TourPicture(kFirstLargePicture + m_nStep), true);
    m_btnPrevious.ShowWindow(m_nStep > 0 ? ui::SW_SHOW : ui::SW_HIDE);
    m_btnNext.ShowWindow(m_nStep < ZE_GUIDE_STEP_COUNT - 1 ? ui::SW_SHOW : ui::SW_HIDE);
    const int topic = ZE_GuideTopicOfStep(m_nStep);
    const bool firstOfTopic = topic > 0 && kZEGuideTopics[topic].firstStep == m_nStep;
    const bool lastOfTopic = topic + 1 < ZE_GUIDE_TOPIC_COUNT && kZEGuideTopics[topic].lastStep == m_nStep;
    m_leftLabel.SetWindowText(firstOfTopic ? TourText(kZEGuideTopics[topic - 1].titleText).c_str() : u"");
    m_rightLabel.SetWindowText(lastOfTopic ? TourText(kZEGuideTopics[topic + 1].titleText).c_str() : u"");
    SetFaces(m_btnPrevious, firstOfTopic ? kAccentFaces : kPlainFaces);
    SetFaces(m_btnNext, lastOfTopic ? kAccentFaces : kPlainFaces);
    Invalidate();
    // Once this step is painted: the workers would take both cores from it.
    SetTimer(kPrepareTimer, kPrepareDelayMs, nullptr);
}

void CZEGuideStepDlg::PrepareNeighbours()
{
    if (GetSafeHwnd())
        KillTimer(kPrepareTimer);
    CZETourPictures& pictures = CZETourPictures::Get();
    for (int step : {m_nStep + 1, m_nStep - 1})
        if (step >= 0 && step < ZE_GUIDE_STEP_COUNT) {
            pictures.Prepare(kFirstTitlePicture + step);
            pictures.Prepare(kFirstLargePicture + step);
        }
}

void CZEGuideStepDlg::SettlePictures() { CZETourPictures::Get().Settle(); }

void CZEGuideStepDlg::Previous()
{
    if (m_nStep <= 0)
        return;
    const int topic = ZE_GuideTopicOfStep(m_nStep);
    if (topic > 0 && kZEGuideTopics[topic].firstStep == m_nStep)
        ReportStep(this, kZEGuideTopics[topic - 1].firstStep);
    --m_nStep;
    ShowStep();
}

void CZEGuideStepDlg::Next()
{
    if (m_nStep >= ZE_GUIDE_STEP_COUNT - 1)
        return;
    const int topic = ZE_GuideTopicOfStep(m_nStep);
    if (topic + 1 < ZE_GUIDE_TOPIC_COUNT && kZEGuideTopics[topic].lastStep == m_nStep)
        ReportStep(this, kZEGuideTopics[topic + 1].firstStep);
    ++m_nStep;
    ShowStep();
}

void CZEGuideStepDlg::Layout(int cx, int cy)
{
    TourPlace(m_btnClose, cx - TS(33), TS(3), TS(30), TS(30));
    TourPlace(m_btnNext, cx - TS(87), TS(34), TS(44), TS(44));
    TourPlace(m_btnPrevious, TS(80), TS(34), TS(44), TS(44));
    TourPlace(m_title, TS(174), TS(28), cx - TS(311), TS(36));
    TourPlace(m_picture, TS(10), cy - TS(703), TS(938), TS(703));
    // The labels naming the topic a button crosses into lie in the gap
    // between the buttons and the large picture, each from under its button
    // to the middle: a topic's title set in one bold line is wider than the
    // 40 between a button and the title picture, and some single words are.
    const int top = TS(34) + TS(44), height = cy - TS(703) - top, middle = cx / 2;
    TourPlace(m_leftLabel, TS(80), top, middle - TS(80), height);
    TourPlace(m_rightLabel, middle, top, cx - TS(43) - middle, height);
}

ui::LRESULT CZEGuideStepDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND:
        if (ZE_IsSwallowedClick(wParam, lParam) || ui::HIWORD(wParam) != ui::BN_CLICKED)
            break;
        switch (ui::LOWORD(wParam)) {
        case ID_PREVIOUS: Previous(); return 0;
        case ID_NEXT: Next(); return 0;
        case ID_CLOSE:
        case ui::kit::IDCANCEL: ZE_SendSelfToParent(this, ZE_NOTIFY_POPUP_CLOSE); return 0;
        default: break;
        }
        break;
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: TourFill(*this, kTourBox); return 0;
    case ui::WM_TIMER:
        if (wParam == kPrepareTimer) {
            PrepareNeighbours();
            return 0;
        }
        break;
    case ui::WM_DESTROY:
        KillTimer(kPrepareTimer);
        SettlePictures();
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the two panes ----

CZEGuideMainDlg::CZEGuideMainDlg(ui::Wnd* parent, int firstRun)
    : CZEDialog(ZE_GUIDE_MAIN_TEMPLATE, parent), m_category(this, firstRun), m_step(this), m_nFirstRun(firstRun)
{
}

ui::BOOL CZEGuideMainDlg::OnInitDialog()
{
    const ui::BOOL result = CZEDialog::OnInitDialog();
    m_bComplete = m_category.Create(ZE_GUIDE_CATEGORY_TEMPLATE, this) && m_step.Create(ZE_GUIDE_STEP_TEMPLATE, this);
    if (m_bComplete) {
        m_category.ShowWindow(ui::SW_SHOW);
        m_step.ShowWindow(ui::SW_SHOW);
        ui::RECT client{};
        GetClientRect(&client);
        Layout(client.right, client.bottom);
    }
    return result;
}

void CZEGuideMainDlg::Layout(int cx, int cy)
{
    const int left = TS(250) - TS(7);
    TourPlace(m_category, 0, 0, left, cy);
    TourPlace(m_step, left, 0, cx - left, cy);
}

ui::LRESULT CZEGuideMainDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    if (wParam == ZE_NOTIFY_POPUP_CLOSE) {
        // The close request to the overlay, which ends the tour.
        if (ui::Wnd* overlay = GetParent())
            overlay->PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, 0);
        return 1;
    }
    if (wParam != ZE_NOTIFY_VALUE_CHANGED || !lParam)
        return CZEDialog::OnCtrlNotify(wParam, lParam);
    CZENotifyRecord data(lParam);
    if (!data.IsKind(ZE_GUIDE_STEP_KIND))
        return 1;
    const int step = data.Read<int32_t>(-1);
    if (step < 0 || step >= ZE_GUIDE_STEP_COUNT)
        return 1;
    if (data.IsFrom(static_cast<ui::Wnd*>(&m_category))) {
        m_step.m_nStep = step;
        m_step.ShowStep();
    } else if (data.IsFrom(static_cast<ui::Wnd*>(&m_step))) {
        m_category.SelectStep(step);
    }
    return 1;
}

ui::LRESULT CZEGuideMainDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_SIZE: Layout(ui::LOWORD(lParam), ui::HIWORD(lParam)); break;
    case ui::WM_ERASEBKGND: return 1;
    case ui::WM_PAINT: {
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
        if (dc) {
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_category.GetSafeHwnd());
            ZE_ExcludeChildFromClip(GetSafeHwnd(), dc, m_step.GetSafeHwnd());
            ui::RECT client;
            GetClientRect(&client);
            dc->FillSolidRect(client, kAroundPanes);
        }
        ui::EndPaint(GetSafeHwnd(), &ps);
        return 0;
    }
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}

// ---- the overlay ----

CZETutorialDlg::CZETutorialDlg(ui::Wnd* parent, int firstRun)
    : CZEFGuideDialog(parent, kTourBox, 1190, 801, FitTourFactor(parent, 1190, 801)), m_nFirstRun(firstRun)
{
    g_dTourFactor = m_dFactor;
}

CZETutorialDlg::~CZETutorialDlg() { g_dTourFactor = 0.0; }

void CZETutorialDlg::DrawBox(QPainter& painter, const ui::RECT& box)
{
    const double r = TS(7);
    const int split = std::min(box.right, box.left + TS(250));
    FillSide(painter, QRectF(box.left, box.top, split - box.left, box.Height()), r, kTopicFace, true);
    FillSide(painter, QRectF(split, box.top, box.right - split, box.Height()), r, m_crBox, false);
}

bool CZETutorialDlg::CreateContent()
{
    auto main = std::make_unique<CZEGuideMainDlg>(this, m_nFirstRun);
    if (!main->Create(ZE_GUIDE_MAIN_TEMPLATE, this) || !main->IsComplete())
        return false;
    m_pContent = std::move(main);
    return true;
}

CZEGuideMainDlg* CZETutorialDlg::GetMain() const { return dynamic_cast<CZEGuideMainDlg*>(m_pContent.get()); }
