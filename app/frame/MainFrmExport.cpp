// CMainFrame: the export start from the File menu, the timeline bar and
// Ctrl+E, the quick export of a timeline clip and the snapshot of the shown
// frame.
#include "MainFrm.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "VXExportSettings.h"
#include "VXGeometry.h"
#include "VXMIDefs.h"
#include "VXValue.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEClipTrack.h"
#include "ZEContentsWnd.h"
#include "ZEDocumentServices.h"
#include "ZEEIFObjProperty.h"
#include "ZEEncoderSet.h"
#include "ZEEngineSettings.h"
#include "ZEExportDlg.h"
#include "ZEExportProgressDlg.h"
#include "ZEExportRate.h"
#include "ZEExportValues.h"
#include "ZEFileUtil.h"
#include "ZEFrameSourceInfo.h"
#include "ZEImageEncoders.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaDlg.h"
#include "ZEMediaData.h"
#include "ZEObjListCtrl.h"
#include "ZEMessageBox.h"
#include "ZEPaths.h"
#include "ZEPlayerCtrlPanel.h"
#include "ZEPaneShortcuts.h"
#include "ZEProjectFlows.h"
#include "ZEQtText.h"
#include "ZETrackDockWnd.h"
#include "ZETrackItem.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUIResources.h"

namespace {

// Exports video or sound and saves the shown frame as a picture. ExportProject, ExportLibraryItem
// and ExportTimelineClip check that work can start, describe what is to be played in a
// CZEFrameSourceInfo and hand it to RunExport; the first two turn to TakeSnapshot instead when
// asked for a snapshot. RunExport and TakeSnapshot keep their engine work between source.Begin and
// source.End, so each Begin must reach its End. Format, folder and name travel through the
// settings store, which has to be complete before ZE_SendExportRecords passes its records to the
// engine.
constexpr int kUntitledName = 6808;
// The plant's preview mode while the timeline is shown.
constexpr int kTimelineMode = 2;

// Whether a row of the timeline holds a clip.
bool TimelineHasClips(CZEClipMgr& manager)
{
    if (!manager.HasEngine())
        return false;
    // Kind 0 is the video rows and kind 1 the audio rows, the same numbering GetClipTrack takes.
    for (int kind : {0, 1}) {
        const int count = kind == 0 ? manager.GetVideoTracks().GetCount() : manager.GetAudioTracks().GetCount();
        for (int i = 0; i < count; ++i) {
            CZEClipTrack* track = manager.GetClipTrack(kind, i);
            CVXIFObject* clip = track && track->m_pTrack ? manager.GetTrackClip(track->m_pTrack, 0) : nullptr;
            if (clip) {
                // The object got from GetTrackClip is given back here, before the early return;
                // only its existence matters.
                manager.ReleaseObject(&clip);
                return true;
            }
        }
    }
    return false;
}

// Null when there is no store or when it is of another class, so callers test the result.
CZEAppSettingStore* Store() { return dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()); }

bool PathExists(const CVXWString& path)
{
    // With an error code the lookup does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::exists(std::filesystem::path(ZE_ToUtf8(path)), error);
}

void RemoveFile(const CVXWString& path)
{
    // A failed removal is ignored: the error code keeps it from throwing and nobody reads it.
    std::error_code error;
    if (!path.IsEmpty())
        std::filesystem::remove(std::filesystem::path(ZE_ToUtf8(path)), error);
}

} // namespace

void ZE_SetQuickExportProperties(CZEClipPlant* plant, CZEEIFObjProperty* set)
{
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (!set)
        return;
    // Stays 0 when there is no settings store, and 0 is then what the default set is written with.
    uint8_t hardware = 0;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(EVX_EXPORT_VIDEO, EVX_EXPID_CODEC, hardware);
    ZE_WriteDefaultExportSet(engine, hardware, set);
}

CVXWString ZE_MakeExportFileName(const CVXWString& folder, const CVXWString& base, const CVXWString& current)
{
    // Without a store the name is still proposed, with container and options 0 and an empty
    // prefix.
    CZEAppSettingStore* store = Store();
    uint8_t container = 0, options = 0;
    CVXWString prefix;
    if (store) {
        store->GetValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, container);
        store->GetValue(5, 3, options);
        store->GetValue(5, 2, prefix);
    }
    CZEClipPlant* plant = ZE_GetClipPlant();
    const ST_SIZE size = ZE_ProjectOutputSize(plant ? plant->GetEngine() : nullptr);
    return ZE_ProposeExportName(current, folder, container, options, prefix, base, size.width, size.height);
}

// The project's file name without its extension, or the new project's name.
static CVXWString ProjectBaseName(CMainFrame& frame)
{
    CVXWString name;
    if (CZEDocumentServices* documents = frame.Documents())
        ZE_GetFileNameFromPath(name, documents->Projects().GetProjectPath().GetString(), false);
    // Covers both a frame without document services and a project path that yields no name.
    if (name.IsEmpty())
        name = ZE_GetResText(kUntitledName);
    return name;
}

void CMainFrame::ExportProject(bool snapshot)
{
    CZEClipMgr* manager = ClipManager();
    // ConfirmEndEdit stands last so that an open edit is touched only once the export could really
    // start.
    if (!manager || IsExporting() || !ConfirmEndEdit())
        return;
    CZEClipPlant* plant = manager->GetPlant();
    CZEFrameSourceInfo source(plant, manager);
    source.SetSource(nullptr);
    if (snapshot) {
        // Snapshots leave before the clip test and the mode switch below, so an empty timeline
        // does not stop them.
        source.m_nSource |= ZE_SOURCE_KEEP_PROJECT;
        TakeSnapshot(source);
        return;
    }
    if (!TimelineHasClips(*manager))
        return;
    // The export plays the timeline, so a preview showing something else is switched to it at the
    // timeline's own position. The player refresh is posted and therefore runs later, from a
    // message loop.
    if (plant->GetPreviewMode() != kTimelineMode) {
        int length = 0, position = 0, time = 0;
        manager->GetTimelineLength(length, position, time);
        plant->ShowTimelineAt(position);
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
    RunExport(source, ProjectBaseName(*this), false);
}

void CMainFrame::SnapshotPreview()
{
    CZEClipMgr* manager = ClipManager();
    if (!manager)
        return;
    // The preview mode tells which of the two sources is on screen, and the snapshot follows it.
    if (manager->GetPlant()->GetPreviewMode() == kTimelineMode)
        ExportProject(true);
    else
        ExportLibraryItem(true);
}

void CMainFrame::ExportLibraryItem(bool snapshot)
{
    CZEClipMgr* manager = ClipManager();
    if (!manager || IsExporting())
        return;
    CZEMediaDlg* bin = MediaBin();
    CZEObjListCtrl* list = bin ? bin->GetMediaList() : nullptr;
    // No current item, or item data of another class, both end as null. A snapshot goes on with
    // null; the export stops at the test further down.
    CZEMediaData* media =
        list && list->m_current.item ? dynamic_cast<CZEMediaData*>(list->m_current.item->m_pData) : nullptr;
    CZEFrameSourceInfo source(manager->GetPlant(), manager);
    source.SetSource(media);
    if (snapshot) {
        source.m_nSource |= ZE_SOURCE_KEEP_PROJECT;
        TakeSnapshot(source);
        return;
    }
    if (!media)
        return;
    // The item's text; but for a background unit its file name without the
    // extension.
    const VXWChar* text = media->GetTitle() ? media->GetTitle() : media->GetPath();
    CVXWString name = text ? text : u"";
    // Kind 8 keeps its text unchanged. For the other kinds a text such as "clips/intro.mp4"
    // becomes "intro".
    if (media->GetKind() != 8 && text)
        ZE_GetFileNameFromPath(name, text, false);
    RunExport(source, name, false);
}

void CMainFrame::ExportTimelineClip()
{
    CZEClipMgr* manager = ClipManager();
    CZETrackWnd* window = TimelineWindow();
    CZETrackListCtrl* row = window ? window->GetActiveRow() : nullptr;
    if (!manager || !manager->HasEngine() || !row || IsExporting())
        return;
    std::vector<int> selection;
    row->GetSelectedIndices(selection);
    // Exactly one selected item is required; the size test also keeps front() away from an empty
    // selection.
    CZETrackItem* item = selection.size() == 1 ? row->GetTrackItem(selection.front()) : nullptr;
    if (!item || item->IsBlank() || !ConfirmEndEdit())
        return;
    const int kind = row->GetKind();
    CZEClipTrack* track = manager->GetClipTrack(kind, window->GetActiveIndex());
    // The item's index in the row is used as the clip's index in the engine track, so the two must
    // count alike, blanks included.
    CVXIFObject* clip = track && track->m_pTrack ? manager->GetTrackClip(track->m_pTrack, selection.front()) : nullptr;
    if (!clip)
        return;
    CZEFrameSourceInfo source(manager->GetPlant(), manager);
    source.SetTrackClip(clip, 1);
    CZEClipPlant* plant = manager->GetPlant();
    if (plant->GetPreviewMode() != kTimelineMode) {
        int length = 0, position = 0, time = 0;
        manager->GetTimelineLength(length, position, time);
        plant->ShowTimelineAt(position);
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_REFRESH_PLAYER, 0);
    }
    // An audio track's clip goes out as MP3.
    if (CZEAppSettingStore* store = Store())
        store->StoreExportValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT,
                                uint8_t(kind == 1 ? ZE_CONTAINER_MP3 : ZE_CONTAINER_MP4));
    // Quick: RunExport skips the export dialog and takes the format just stored.
    RunExport(source, ProjectBaseName(*this), true);
}

void CMainFrame::RunExport(CZEFrameSourceInfo& source, const CVXWString& name, bool quick)
{
    CZEClipMgr* manager = ClipManager();
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    CZEAppSettingStore* store = Store();
    // Nothing has been begun or stored yet, so leaving here needs no undoing.
    if (!engine || !store)
        return;
    CVXWString folder, outName;
    if (quick) {
        // The fixed H.264/AAC settings go through the settings store, whose
        // records the engine's encoder reads.
        std::unique_ptr<CZEEIFObjProperty> set(plant->CreateNewProperty());
        ZE_SetQuickExportProperties(plant, set.get());
        bool available[5] = {};
        ZE_GetAvailableCodecs(plant, available);
        uint8_t container = 0;
        // Read before ZE_StoreEncoderSettings and written back after it, so the format that
        // ExportTimelineClip chose survives whatever that call stores.
        store->GetValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, container);
        ZE_StoreEncoderSettings(set.get(), *store, manager->GetFPS(), available);
        store->StoreExportValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, container);
        // An MP3 file holds MP3 audio only: the fixed AAC would fail the
        // encoder's start.
        if (container == ZE_CONTAINER_MP3)
            store->StoreExportValue(EVX_EXPORT_AUDIO, EVX_EXPID_CODEC, uint8_t(1));
        // Has to follow the last StoreExportValue; a value stored later would not be among the
        // records sent here.
        ZE_SendExportRecords(*store, engine);
        store->GetValue(4, 3, folder);
        outName = ZE_MakeExportFileName(folder, name, CVXWString());
    } else {
        CZEExportDlg dialog(manager, name.GetString(), this);
        // Any result but 1 drops the export before source.Begin, so there is nothing to end.
        if (dialog.DoModal() != 1)
            return;
        folder = dialog.m_strOutFolder;
        outName = dialog.m_strOutName;
    }
    source.Begin();
    ZE_CreateFolderPath(folder.GetString());
    CZEExportProgressDlg progress(manager, source, this);
    progress.m_strFolder = folder;
    progress.m_strName = outName;
    // The dialog lives on this stack, so the member is valid only while DoModal runs and is
    // cleared straight after.
    m_pExportProgressDlg = &progress;
    const intptr_t result = progress.DoModal();
    m_pExportProgressDlg = nullptr;
    source.End();
    // Result 2 deletes the output file and skips the chosen after-action. This waits until
    // source.End has run.
    if (result == 2) {
        RemoveFile(progress.GetOutputPath());
    } else if (progress.m_nAfterAction != 0) {
        // The project is saved before the close command is queued. The command is posted, so this
        // function and its dialog are finished when it is handled.
        SaveCurrentProject();
        PostMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_CLOSE_AFTER_EXPORT, progress.m_nAfterAction);
    }
}

// Returns the path of the written picture, or an empty string when the frame, the encoder or the
// saving fails.
CVXWString CMainFrame::TakeSnapshot(CZEFrameSourceInfo& source)
{
    CZEClipMgr* manager = ClipManager();
    CZEClipPlant* plant = manager ? manager->GetPlant() : nullptr;
    CVXInterface* engine = plant ? plant->GetEngine() : nullptr;
    if (!engine)
        return {};
    source.Begin();
    const ST_SIZE size = ZE_ProjectOutputSize(engine);
    SVX_IMGDATA image;
    // The size goes in as the project's output size; the command gets the structure by address,
    // and the size and pixels are read back from it.
    image.width = size.width;
    image.height = size.height;
    const bool taken = plant->CallCommand("GetShowedFrameImage", VXValue::Object(&image)).boolValue != 0;
    // Ends the source before the result is looked at, so the failure path below is covered too.
    source.End();
    if (!taken || !image.pixels || image.width <= 0 || image.height <= 0) {
        // The pixel buffer belongs to this function even after a failure; free accepts a null
        // pointer.
        std::free(image.pixels);
        return {};
    }
    // The first QImage only wraps the buffer, with 4 bytes a pixel (a width of 1920 gives rows of
    // 7680 bytes). Converting to a different format makes a picture with its own memory, which is
    // why the buffer may be freed next but not sooner.
    const QImage picture = QImage(image.pixels, image.width, image.height, image.width * 4, QImage::Format_RGBA8888)
                               .convertToFormat(QImage::Format_ARGB32);
    std::free(image.pixels);

    CZEAppSettingStore* store = Store();
    CVXWString folder, name;
    uint8_t format = 0;
    if (store) {
        store->GetValue(4, 4, folder);
        store->GetValue(5, 9, name);
        store->GetValue(4, 5, format);
    }
    if (name.IsEmpty())
        name = u"Snapshot";
    ZE_CreateFolderPath(folder.GetString());
    // The empty test comes first because GetAt needs a last character. An empty folder gets no
    // slash, which leaves the path relative.
    if (!folder.IsEmpty() && folder.GetAt(folder.GetLength() - 1) != u'/')
        folder += u"/";
    const CVXWString extension = ZE_PictureTypeExtension(format);
    // Used for the existence test and for the final path, so the name that was tested is the name
    // written.
    auto pathOf = [&](const CVXWString& stem) {
        CVXWString path = folder;
        path += stem;
        path += u".";
        path += extension;
        return path;
    };
    CVXWString stem = name;
    // Tries the plain name, then Snapshot_01, Snapshot_02 and so on until a name is free. Each
    // round starts again from name, so suffixes do not pile up; after 99 the number simply grows
    // to three digits.
    for (int n = 1; PathExists(pathOf(stem)); ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", n);
        stem = name;
        stem += ZE_FromQString(QString::fromLatin1(suffix));
    }
    const CVXWString path = pathOf(stem);
    SZE_ENCODER encoder;
    const CVXWString mime = ZE_FromQString(QString::fromLatin1(ZE_PictureTypeMime(format)));
    // A negative result means no encoder was found; the picture is then not saved with an unfilled
    // encoder.
    if (ZE_GetEncoderClsid(mime.GetString(), &encoder) < 0 || !ZE_SavePictureWithEncoder(picture, encoder, path.GetString()))
        return {};
    // The setting "add snapshots to the media library": the picture comes
    // into the media bin and the media page shows.
    int32_t addToLibrary = 0;
    if (store)
        store->GetValue(5, 10, addToLibrary);
    if (CZEMediaDlg* bin = addToLibrary ? MediaBin() : nullptr) {
        if (m_pContents) {
            m_pContents->ShowContentsPane(0);
            if (CZEContentsWnd* contents = m_pContents->GetContentsWnd())
                contents->SwitchToMediaTab();
        }
        bin->ImportMedia(path.GetString(), false);
    }
    SZE_POPUP_MSG_REQUEST request;
    request.text = path.GetString();
    // Without a player window the request keeps its initial point; otherwise it gets the panel's
    // top left corner in screen coordinates.
    if (m_pPaneShortcuts && m_pPaneShortcuts->GetPlayer() && m_pPaneShortcuts->GetPlayer()->GetSafeHwnd()) {
        ui::RECT panel{};
        ui::GetWindowRect(m_pPaneShortcuts->GetPlayer()->GetSafeHwnd(), &panel);
        request.point = ui::POINT{panel.left, panel.top};
    }
    // Sent, not posted: the request is on this stack and is passed by address, so it must be
    // handled before the function returns.
    SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_POPUP_MSG, reinterpret_cast<ui::LPARAM>(&request));
    return path;
}
