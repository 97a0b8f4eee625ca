// The AI voice window as the program shows it, in English: "aivoice-list"
// (the voice cards, the first one hovered), "aivoice-favourites-empty" (the
// Favourites tab without favourites), "aivoice-search-none" (a search no
// voice matches), "aivoice-create" (the create page for a voice with a
// text), "aivoice-create-playing" (the same while the preview plays: Stop in
// Play's place, Listen and Save off) and "aivoice-file-dialog" (the voice
// file dialog). The scenes' client points at a service that is never
// reached: no speech is made.
#include <cstdlib>
#include <memory>

#include <QTemporaryDir>

#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceMainDlg.h"
#include "ZEAIVoiceMakeDlg.h"
#include "ZEAppSettingStore.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ui/Messages.h"
#include "ui/kit/Edit.h"

namespace {

// Holds what the scenes share: a private settings store, the voice context and the main window. A
// scene's Build calls Open first, and the other helpers rely on the window that it makes.
class CAIVoiceSceneBase : public CZEShotScene {
public:
    // The order matters: the file dialog goes before the main window that is its parent, and both
    // windows before the context and store they were created with. Each global pointer is cleared
    // before its object is destroyed.
    ~CAIVoiceSceneBase() override
    {
        m_make.reset();
        m_window.reset();
        ZE_SetAIVoiceContext(nullptr);
        m_context.reset();
        ZE_SetSettingStore(nullptr);
        unsetenv("XDG_DATA_HOME");
    }

protected:
    bool Open()
    {
        // The favourites file goes to a folder of the scene's own, never the
        // user's.
        setenv("XDG_DATA_HOME", m_data.path().toStdString().c_str(), 1);
        m_store.SetValue(4, 0, uint8_t(2));
        // The store and the context below are installed before the window is created, so that its
        // creation already finds them. Both setters get plain pointers to objects that this scene
        // owns.
        ZE_SetSettingStore(&m_store);
        SZE_TTS_SETTINGS settings;
        settings.host = "https://127.0.0.1:9";
        settings.connectTimeoutMs = 200;
        m_context = std::make_unique<CZEAIVoiceContext>(settings);
        m_context->FillVoiceList();
        ZE_SetAIVoiceContext(m_context.get());
        m_window = std::make_unique<CZEAIVoiceMainDlg>(nullptr, nullptr);
        if (!m_window->Create(ZE_AIVOICE_MAIN_TEMPLATE, nullptr))
            return false;
        // With these flags the null window and the zero sizes are ignored: only the position
        // changes.
        m_window->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_window->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_window);
        return true;
    }
    CZEAIVoiceListCtrl* List() const { return m_window->GetContents()->GetListPage()->GetListCtrl(); }
    // Switches to the create page directly, without a click on a card, and fills it for the given
    // voice. It needs a successful Open.
    void Choose(int ordinal)
    {
        auto data = std::make_unique<CZEAIVoiceItemData>(uint8_t(14));
        data->m_nValue = ordinal;
        m_chosen = std::move(data);
        m_window->GetContents()->ShowWindow(ui::SW_HIDE);
        m_window->GetCreate()->ShowWindow(ui::SW_SHOW);
        m_window->GetCreate()->SetVoice(m_context->GetVoice(ordinal));
        CZEAIVoiceCreateDlg& create = *m_window->GetCreate();
        create.m_edtText.SetWindowText(u"Welcome to the show. Tonight we have a special guest.");
        // Sends the notification that an edit control gives its parent when its text changes, with
        // the control's id in the low word and the code in the high word, so that the page can
        // react to the new text.
        create.SendMessage(ui::WM_COMMAND,
                           ui::WPARAM(ui::MAKELPARAM(CZEAIVoiceCreateDlg::ID_TEXT, ui::kit::EN_CHANGE)),
                           ui::LPARAM(create.m_edtText.GetSafeHwnd()));
    }

    // Declared first and so destroyed last: the folder is removed after the members that might
    // still use it.
    QTemporaryDir m_data;
    CZEAppSettingStore m_store {nullptr};
    std::unique_ptr<CZEAIVoiceContext> m_context;
    std::unique_ptr<CZEAIVoiceMainDlg> m_window;
    std::unique_ptr<CZEAIVoiceMakeDlg> m_make;
    std::unique_ptr<CZEAIVoiceItemData> m_chosen;
};

class CListScene : public CAIVoiceSceneBase {
public:
    bool Build() override
    {
        if (!Open())
            return false;
        // The pointer over the first card's choose button.
        const ui::LPARAM at = ui::MAKELPARAM(ZE_ScaleInt(367), ZE_ScaleInt(50));
        // The message goes straight to the list, so the point is in the list's client coordinates
        // and the real pointer plays no part.
        List()->SendMessage(ui::WM_MOUSEMOVE, 0, at);
        return true;
    }
};

class CFavouritesEmptyScene : public CAIVoiceSceneBase {
public:
    bool Build() override
    {
        if (!Open())
            return false;
        // The tab is empty because Open has pointed the data folder at a new temporary one.
        m_window->GetContents()->SelectTab(1);
        return true;
    }
};

class CSearchNoneScene : public CAIVoiceSceneBase {
public:
    bool Build() override
    {
        if (!Open())
            return false;
        CZEAIVoiceBarDlg& bar = *m_window->GetContents()->GetBar();
        // The text is entered while the box has the focus, which then moves to the contents page.
        // The tab is selected last, with the search text already in place.
        bar.m_edtSearch.SetFocus();
        bar.m_edtSearch.SetWindowText(u"Nobody here");
        m_window->GetContents()->SetFocus();
        m_window->GetContents()->SelectTab(0);
        return true;
    }
};

class CCreateScene : public CAIVoiceSceneBase {
public:
    explicit CCreateScene(bool playing = false) : m_bPlaying(playing) {}
    bool Build() override
    {
        if (!Open())
            return false;
        Choose(52);
        CZEAIVoiceCreateDlg& create = *m_window->GetCreate();
        // Language and speed are picked after Choose, so that its SetVoice cannot replace them.
        create.SelectLanguage(1);
        create.SelectSpeed(6);
        // Only the buttons are put into the playing state; no preview is started, so the picture
        // does not depend on timing.
        if (m_bPlaying) {
            create.m_btnPlay.ShowWindow(ui::SW_HIDE);
            create.m_btnStop.ShowWindow(ui::SW_SHOW);
            create.m_btnListen.EnableWindow(ui::FALSE);
            create.m_btnSave.EnableWindow(ui::FALSE);
        }
        return true;
    }

private:
    bool m_bPlaying;
};

// ZE_SHOT_SCENE is given a type and no constructor arguments, so this type supplies the true.
class CCreatePlayingScene : public CCreateScene {
public:
    CCreatePlayingScene() : CCreateScene(true) {}
};

class CFileDialogScene : public CAIVoiceSceneBase {
public:
    bool Build() override
    {
        if (!Open())
            return false;
        Choose(3);
        m_make = std::make_unique<CZEAIVoiceMakeDlg>(52, m_window.get());
        if (!m_make->Create(ZE_AIVOICE_MAKE_TEMPLATE, m_window.get()))
            return false;
        // Offset from the main window's corner at 20, 20, so that the main window still shows
        // behind the dialog.
        m_make->SetWindowPos(nullptr, ZE_ScaleInt(160), ZE_ScaleInt(120), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_make->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_make);
        return true;
    }
};

} // namespace

// The first argument is the name that --scene takes and that starts the picture files' names, as
// in aivoice-list-desktop.png.
ZE_SHOT_SCENE(aivoice-list, CListScene);
ZE_SHOT_SCENE(aivoice-favourites-empty, CFavouritesEmptyScene);
ZE_SHOT_SCENE(aivoice-search-none, CSearchNoneScene);
ZE_SHOT_SCENE(aivoice-create, CCreateScene);
ZE_SHOT_SCENE(aivoice-create-playing, CCreatePlayingScene);
ZE_SHOT_SCENE(aivoice-file-dialog, CFileDialogScene);
