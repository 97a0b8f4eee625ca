// CQFMCIPlay plays a sound held in memory (the voice preview): the bytes go to
// a temporary file, which an MLT producer reads and the "sdl2_audio" consumer
// plays; when playback ends, MM_MCINOTIFY (wParam MCI_NOTIFY_SUCCESSFUL,
// lParam the device id) is posted to the notify window. A second sound (a
// bed) is mixed in through the same consumer, and one player plays at a time
// in the program: SDL's audio opening is not safe from two consumers' threads
// at once, and a device may admit only one of them. MLT must be running (the
// program starts it). UI thread; the end is reported from MLT's consumer
// thread by a posted message only.
#pragma once

#include <cstdint>
#include <memory>

#include "VXWString.h"
#include "ui/UiTypes.h"

inline constexpr ui::UINT ZE_MM_MCINOTIFY = 0x03B9;
inline constexpr ui::WPARAM ZE_MCI_NOTIFY_SUCCESSFUL = 0x0001;
// The play was replaced by another before its end.
inline constexpr ui::WPARAM ZE_MCI_NOTIFY_SUPERSEDED = 0x0002;

class CQFMCIPlay {
public:
    explicit CQFMCIPlay(ui::HWND notify = nullptr);
    CQFMCIPlay(const CQFMCIPlay&) = delete;
    CQFMCIPlay& operator=(const CQFMCIPlay&) = delete;
    virtual ~CQFMCIPlay();

    // Opens path (UTF-16) for playing; 1 with a device id, 0 for a null path
    // or a file MLT cannot read.
    int OpenFile(const VXWChar* path);
    // Close, then the bytes to a new temporary file, opened; 0 on failure.
    int OpenData(const void* data, int length);
    // Mixes the sound at path under the open one, both from their start; the
    // first end ends both. 1 when mixed in, 0 with nothing open or a file MLT
    // cannot read (the open sound then plays alone).
    int AddBed(const VXWChar* path);
    // Starts playing; the notify window hears of the end. Another player
    // still playing is closed first, its window told
    // ZE_MCI_NOTIFY_SUPERSEDED. A refused start closes the device.
    void Play();
    // Stops and closes the device, then deletes the temporary file.
    void Close();

    uint32_t GetDeviceId() const { return m_nDeviceId; }
    const CVXWString& GetTempPath() const { return m_strTempPath; }

    ui::HWND m_hNotify;

private:
    struct Device;
    CVXWString m_strTempPath;
    uint32_t m_nDeviceId = 0;
    std::unique_ptr<Device> m_pDevice;
};
