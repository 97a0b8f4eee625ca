// The skinned controls: push buttons of each class in each state, check
// boxes, radio buttons and chain links, labels with backgrounds, borders and pictures, and a time
// label.
#include <functional>
#include <memory>
#include <vector>

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEStatic.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/DialogTemplates.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"

namespace {

// Given both to the panels and to the controls that take a background colour, so the two must stay
// equal for the controls to blend in.
constexpr gdi::COLORREF kPanel = 0x222222;

// Shows one forced state, so that every state can be seen side by side.
template <typename Base>
class Shown : public Base {
public:
    // The state comes first and the rest goes by value to the base constructor. The pointer is
    // kept, not the text, so the string must outlive the button; the scenes pass literals.
    template <typename... Args>
    explicit Shown(const char* state, Args... args) : Base(args...), m_state(state) {}

    // Takes the state the base class reports and overwrites five of its fields, so whatever else
    // the base sets, such as a check mark, still shows. A name that matches none of the tests,
    // such as "normal", clears all five.
    ui::kit::ButtonPaint GetPaintState() const override
    {
        ui::kit::ButtonPaint s = Base::GetPaintState();
        // Made a std::string so that the comparisons below look at the text and not at the
        // pointers.
        const std::string n = m_state;
        s.pushed = n == "pushed";
        s.held = n == "held";
        // A pushed button is also hot, as it would be with the mouse over it, so "pushed" sets two
        // flags where "held" sets one.
        s.hot = n == "hot" || n == "pushed";
        s.disabled = n == "disabled";
        s.captured = false;
        return s;
    }

private:
    const char* m_state;
};

// A grid with one row for each button kind and one column for each state, then a row of
// title-and-description buttons and a row of check boxes, radio buttons and chain links. The
// positions are running sums, so a new row moves everything below it down, and the panel's height
// must leave room for it.
class CSkinButtonsScene : public CZEShotScene {
public:
    ~CSkinButtonsScene() override
    {
        // The controls were created as children of the panel, so they go first, while their parent
        // still exists.
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Buttons", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(640), ZE_ScaleInt(800), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        // These words must match the ones Shown compares with; a misspelt one would quietly draw
        // as normal.
        const char* states[] = {"normal", "hot", "pushed", "held", "disabled"};
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        using Maker = std::function<std::unique_ptr<ui::kit::Button>(const char*)>;
        // Each row pairs a label with a maker instead of a button, because the maker runs once for
        // each state and every column needs an object of its own.
        const std::vector<std::pair<const char16_t*, Maker>> rows = {
            {u"Round", [](const char* st) { return std::make_unique<Shown<CZERoundButton>>(st, kPanel, true, true, ZE_NO_COLOR, 0); }},
            {u"X-round 3", [](const char* st) { return std::make_unique<Shown<CZEXRoundButton>>(st, 3, true, true, kPanel); }},
            {u"Seg", [](const char* st) { return std::make_unique<Shown<CZESegBGButton>>(st, kPanel, false, ZE_NO_COLOR); }},
            {u"Plain", [](const char* st) {
                 // The concrete type is kept until the return, since the content flags are not
                 // reached through the ui::kit::Button pointer the maker gives back.
                 auto b = std::make_unique<Shown<CZEButton>>(st, true);
                 b->m_nContentFlags = ZE_BTN_FRAME | ZE_BTN_BOTTOM_LINE;
                 return b;
             }},
            {u"Pressed bar", [](const char* st) {
                 auto b = std::make_unique<Shown<CZEButton>>(st, false);
                 b->m_nContentFlags = ZE_BTN_PRESSED_BAR;
                 return b;
             }},
            {u"Round b-der", [](const char* st) { return std::make_unique<Shown<CZERoundBDerButton>>(st, kPanel, true, true, ZE_NO_COLOR, 1); }},
            {u"X-round 5", [](const char* st) { return std::make_unique<Shown<CZEXRoundButton>>(st, 5, true, true, kPanel); }},
            {u"X-round 10", [](const char* st) { return std::make_unique<Shown<CZEXRoundButton>>(st, 10, true, true, kPanel); }},
            {u"X-round 0", [](const char* st) { return std::make_unique<Shown<CZEXRoundButton>>(st, 0, true, true, kPanel); }},
            {u"Image", [](const char* st) {
                 auto b = std::make_unique<Shown<CZEImageButton>>(st, false);
                 // The image rows all pass the same five numbers, so they can be compared class by
                 // class.
                 b->SetImages(617, 616, 0, 618, 0);
                 return b;
             }},
            {u"Icon text", [](const char* st) {
                 auto b = std::make_unique<Shown<CZEIconTextButton>>(st, false);
                 b->SetImages(617, 616, 0, 618, 0);
                 b->m_nContentFlags = ZE_BTN_PRESSED_BAR;
                 return b;
             }},
            {u"Round icon", [](const char* st) {
                 auto b = std::make_unique<Shown<CZERoundIconTextButton>>(st, kPanel, false);
                 b->SetImages(617, 616, 0, 618, 0);
                 return b;
             }},
            {u"B-der icon", [](const char* st) {
                 auto b = std::make_unique<Shown<CZERoundBDerIconTextButton>>(st);
                 b->SetImages(617, 616, 0, 618, 0);
                 return b;
             }},
            {u"", [](const char* st) {
                 auto b = std::make_unique<Shown<CZEXRoundImgButton>>(st, 15, true, true, kPanel);
                 b->SetImages(617, 616, 0, 618, 0);
                 return b;
             }},
            {u"", [](const char* st) {
                 auto b = std::make_unique<Shown<CZEXRDropImgButton>>(st, kPanel);
                 b->SetImages(617, 616, 0, 618, 0);
                 return b;
             }},
        };
        // At scale 1 the rows start at 16 and are 40 apart, 30 for the button and 10 for the gap.
        // The fifteen rows above therefore leave y at 616 for the next block.
        int y = ZE_ScaleInt(16);
        for (const auto& [label, make] : rows) {
            int x = ZE_ScaleInt(16);
            for (const char* state : states) {
                std::unique_ptr<ui::kit::Button> button = make(state);
                // One button that cannot be created fails the whole scene; those already made are
                // destroyed with it. They all share the id 100, so the id cannot tell them apart.
                if (!button->Create(label, ui::WS_VISIBLE, ui::RECT{x, y, x + ZE_ScaleInt(110), y + ZE_ScaleInt(30)}, m_panel.get(), 100))
                    return false;
                // The font goes by message, so the window must exist first.
                button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
                // The forced paint state changes only what is drawn; this disables the window
                // itself as well, so that both agree.
                if (std::string(state) == "disabled")
                    ui::EnableWindow(*button, ui::FALSE);
                // 110 for the button and 12 for the gap: at scale 1 the fifth column spans 504 to
                // 614, inside the 640 wide panel.
                x += ZE_ScaleInt(122);
                // The vector takes ownership here, so button is null from this point and must not
                // be used after it.
                m_controls.push_back(std::move(button));
            }
            y += ZE_ScaleInt(40);
        }
        // Title-and-description buttons.
        {
            int x = ZE_ScaleInt(16);
            for (const char* state : states) {
                // Made outside the table because its description, second font and inset are set on
                // the concrete class, and because it needs a taller cell than the 30 of the rows
                // above.
                auto button = std::make_unique<Shown<CZERoundMultiTextButton>>(state);
                button->SetDescription(u"A description line under the title, wrapped");
                button->m_hSecondFont = ZE_GetUIFont(8, 0);
                button->m_nVertInset = ZE_ScaleInt(8); // as owners of these cards set it
                if (!button->Create(u"Title", ui::WS_VISIBLE, ui::RECT{x, y, x + ZE_ScaleInt(110), y + ZE_ScaleInt(92)}, m_panel.get(),
                                    100))
                    return false;
                button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
                if (std::string(state) == "disabled")
                    ui::EnableWindow(*button, ui::FALSE);
                x += ZE_ScaleInt(122);
                m_controls.push_back(std::move(button));
            }
            // At scale 1 this moves y from 616 to 720, so the last row ends at 740 in a panel 800
            // high.
            y += ZE_ScaleInt(104);
        }
        // Check boxes, radio buttons and chain links: on, off, disabled.
        const struct {
            // By the Win32 convention WS_GROUP starts a new group: the flag on the first radio
            // button and the next one on the first chain link enclose the two radio buttons, so
            // that choosing one clears only the other.
            uint32_t style;
            int check;
            bool enabled;
            bool chain;
            const char16_t* text;
        } boxes[] = {{ui::BS_AUTOCHECKBOX, 1, true, false, u"Check on"},
                     {ui::BS_AUTOCHECKBOX, 0, true, false, u"Check off"},
                     {ui::BS_AUTOCHECKBOX, 1, false, false, u"Disabled"},
                     {ui::BS_AUTORADIOBUTTON | ui::WS_GROUP, 1, true, false, u"Radio on"},
                     {ui::BS_AUTORADIOBUTTON, 0, true, false, u"Radio off"},
                     {ui::BS_AUTOCHECKBOX | ui::WS_GROUP, 1, true, true, u""},
                     {ui::BS_AUTOCHECKBOX, 0, true, true, u""}};
        int x = ZE_ScaleInt(16);
        for (const auto& box : boxes) {
            // Held by the base class, because a chain link is a CZECheckRadioButton too and both
            // kinds take the same steps below.
            std::unique_ptr<CZECheckRadioButton> button;
            if (box.chain)
                button = std::make_unique<CZEChainRadioButton>();
            else
                button = std::make_unique<CZECheckRadioButton>();
            button->m_clrBackground = kPanel;
            // The chain links have no text and need less width. At scale 1 the five labelled boxes
            // advance by 108 each, so the links start at 556 and 588 and the row ends at 612.
            const int width = box.chain ? ZE_ScaleInt(24) : ZE_ScaleInt(100);
            if (!button->Create(box.text, box.style | ui::WS_VISIBLE, ui::RECT{x, y, x + width, y + ZE_ScaleInt(20)},
                                m_panel.get(), 200))
                return false;
            button->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            // The check is set before the window is disabled, so the third box shows the state
            // that is both checked and disabled.
            button->SetCheck(box.check);
            if (!box.enabled)
                ui::EnableWindow(*button, ui::FALSE);
            x += width + ZE_ScaleInt(8);
            m_controls.push_back(std::move(button));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
};

// Labels in five variants: plain, with background and border, bold, with a picture, and a time
// display. Each is set up first and then handed to one helper that creates its window.
class CSkinStaticsScene : public CZEShotScene {
public:
    ~CSkinStaticsScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Statics", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(520), ZE_ScaleInt(200), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        // Creates the label's window on the panel, gives it the font and takes ownership. The
        // rectangle must already be scaled. When creation fails the label is destroyed on return,
        // so a caller's raw pointer to it is dead after a false answer.
        auto add = [&](std::unique_ptr<CZEStatic> label, const char16_t* text, ui::RECT rect) {
            if (!label->Create(text, ui::WS_VISIBLE, rect, m_panel.get(), 300))
                return false;
            label->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            m_controls.push_back(std::move(label));
            return true;
        };
        bool ok = add(std::make_unique<CZEStatic>(), u"A plain label on the panel", {ZE_ScaleInt(16), ZE_ScaleInt(16), ZE_ScaleInt(240), ZE_ScaleInt(36)});
        auto boxed = std::make_unique<CZEStatic>();
        boxed->m_clrBackground = 0x1C1C1C;
        boxed->m_clrBorder = 0x444444;
        // The && skips the call once an earlier label has failed, so nothing more is created and
        // Build returns false.
        ok = ok && add(std::move(boxed), u"Background and border", {ZE_ScaleInt(16), ZE_ScaleInt(48), ZE_ScaleInt(240), ZE_ScaleInt(72)});
        auto bold = std::make_unique<CZEStatic>();
        bold->m_bBoldSkinFont = 1;
        bold->m_clrText = 0xFFFFFF;
        ok = ok && add(std::move(bold), u"Bold skin font", {ZE_ScaleInt(16), ZE_ScaleInt(84), ZE_ScaleInt(240), ZE_ScaleInt(108)});
        auto picture = std::make_unique<CZEStatic>();
        // The picture is 160x90 and its label 240x92 at scale 1, so they differ in shape as well
        // as size and the sheet shows how the control copes with that.
        auto image = std::make_unique<QImage>(160, 90, QImage::Format_ARGB32_Premultiplied);
        image->fill(QColor(0x56, 0x36, 0xF2));
        picture->SetImage(std::move(image), true);
        picture->m_clrBorder = 0x444444;
        // Added with |= so that flags already set by the constructor or by SetImage survive.
        picture->m_nPictureFlags |= ZE_STATIC_SELECT_FRAME;
        ok = ok && add(std::move(picture), u"", {ZE_ScaleInt(260), ZE_ScaleInt(16), ZE_ScaleInt(500), ZE_ScaleInt(108)});
        auto time = std::make_unique<CZETimeStatic>();
        time->m_nHours = 1;
        time->m_nMinutes = 2;
        time->m_nSeconds = 3;
        time->m_nFrames = 4;
        time->m_clrText = 0xAAAAAA;
        // A plain pointer kept because add takes the unique_ptr away; it stays good as long as
        // m_controls holds the label.
        CZETimeStatic* timeLabel = time.get();
        ok = ok && add(std::move(time), u"", {ZE_ScaleInt(16), ZE_ScaleInt(130), ZE_ScaleInt(240), ZE_ScaleInt(154)});
        // Runs only when all went well, since after a failure the label may already be gone. It
        // comes after creation, so the window exists when the text is built from the four time
        // fields.
        if (ok)
            timeLabel->UpdateText();
        return ok;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
};

} // namespace

// The scene's name contains a hyphen and so is no C++ identifier; the macro gets it as bare
// tokens, without quotes.
ZE_SHOT_SCENE(skin-buttons, CSkinButtonsScene);
ZE_SHOT_SCENE(skin-statics, CSkinStaticsScene);
