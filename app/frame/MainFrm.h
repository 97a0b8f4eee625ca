// CMainFrame: the program's one top-level window. It holds the engine (until
// the clip plant takes it over), the caption bar, the two splitters with the
// preview pane, the contents window and the timeline dock, and the home screen
// laid over them; it reads and writes the window layout in the registry, lays
// the panes out on every size change, dispatches the frame commands and the
// program's messages, and shuts everything down in order when it is
// destroyed (the engine last). Panes whose windows have not landed are
// placeholders. Made by the application object; UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QStringList>

#include "VXWString.h"
#include "ZEFrameLayout.h"
#include "ZEHotKeyMgr.h"
#include "ZELayerWnd.h"
#include "ZEMainCaptionBar.h"
#include "ZEPopupMsgLayerWnd.h"
#include "ZESplitterWnd.h"
#include "ui/kit/DragDrop.h"
#include "ui/kit/FrameWnd.h"

class CZEClipMgr;
class CZEDimDlg;
class CZEDocumentServices;
class CZETargetDropData;
class CZEEngineHost;
class CZEBackWorkMgr;
class CZEFrameProjectContent;
class CZEInstanceListener;
class CZEMainContentsWnd;
class CZEItemData;
class CZEMediaWnd;
class CZEMediaDlg;
class CZEHomeFrm;
class CZEPlayerWnd;
class CZEExportProgressDlg;
class CZEFrameSourceInfo;
class CZETrackDockWnd;
class CZETrackWnd;
class CZETrackData;
class CZEMediaData;
class CZEShortcutPanes;
class CZEPaneShortcuts;

// Frame flag bits.
inline constexpr uint32_t ZE_FRM_CREATED = 0x1, ZE_FRM_PANES_SHOWN = 0x2, ZE_FRM_IN_SIZEMOVE = 0x4,
                          ZE_FRM_LAYOUT_BUSY = 0x8, ZE_FRM_RESTART = 0x10, ZE_FRM_LOADING_PENDING = 0x20,
                          ZE_FRM_RECOVERY = 0x40, ZE_FRM_START_POSITION = 0x200;

// The frame's background.
inline constexpr gdi::COLORREF ZE_FRAME_BACK = 0x1C1C1C;

using ZEEngineLoader = std::function<std::unique_ptr<CZEEngineHost>()>;

// A loading request kept until the frame can show it (frame flag 0x20): the
// caller's record with its rectangle copied (the caller's one may be gone by
// then) and the work argument owned.
struct SZE_PENDING_LOADING {
    bool hasRect = false;
    ui::RECT rect{};
    ui::Wnd* pOwner = nullptr;
    ui::HWND hOwner = nullptr; // the owner's window when the request was kept
    ZELoadingWorkFn pWork = nullptr;
    std::unique_ptr<CZELoadingWorkArg> pArg;
};

// The text shown when a shortcut would change a locked track.
inline constexpr int ZE_TEXT_TRACK_LOCKED = 6773;

class CMainFrame : public ui::kit::FrameWnd, public ui::kit::DropTarget, public CZEHotKeyHandler {
public:
    // Makes the environment (homeScreen: 1 when no command-line tail).
    explicit CMainFrame(int homeScreen = 1);
    ~CMainFrame() override;

    // Loads the engine (through loader; the real engine when null), sets the
    // environment up, reads the layout and creates the window. FALSE when the
    // engine did not start (text 7227 shown, environment destroyed) or the
    // window could not be made.
    ui::BOOL InitFrame(const ZEEngineLoader& loader = nullptr);

    ui::BOOL PreCreateWindow(ui::CREATESTRUCTW& cs) override;
    ui::BOOL OnCreateClient(ui::CREATESTRUCTW* cs) override;

    void ReadLayout();
    void ApplyDefaultFonts();
    void LayoutPanes(int cx, int cy);
    // The splitters' rows and columns for a client of cx x cy (no window
    // moves); false before the panes exist.
    bool SetPaneSizes(int cx, int cy, SZEPaneLayout& out);
    void UpdateMaximizeState(ui::BOOL zoomed);
    void UpdateDockOrigin();
    // Writes the nine layout values in order ("Backup" = 0 last); stops at
    // once without the registry key.
    void SaveLayout();
    void ReleaseAll();
    // ZE_FRAME_CMD_RESET_LAYOUT: back to the default layout (at the default size only
    // the ratios change).
    void ResetLayout();
    // ZE_FRAME_CMD_SWAP_PANES: the preview pane and the contents window change sides.
    void SwapPanes();
    // The layout (size and both ratios) is not the default one.
    bool LayoutDiffersFromDefault() const;
    // A layout hold: playback pauses and the document word's layout-frozen
    // bit is set until EndLayoutHold. With the timeline dock as source and
    // keepTimeline (frame commands 2 and 3, around a timeline edit) nothing
    // else is held.
    void BeginLayoutHold(ui::Wnd* source, bool redraw, bool keepTimeline);
    void EndLayoutHold(ui::Wnd* source, bool redraw, bool keepTimeline);
    // Frame commands 2 and 3: the hold of the timeline dock around an edit.
    void BeginTimelineEdit(bool redraw);
    void EndTimelineEdit(bool redraw);

    // Frame commands (ZE_FRAME_COMMAND); always answers 1.
    ui::LRESULT OnFrameCommand(ui::WPARAM code, ui::LPARAM argument);
    void ShowFirstTime();
    // ZE_FRAME_CMD_UPDATE_INFO: the update dialog asks whether to update now;
    // its update button (after the open edit and the project are dealt
    // with) starts the update launcher for the kind of a check's answer (0:
    // the first showing's) and quits.
    ui::BOOL ShowUpdateInfo(int kind);
    // Command 48: the AI voice window, which makes voice clips through an
    // outside text-to-speech service. This build sets none up: the person
    // is told so and nothing is counted.
    // The AI voice window, modal; text (taken over) is its initial text.
    void RunAIVoice(CVXWString* text);
    // ZE_FRAME_CMD_DIALOG: a modal dialog by its template id (others: nothing).
    void RunDialog(int id);
    // The options dialog, modal: the auto-backup waits while it is open and
    // takes its setting again after; a language change restarts the program.
    void RunOptionDialog();
    void QuitProgram(int ask);
    // A termination signal: the program ends as by its close box but without
    // a question; running modal dialogs end first, an open edit ends keeping
    // its changes, and a modified project goes into the automatic backup,
    // which the next start offers (MainFrmEnd.cpp).
    void EndOnSignal();
    // ZE_FRAME_CMD_PLAY_STATE: the preview's play state (1 play, 2 pause, other
    // stop), the plant following.
    void ChangePlayState(int state);
    // show 1: the home screen in mode (1 no project open, 0 over the open
    // project) in place of the panes; 0: the panes again.
    void ShowHome(int show, int mode = 1);
    // The recent project the home screen's list chose, opened after the save
    // question.
    void OpenHomeProject();
    // ZE_FRAME_CMD_NEW_PROJECT and the menu's New (Ctrl+N): after the save
    // question, the new-project form; on OK a project of its name, folder,
    // size and rate, saved at once, leaving the home screen. From the home
    // screen's tile (showTutorial) the guided tour follows, once per run.
    void NewProjectFlow(bool showTutorial = false);
    // The guided tour with its first-run close text, at most once per run.
    void ShowTutorialOnce();
    // Help → Tutorial: the guided tour, every time.
    void ShowTutorial(int firstRun);
    // The project settings: the size and rate dialog, applied after OK.
    void ProjectSettingsFlow();
    // The menu's save with media: the folder and name dialog, then the
    // project saved into folder/name/name.qvxp with copies of its media; a
    // save or copy that fails leaves nothing of the package behind.
    void SaveWithMediaFlow();
    // The player's control panel after a preview switch (frame command 4)
    // and its section handles by preview mode (frame command 5).
    void RefreshPlayer();
    void ShowPlayerSection();
    // The snapshot button's state the control panel hands over (command 43).
    int GetSnapshotState() const { return m_nSnapshotState; }
    void SetSnapshotState(int state) { m_nSnapshotState = state; }
    // ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT: 1 minimises (remembering the maximised state), 0
    // restores to that state.
    void MinimizeAroundExport(int minimize);
    // A second instance's message: to the front; wParam 1 reads "ReqProj".
    ui::LRESULT OnExtCommand(ui::WPARAM wParam, ui::LPARAM lParam);
    ui::LRESULT OnExtCommandForward(ui::WPARAM wParam, ui::LPARAM answer);
    // The save question: TRUE when nothing needs saving, the user said No, or
    // said Yes and the save went through; FALSE on Cancel (or a failed save).
    ui::BOOL AskSaveProject();
    ui::BOOL ConfirmEndEdit();
    // Ends the open clip or preset edit keeping what it made (no question).
    void EndOpenEdit();
    // Accepts an existing file as the project to open next.
    ui::BOOL SetPendingProject(const VXWChar* path);

    // Project flows (MainFrmProject.cpp) over the environment's document
    // services. ZE_FRAME_CMD_MENU: the menu's sub-commands.
    void OnMenuCommand(int sub);
    // A new, untitled project (path null: the default path of the settings).
    void NewProject(int keep, const VXWChar* path);
    ui::BOOL LoadProject(const VXWChar* path);
    ui::BOOL SaveProject(const VXWChar* path, std::vector<CVXWString>* mediaToCopy = nullptr);
    // The save command: the save dialog for an untitled or vanished project
    // or an older package, else the current path. TRUE when the project was
    // saved; a file that could not be written is told in a message (FALSE).
    ui::BOOL SaveCurrentProject();
    // Sub-command 4: the save dialog offering the current name.
    // True when a name was chosen and the project saved there.
    bool SaveProjectAs();
    // Sub-command 2: the open dialog, then the project.
    void OpenProjectFromDialog();
    // Frame commands 24 and 25: after the save question, the editor opens
    // path; on success it joins the recent list (saved now when asked).
    void OpenProjectAfterQuestion(const CVXWString& path, bool saveRecentNow);
    // ZE_FRAME_CMD_OPEN_RECOVERY: the backup chosen in the backup list (else the
    // crash-recovery project), opened as a new one.
    void OpenRecoveryProject();
    // A recovered project opened as new: asks to save it and runs save-as;
    // false when it was not loaded, not wanted or not saved.
    bool SaveRecoveredProject(bool loaded);
    // A save, save as or save with media asked for while a project loads
    // (the load lets messages through between its items) is kept, not run on
    // a half-read project under the path of the one being replaced, and is
    // run once the load has ended. Defer... is true when it kept sub.
    bool DeferSaveWhileLoading(int sub);
    void RunSaveAfterLoad();
    int m_nSaveAfterLoad = 0;
    // ZE_FRAME_CMD_UNTITLED_PATH: the untitled project's path from the settings.
    void RefreshUntitledPath();
    // The backup dialog over the backups a run that did not end in order left.
    void OfferBackups(const std::vector<CVXWString>& backups);
    // The first showing's wait for the font catalogue (pumping messages
    // meanwhile), then the text pane's face list from it. Nothing without a
    // started loader; a pump that answers nonzero ends the wait unfilled.
    void FillFontListsWhenLoaded();
    CZEDocumentServices* Documents() const;
    // The clip manager over the engine (null without an engine).
    // The media bin of the contents pane (null before the panes exist).
    CZEMediaDlg* MediaBin() const;
    CZEClipMgr* ClipManager() const;

    // Edit commands on the timeline (MainFrmEdit.cpp), each true when it
    // acted. Adds put media on the active track at the cursor in an add
    // mode (several media one undo step), explaining a refusal in a message
    // box; frame command 6 adds the media list's selection.
    bool AddMediaToTimeline(const std::vector<CZEMediaData*>& media, int mode);
    bool AddSelectedMedia(int mode);
    // The edit sub-commands the media bin takes while it is the active part
    // (MainFrmBinEdit.cpp); false: they go on to the timeline.
    bool BinEditCommand(int sub);
    // Ctrl+K: the selected clip split at the cursor.
    bool SplitAtCursor();
    // Delete (sub-command 18): the selected clip leaves a blank; Ctrl+Delete
    // (sub-command 19): it goes and the gap closes.
    bool DeleteSelection();
    bool RemoveSelection();
    // Sub-commands 8, 9 and 10 (Ctrl+X, Ctrl+C, Ctrl+V): the selected clip
    // cut or copied to the clipboard, the clipboard's clip pasted at the
    // cursor (inserted).
    bool CutSelection();
    bool CopySelection();
    bool PasteClipboard();
    // Ctrl+A: with the timeline in the preview every clip and effect item of
    // the unlocked rows; otherwise, on the media page with no edit open,
    // every item of the media list.
    bool SelectAll();
    // Sub-command 20: the media list's generated items copied and pasted as
    // new items (one undo step); only on the media page with the bin
    // focused, no edit open and the bin's item in the preview.
    bool PasteMediaAsNew();
    CZETrackWnd* TimelineWindow() const;
    // Effects from the library's pages (MainFrmEffects.cpp), each one undo
    // step explained by a message box when refused. Command 30: the effect
    // item on the selected clip; 32: the transition item at the cursor on the
    // active track's effect row; 40 and 41: the trans-filter item on the
    // start or end side of the selected clip. Sub-command 24: every filter
    // of the selected clip goes.
    bool AddLibraryEffect(CZEItemData* item);
    bool AddTransitionAtCursor(CZEItemData* item);
    // Commands 8 and 10: the item's pane in the contents pane, after the
    // same refusals as 30 and 32.
    bool ShowEffectPane(CZEItemData* item);
    bool ShowTransitionPane(CZEItemData* item);
    bool ApplyTransitionEffect(CZEItemData* item, bool atStart);
    void RemoveAllClipFilters();
    // The refusal of an effect of kind on the selected clip (shown; 0 none)
    // and the selected unit; the same for a transition on the active row.
    int EffectRefusal(int kind, CZETrackData*& unit);
    int TransitionRowRefusal();
    // Commands 9 and 26: the edit of the media list's first selected unit.
    void EditSelectedMediaUnit();
    // Object clips from the library's object pages (MainFrmObjects.cpp):
    // ZE_CTRL_NOTIFY2 code 4 whose request comes from the contents pane puts
    // the request's new media on the timeline in its add mode; the request
    // is deleted in every case.
    ui::LRESULT OnCtrlNotify2(ui::WPARAM code, ui::LPARAM request);
    // Export start and snapshot (MainFrmExport.cpp). Sub-command 12 (and
    // Ctrl+E): the whole timeline through the export dialog and the progress
    // dialog; nothing for an empty timeline or while an export runs. With
    // snapshot (sub-command 13 in timeline mode): the shown frame saved.
    void ExportProject(bool snapshot = false);
    // Sub-command 13 outside timeline mode (and 27, the bin's snapshot): the
    // media that has the focus in the bin is the source; with snapshot the
    // shown frame is saved as a picture, else it is exported through the
    // export dialog. Without a focused media the shown frame is the source.
    void ExportLibraryItem(bool snapshot);
    // Sub-commands 13 and 27: the snapshot by preview mode (the timeline's
    // in timeline mode, else the library item's).
    void SnapshotPreview();
    // Sub-command 39: the active track's selected clip, quick: H.264/AAC
    // (MP3 for an audio track) into the export folder without the dialog.
    void ExportTimelineClip();
    // The common run: the export dialog (unless quick), then the progress
    // dialog over source; a cancelled export's file is removed, an
    // after-export action saves the project and posts frame command 28.
    void RunExport(CZEFrameSourceInfo& source, const CVXWString& name, bool quick);
    // The shown frame as a picture in the snapshot folder (Snapshot.png,
    // Snapshot_01.png, ...); its path, empty when nothing was written.
    CVXWString TakeSnapshot(CZEFrameSourceInfo& source);
    bool IsExporting() const { return m_pExportProgressDlg != nullptr; }
    // The progress dialog while it runs (export-progress events go to it).
    CZEExportProgressDlg* m_pExportProgressDlg = nullptr;

    // The key listener (MainFrmKeys.cpp), the shortcut filter's handler while
    // the window lives: OnKeyOther pauses a playing preview (every operation
    // but Space), OnKeyDown dispatches the operation, OnKeyUp eats the
    // release of every operation 0-61 but a few.
    // While the dim cover is up (an import, a load, a profile change), every
    // key for the frame and its panes is eaten: nothing acts under the work.
    int OnKeyOther() override;
    int OnKeyDown(const SZE_HKEY_OPER& oper) override;
    int OnKeyUp(const SZE_HKEY_OPER& oper) override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;
    bool IsInputCovered() const { return m_pDimDlg != nullptr; }
    // Operation oper at press count repeat; TRUE when handled.
    ui::BOOL OnShortcut(int oper, int repeat);
    // The panes the shortcuts reach: the frame's own from its creation on.
    CZEShortcutPanes* m_pShortcutPanes = nullptr;
    std::unique_ptr<CZEPaneShortcuts> m_pPaneShortcuts;
    int m_nSnapshotState = 0;
    // The path a dropped project file waits under for ZE_FRAME_CMD_OPEN_PROJECT.
    CVXWString m_strDroppedProject;

    // Drops on the window (MainFrmDrop.cpp): a project file anywhere asks to
    // save and opens it; media files go to the contents window; clips and
    // library objects to the timeline dock. The answer is the drop effect.
    uint32_t OnDragEnter(ui::HWND hwnd, const QMimeData* data, ui::POINT client) override;
    uint32_t OnDragOver(ui::HWND hwnd, const QMimeData* data, ui::POINT client) override;
    void OnDragLeave(ui::HWND hwnd) override;
    bool OnDrop(ui::HWND hwnd, const QMimeData* data, ui::POINT client) override;
    // Where the current drag goes: 0 nowhere, 1 the frame, 2 the contents
    // window, 3 the timeline dock.
    int m_nDropTarget = 0;
    // The media list's import list, filled by media files dropped on the
    // contents window (the media list takes it over when it lands).
    std::vector<CVXWString> m_importFiles;
    void BringToFront();
    // ZE_FRAME_CMD_POPUP_MSG: a request shows its message in a balloon (the old one
    // goes first); none hides and destroys the balloon. Resizes and moves of
    // the frame destroy it too.
    void ShowPopupMessage(const SZE_POPUP_MSG_REQUEST* request);
    std::unique_ptr<CZEPopupMsgLayerWnd> m_pPopupMsg;

    // The dim cover and the loading layer over the window during long work
    // (MainFrmLoading.cpp). ShowDimLayer: on, over rect (screen coordinates)
    // or the window, the present cover is shown again or a new one made; off,
    // the cover goes and, unless keepPending, a kept loading request is asked
    // to show (ZE_FRAME_CMD_PENDING_LOADING, posted).
    void ShowDimLayer(bool show, const ui::RECT* rect, bool keepPending);
    // Keeps a copy of request (its work argument taken over) as the one
    // pending request, replacing an older one; frame flag 0x20.
    void SetPendingLoading(SZE_LOADING_WORK* request);
    // With a request: when the window is visible, not minimised and not
    // dimmed, the cover and a loading layer of style value go over the area
    // (or the window) and the layer runs the request's work: TRUE. Otherwise
    // the request is kept when keepIfHidden, else its argument is deleted:
    // FALSE. The work argument is taken over in every case. Without one: a
    // kept request is dropped, the layer stops and goes, the cover goes: TRUE.
    ui::BOOL ShowLoadingLayer(SZE_LOADING_WORK* request, ui::BOOL keepIfHidden, int value);
    // ZE_FRAME_CMD_PENDING_LOADING: a kept request is shown (style 1) and then dropped.
    void ShowPendingLoading();
    bool IsLoadingLayerShown() const;
    std::unique_ptr<CZEDimDlg> m_pDimDlg;
    std::unique_ptr<CZELoadingLayerWnd> m_pLoadingLayer;
    std::unique_ptr<SZE_PENDING_LOADING> m_pPendingLoading;

    // Called when the splash should go (the application's).
    std::function<void()> m_hideSplash;
    // Shows the splash's latest picture (the start-up's phase boundaries keep
    // the UI thread busy).
    std::function<void()> m_pushSplash;
    // Called when the single-instance lock is to be released (the application's).
    std::function<void()> m_releaseInstance;
    // The program's: InitFrame starts the background works (proxy files by
    // ffmpeg, the proxy folder's trim). Frames of tests leave it off unless
    // they test those works.
    bool m_bBackgroundWork = false;
    bool m_bTutorialShown = false; // the tour after a new project: once per run
    // The command-line tail (the application's).
    CVXWString m_commandLine;
    // The frame of the running instance (the holder of the instance lock)
    // listens for hand-overs from later starts; other frames never do.
    bool m_bListenForHandOver = false;

    uint32_t m_nFlags = 0;
    uint32_t m_nFrmOption = 0;
    int m_nLayoutCx = 0, m_nLayoutCy = 0;
    int m_nPlayerCx = 0, m_nPlayerCy = 0;
    float m_fWidthRatio = 0, m_fHeightRatio = 0;
    int m_nSavedMaximized = 0;
    int m_nPosX = 0, m_nPosY = 0;
    // The client size of the normal (not maximised) window, which the layout
    // is saved with: a restore comes back to it.
    int m_nNormalCx = 0, m_nNormalCy = 0;
    ui::POINT m_dockOrigin{};
    CVXWString m_strPendingProject;
    // The first showing's version answer (launcher answer code).
    int m_nUpdateAnswer = 0;
    // The panes were left unpainted under the home screen at the first
    // showing; leaving the home screen paints them.
    bool m_bPanesUnpainted = false;

    CZEMainCaptionBar m_wndCaptionBar;
    CZESplitterWnd m_wndSplitter;      // outer: 2 rows
    CZESplitterWnd m_wndInnerSplitter; // inner: 2 columns
    CZEPlayerWnd* m_pPreview = nullptr;
    CZEMainContentsWnd* m_pContents = nullptr; // the contents pane (tabs over pages)
    CZETrackDockWnd* m_pDock = nullptr;
    std::unique_ptr<CZEHomeFrm> m_pHome;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate(ui::CREATESTRUCTW* cs);
    void OnSize(ui::WPARAM kind, int cx, int cy);
    void OnMove();
    void OnClose();
    // While a long work runs (app state busy) a close only marks itself
    // pending (the work asks again when it ends): true then.
    bool DeferCloseWhileBusy();
    // System commands: a close while the program is busy only marks the
    // close as pending; maximise and restore record the maximised option.
    ui::LRESULT OnSysCommand(ui::WPARAM id, ui::LPARAM lParam);
    void OnDestroy();
    // Hooks of the project flows into this frame's windows.
    void AttachDocuments();
    // The contents pages' favourites: read once the panes exist, written
    // while they still do.
    void LoadFavourites();
    void SaveFavourites();
    ui::BOOL EraseBackground(gdi::Dc* dc);
    // The frame around the client area (window coordinates' insets), its hit
    // codes and its painting.
    ui::RECT FrameInsets() const;
    int HitTestFrame(ui::POINT screen) const;
    void PaintFrame();
    // Hands the player its manager and plant, ConnectPreview the engine its
    // preview window (its consumer starts); the reverse pauses and clears the
    // engine's window first.
    void WirePlayer();
    void ConnectPreview();
    void UnwirePlayer();

    std::unique_ptr<CZEMainContentsWnd> m_pMediaPane; // contents
    std::unique_ptr<CZEWnd> m_panes[2];               // [1] preview
    std::unique_ptr<CZETrackDockWnd> m_pDockPane;     // the timeline dock
    std::unique_ptr<CZEEngineHost> m_pEngine;
    std::unique_ptr<CZEBackWorkMgr> m_pBackWork; // stopped before the clip manager goes
    std::unique_ptr<CZEFrameProjectContent> m_pProjectContent; // made once the panes exist
    std::unique_ptr<CZEInstanceListener> m_pInstanceListener;
    std::unique_ptr<CZETargetDropData> m_pDropData;
    // The drop target for the drag at client (sets m_nDropTarget).
    uint32_t RouteDrag(ui::POINT client);
    bool IsOverPane(const ui::Wnd* pane, ui::POINT client) const;

    int m_nHomeScreen = 1;
};

// The registered message of a second instance's hand-over.
ui::UINT ZE_GetExtCommandMessage();
// Starts the program again (its own path, no arguments).
void ZE_RestartProgram();
// How ZE_RestartProgram starts a program (program, arguments; true when it
// started); null: a detached process. Tests record the start instead.
using ZEProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void ZE_SetProgramStarter(ZEProgramStarter starter);
