// The media details dialog: a video clip's (H.264 at 29.97 fps with stereo
// AAC, its path holding "&") and a picture's (a PNG the scene writes).
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include "ZEFileDetailInfoDlg.h"
#include "ZEMediaData.h"
#include "ZEScale.h"
#include "ZEShotScene.h"

namespace {

// Fixes the record's kind to 2, the kind the bin scenes use for their .jpg items, and its name, so
// only the path is left to the caller.
class CDetailsPictureItem : public CZENormalMData {
public:
    explicit CDetailsPictureItem(const std::u16string& path) : CZENormalMData(2, path.c_str(), nullptr, u"picture") {}
};

class CMediaDetailsVideoScene : public CZEShotScene {
public:
    // The dialog was given the address of m_info, so it is destroyed before the members are.
    ~CMediaDetailsVideoScene() override { m_dialog.reset(); }
    bool Build() override
    {
        m_info.resource = "/home/editor/Videos/R&D/holiday trip.mp4";
        // Each byte holds one part, hours lowest: 0x00 hours, 0x03 minutes, 0x2A = 42 seconds and
        // 0x0F = 15 frames.
        m_info.duration = 0x0F2A0300u; // 00:03:42.15
        // The rate is 30000 / 1001, written out to eight decimals.
        m_info.video = new SZE_MEDIA_VIDEO{29.97002997, 1280, 720, 0, 4500000};
        m_info.videoCodec = "h264";
        m_info.audio = new SZE_MEDIA_AUDIO{2, 48000};
        m_info.audioCodec = "aac";
        m_dialog = std::make_unique<CZEFileDetailInfoDlg>(&m_info, nullptr);
        if (!m_dialog->Create(ZE_FILE_DETAIL_TEMPLATE, nullptr))
            return false;
        // SWP_NOSIZE makes the two zeros ignored, so the dialog is only moved and keeps the size
        // it was created with.
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    SZE_MEDIA_INFO m_info;
    std::unique_ptr<CZEFileDetailInfoDlg> m_dialog;
};

class CMediaDetailsPictureScene : public CZEShotScene {
public:
    ~CMediaDetailsPictureScene() override
    {
        // The dialog refers to the item and the item names the file, so they are taken down in
        // that order. The result of the removal is ignored, which covers a Build that never wrote
        // the file.
        m_dialog.reset();
        m_item.reset();
        QFile::remove(m_path);
    }
    bool Build() override
    {
        // The process id in the name keeps two runs at the same time from overwriting or deleting
        // each other's picture.
        m_path = QDir::temp().filePath(QStringLiteral("uishot-details-%1.png").arg(QCoreApplication::applicationPid()));
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(QColor(0x3C, 0x5A, 0x7A));
        // The file is written before the item and the dialog are made, so the path they receive
        // already exists. A failed save ends the scene.
        if (!picture.save(m_path, "PNG"))
            return false;
        m_item = std::make_unique<CDetailsPictureItem>(m_path.toStdU16String());
        m_dialog = std::make_unique<CZEFileDetailInfoDlg>(m_item.get(), nullptr);
        if (!m_dialog->Create(ZE_FILE_DETAIL_TEMPLATE, nullptr))
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    QString m_path;
    std::unique_ptr<CDetailsPictureItem> m_item;
    std::unique_ptr<CZEFileDetailInfoDlg> m_dialog;
};

} // namespace

ZE_SHOT_SCENE(media-details-video, CMediaDetailsVideoScene);
ZE_SHOT_SCENE(media-details-picture, CMediaDetailsPictureScene);
