// CZEFileDetailInfoDlg: the media bin's details of one item, modal, changing
// nothing: for media the path, duration, the video's frame rate, size, bit
// rate and codec and the audio's channels, sample rate and codec (rows of an
// absent stream empty, their labels kept); for a picture the path, its size
// and format read from the file's header (the content, not the name), the
// path alone for a missing, unreadable or foreign file. The dialog refers to
// its record or item and owns neither. UI thread only.
#pragma once

#include <string>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEEngInterface.h"
#include "ZEStatic.h"

class CZEMediaData;

inline constexpr ui::UINT ZE_FILE_DETAIL_TEMPLATE = 114;
inline constexpr int ZE_FILE_DETAIL_FIRST_ID = 10030, ZE_FILE_DETAIL_COUNT = 20;

// "%.2f fps" of the rate truncated to two decimals (a rate given to two
// decimals stays itself: 8.7 is 8.70).
std::u16string ZE_FormatDetailFrameRate(double rate);
// "%d kbps" of the whole kilobits.
std::u16string ZE_FormatDetailBitRate(int bitsPerSecond);
// "%02d:%02d:%02d.%02d" of the packed duration {hours, minutes, seconds,
// part}.
std::u16string ZE_FormatDetailDuration(uint32_t packed);
// Narrow UTF-8 text as shown (invalid bytes as replacement characters).
std::u16string ZE_DetailText(const std::string& utf8);
// "PNG", "JPG", "BMP" or "GIF" and the pixel size from the file's header;
// empty for any other content or a file that cannot be read.
std::u16string ZE_DetailPictureFormat(const std::u16string& path, int& width, int& height);

class CZEFileDetailInfoDlg : public CZEDialog {
public:
    // Media mode.
    CZEFileDetailInfoDlg(const SZE_MEDIA_INFO* info, ui::Wnd* parent);
    // Picture mode.
    CZEFileDetailInfoDlg(CZEMediaData* picture, ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    void ShowMediaInfo();
    void ShowPictureInfo();
    void Layout(int cx, int cy);
    bool IsPictureMode() const { return m_pPicture != nullptr; }
    CZEStatic& Row(int id) { return m_statics[id - ZE_FILE_DETAIL_FIRST_ID]; }

    CZEStatic m_statics[ZE_FILE_DETAIL_COUNT];
    CZERoundButton m_btnOk;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void SetPath(const std::u16string& path);
    void Paint();

    const SZE_MEDIA_INFO* m_pInfo = nullptr;
    CZEMediaData* m_pPicture = nullptr;
};
