// The notice window outside Korea: two categories, the first selected, and
// its step with the picture, the title and the next arrow.
#include <memory>

#include "ZENoticeDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"

namespace {

class CNoticeWindowScene : public CZEShotScene {
public:
    ~CNoticeWindowScene() override { m_dialog.reset(); }

    bool Build() override
    {
        m_dialog = std::make_unique<CZENoticeDlg>(nullptr, 5);
        if (!m_dialog->Create(ZE_NOTICE_TEMPLATE, nullptr) || !m_dialog->m_main.IsComplete())
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(20), ZE_ScaleInt(20), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    std::unique_ptr<CZENoticeDlg> m_dialog;
};

} // namespace

ZE_SHOT_SCENE(notice-window, CNoticeWindowScene);
