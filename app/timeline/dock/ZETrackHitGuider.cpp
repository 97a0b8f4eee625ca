/*
 * Builds two guide windows over one rectangle and then places them by owner client x. Creation is
 * all or nothing, so a finished guider has both guides. Each Move treats the two separately and
 * records where they stand, which is what GetPosition later reports.
 */
#include "ZETrackHitGuider.h"

#include "ZEPosMarks.h"

namespace {

// A guide of the colour over rect: with a picture its head tops the line,
// which stands under the head's middle; parked (hidden) at first.
std::unique_ptr<CZEPosGuideCtrl> NewGuide(ui::Wnd* owner, const ui::RECT& rect, int picture)
{
    auto guide = std::make_unique<CZEPosGuideCtrl>(CZETrackHitGuider::kColor, picture);
    if (picture && !guide->m_pHead)
        return nullptr;
    if (!guide->CreateLayer(owner))
        return nullptr;
    guide->m_nLineWidth = 1;
    if (!picture)
        guide->m_nLineX = 0;
    // The plain guide's window is one pixel wide, so its line has to sit at x 0.
    const int width = picture ? guide->m_nPictureWidth : 1;
    ui::POINT corner{rect.left, rect.top};
    ui::ClientToScreen(owner->GetSafeHwnd(), &corner);
    guide->SetWindowPos(nullptr, corner.x, corner.y, width, rect.Height(), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    // Outside the rows' width the guide hides.
    guide->SetSpan(rect.left, rect.right - 1);
    return guide;
}

} // namespace

std::unique_ptr<CZETrackHitGuider> CZETrackHitGuider::Create(ui::Wnd* owner, const ui::RECT& rect)
{
    if (!owner || !owner->GetSafeHwnd() || rect.Height() <= 0)
        return nullptr;
    std::unique_ptr<CZETrackHitGuider> guider(new CZETrackHitGuider);
    guider->m_guides[0] = NewGuide(owner, rect, kHeadPicture);
    if (guider->m_guides[0])
        guider->m_guides[1] = NewGuide(owner, rect, 0);
    if (!guider->m_guides[0] || !guider->m_guides[1])
        return nullptr; // the destructor takes down what was made
    return guider;
}

CZETrackHitGuider::~CZETrackHitGuider()
{
    // Slots can be empty here after a half-finished Create. The windows go first, since the guide
    // objects are freed only after this body ends.
    for (std::unique_ptr<CZEPosGuideCtrl>& guide : m_guides)
        if (guide && guide->GetSafeHwnd())
            guide->DestroyWindow();
}

void CZETrackHitGuider::Move(int first, int second)
{
    const int to[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        CZEPosGuideCtrl* guide = m_guides[i].get();
        if (!guide)
            continue;
        // Any negative x is stored as -1: Move(120, -7) leaves 120 and -1.
        m_positions[i] = to[i] < 0 ? -1 : to[i];
        if (to[i] < 0) {
            if (ui::IsWindowVisible(guide->GetSafeHwnd()))
                guide->ShowWindow(ui::SW_HIDE);
            continue;
        }
        guide->MoveTo(to[i]);
    }
}

CZEPosGuideCtrl* CZETrackHitGuider::GetGuide(int which) const { return m_guides[which ? 1 : 0].get(); }
