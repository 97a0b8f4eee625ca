// The export progress dialog: "export-progress" (a 1280 × 720 export at 40 %
// with a preview picture, 30 s in), "export-progress-done" (at 100 %) and
// "export-progress-audio" (an MP3 export: no preview). The records are made
// here as the engine would hand them over.
#include <cstdlib>
#include <memory>

#include <QColor>

#include "VXExportSettings.h"
#include "ZEAppSettingStore.h"
#include "ZEExportProgressDlg.h"
#include "ZEFrameSourceInfo.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ui/Timers.h"

namespace {

// A picture the size of a 320 × 180 preview frame: a sky over a field.
SVX_EXPORT_FRAME_INFO Record(int position, int last)
{
    SVX_EXPORT_FRAME_INFO info;
    info.position = position;
    info.last = last;
    const int w = 320, h = 180;
    info.image.width = w;
    info.image.height = h;
    // Four bytes for each pixel and no padding between rows: 320 * 180 * 4 = 230,400 bytes. The
    // address sum in the loop relies on the same layout.
    info.image.pixels = static_cast<uint8_t*>(std::malloc(size_t(w) * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = info.image.pixels + (size_t(y) * w + x) * 4;
            // 180 * 3 / 5 = 108, so rows 0 to 107 are sky and rows 108 to 179 are field.
            const bool sky = y < h * 3 / 5;
            // The sky pales downwards, its saturation falling from 120 to 67 at row 107; the field
            // brightens to the right, from 120 to 159 at column 319. Both stay within the 0 to 255
            // that fromHsv accepts.
            const QColor c = sky ? QColor::fromHsv(205, 120 - y / 2, 235) : QColor::fromHsv(95, 150, 120 + x / 8);
            p[0] = uint8_t(c.red());
            p[1] = uint8_t(c.green());
            p[2] = uint8_t(c.blue());
            p[3] = 255;
        }
    }
    return info;
}

class CExportProgressScene : public CZEShotScene {
public:
    CExportProgressScene(int percent, bool audio) : m_nPercent(percent), m_bAudio(audio) {}
    ~CExportProgressScene() override
    {
        // The dialog goes first, while the setting store is still installed; the global pointer is
        // then cleared before the m_store member it points to is destroyed.
        m_dialog.reset();
        ZE_SetSettingStore(nullptr);
    }

    bool Build() override
    {
        // This setting is all that tells the audio scene from the others: its record below carries
        // a picture too. It is stored before the dialog is made, so the dialog finds it from the
        // start.
        m_store.SetValue(3, 3, uint8_t(m_bAudio ? 2 : 0));
        ZE_SetSettingStore(&m_store);
        m_dialog = std::make_unique<CZEExportProgressDlg>(nullptr, m_source, nullptr);
        m_dialog->m_strName = u"Summer trip_1280x720";
        if (!m_dialog->Create(ZE_EXPORT_PROGRESS_TEMPLATE, nullptr))
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        // 250 frames; the start was 30 s ago.
        m_dialog->m_nStartClock = ui::GetTimerClock().NowMs() - 30000;
        // Rounds up so that the share does not fall below the percentage asked for: at 40, (9960 +
        // 99) / 100 = 100, and 100 of 249 is 40.2 %, where 99 would be 39.8 %. At 100 it gives
        // 249, the last of the 250 frames counted from 0.
        SVX_EXPORT_FRAME_INFO info = Record((249 * m_nPercent + 99) / 100, 249);
        m_dialog->ShowFrameInfo(info);
        return true;
    }

private:
    int m_nPercent;
    bool m_bAudio;
    CZEAppSettingStore m_store{nullptr};
    CZEFrameSourceInfo m_source{nullptr, nullptr};
    std::unique_ptr<CZEExportProgressDlg> m_dialog;
};

class CExportRunningScene : public CExportProgressScene {
public:
    CExportRunningScene() : CExportProgressScene(40, false) {}
};
class CExportDoneScene : public CExportProgressScene {
public:
    CExportDoneScene() : CExportProgressScene(100, false) {}
};
class CExportProgressAudioScene : public CExportProgressScene {
public:
    CExportProgressAudioScene() : CExportProgressScene(40, true) {}
};

} // namespace

ZE_SHOT_SCENE(export-progress, CExportRunningScene);
ZE_SHOT_SCENE(export-progress-done, CExportDoneScene);
ZE_SHOT_SCENE(export-progress-audio, CExportProgressAudioScene);
