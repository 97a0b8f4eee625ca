/*
 * Gives a batch of buttons text colours and face bitmaps sized to their windows.
 */
#include "ZEButtonFaces.h"

#include "ZEImgData.h"

namespace {

constexpr int kFaceSegment = 3332;

} // namespace

void ZE_SetButtonFaceImages(const std::vector<ui::kit::Button*>& buttons)
{
    auto record = new CZE1SegImgData();
    record->m_nCornerId = kFaceSegment;
    CZESegHBitmapCache cache(record, 0x353535, 0x444444, 0x222222);
    for (ui::kit::Button* button : buttons) {
        // The face size comes from the window rectangle as it is now, so buttons must be created
        // and sized before the call; null or windowless entries are skipped.
        if (!button || !button->GetSafeHwnd())
            continue;
        button->SetTextColors(0xAAAAAA, 0xFFFFFF, 0x666666);
        gdi::RECT rect;
        button->GetWindowRect(&rect);
        // The kit keeps its own copies; the cache's bitmaps go with the batch.
        if (CZEXBitmapData* faces = cache.GetFaces(gdi::SIZE{rect.Width(), rect.Height()}))
            button->SetBGImage(faces->m_hNormal, 0, faces->m_hHot, 1, nullptr, nullptr);
    }
}
