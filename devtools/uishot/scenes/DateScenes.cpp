// The date field on a panel: one field with its calendar open below it (14
// December 2026 picked, weeks from Monday, one day hovered; today is marked
// when it falls in that month), and a disabled field.
#include <memory>

#include "ZEDateTimeCtrl.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEWaitWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

class CDatesScene : public CZEShotScene {
public:
    ~CDatesScene() override
    {
        m_disabled.reset();
        m_field.reset();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Dates", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(300), ZE_ScaleInt(360), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        auto make = [&](std::unique_ptr<CZEDateTimeCtrl>& field, int top) {
            field = std::make_unique<CZEDateTimeCtrl>();
            field->SetDefaultBackground();
            if (!ZE_CreateZEWnd(field.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_panel.get(), 50))
                return false;
            field->MoveWindow(ZE_ScaleInt(16), ZE_ScaleInt(top), ZE_ScaleInt(150), ZE_ScaleInt(26));
            field->SetDate(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
            return true;
        };
        if (!make(m_disabled, 320) || !make(m_field, 16))
            return false;
        ui::EnableWindow(*m_disabled, ui::FALSE);
        m_field->m_nFirstDayOfWeek = 2; // weeks from Monday
        ui::SetFocus(*m_field);
        m_field->SelectPart(0);
        m_field->ToggleCalendar();
        CZECalendar* calendar = m_field->GetCalendar();
        if (!calendar)
            return false;
        const gdi::RECT hover = calendar->GetDayCellRect(18);
        calendar->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM((hover.left + hover.right) / 2, hover.top + 2));
        AddTopLevel(*calendar);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::unique_ptr<CZEDateTimeCtrl> m_field;
    std::unique_ptr<CZEDateTimeCtrl> m_disabled;
};

} // namespace

ZE_SHOT_SCENE(dates, CDatesScene);
