// The kit's own lengths follow the program's scale factor: the popup menu's
// margins and columns, the menu images, the check box's square and the
// combo box's drop button, at 1.0 and 1.5.
#include <set>
#include <string>

#include <QImage>

#include "UiTestSupport.h"
#include "gdi/Dc.h"
#include "ui/DialogTemplates.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/kit/Button.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/PopupMenu.h"
#include "ui/kit/VisualManager.h"
#include "ui/testkit/SpyParent.h"

namespace uitest {
namespace {

using namespace kit;

struct ScaleCase {
    double factor;
    int margin;    // the popup menu's margin inside its border
    int separator; // a separator's height
    int minWidth;  // the narrowest popup menu
    int image;     // a menu image's side
    int checkSide; // the check box's square
    int dropWidth; // the combo box's drop button
};

class KitScale : public UiTest, public ::testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override
    {
        DialogTemplates::SetScaleFactor(GetParam().factor);
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{}, 400, 300);
    }
    void TearDown() override
    {
        PopupMenu::CloseActive();
        spy.reset();
        DialogTemplates::SetScaleFactor(1.0);
        UiTest::TearDown();
    }
    // The run of pixels on row y of image differing from the background
    // colour at (0, y): its first and last column, (-1, -1) when none.
    static std::pair<int, int> Run(const QImage& image, int y, QRgb background)
    {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }

    std::unique_ptr<testkit::SpyParent> spy;
};

TEST_P(KitScale, PopupMenuMarginsAndColumns)
{
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 100, u"A");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 101, u"B");
    PopupMenu* popup = PopupMenu::Show(menu, 50, 50, spy->GetSafeHwnd());
    ASSERT_NE(popup, nullptr);
    const auto& items = popup->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].rect.left, GetParam().margin);
    EXPECT_EQ(items[0].rect.top, GetParam().margin);
    EXPECT_EQ(items[1].rect.Height(), GetParam().separator);
    RECT client;
    popup->GetClientRect(&client);
    EXPECT_EQ(client.Width(), GetParam().minWidth);
    EXPECT_EQ(items[0].rect.right, GetParam().minWidth - GetParam().margin);
}

TEST_P(KitScale, MenuImagesGrowWithTheScale)
{
    QImage surface(40, 40, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::white);
    {
        gdi::Dc dc(&surface, QPoint(0, 0), QRegion(0, 0, 40, 40));
        ASSERT_TRUE(MenuImages::Draw(&dc, kImageMinimize, RECT{0, 0, 40, 40}, 0));
    }
    // The minimise bar: its bottom row spans the whole image.
    int bottom = -1;
    for (int y = 0; y < 40; ++y)
        if (Run(surface, y, 0xFFFFFF).first >= 0)
            bottom = y;
    ASSERT_GE(bottom, 0);
    const auto [first, last] = Run(surface, bottom, 0xFFFFFF);
    EXPECT_EQ(last - first + 1, GetParam().image);
}

TEST_P(KitScale, CheckBoxSquare)
{
    Button check;
    ASSERT_TRUE(check.Create(u"x", BS_CHECKBOX | WS_VISIBLE | WS_CHILD, RECT{0, 0, 100, 30}, spy.get(), 7));
    // The plain manager's white square on the button's dark ground.
    const QImage image = testkit::Render(check.GetSafeHwnd());
    const auto [first, last] = Run(image, 15, 0x222222);
    EXPECT_EQ(first, 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        if ((image.pixel(2, y) & 0xFFFFFF) != 0x222222) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    EXPECT_EQ(bottom - top + 1, GetParam().checkSide);
    check.DestroyWindow();
}

TEST_P(KitScale, ComboDropButtonWidth)
{
    ComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE | WS_CHILD, RECT{10, 10, 160, 210}, spy.get(), 5));
    // The plain manager's white field and grey button: the button's run of
    // grey ends the field's white at the top row, clear of the arrow.
    const QImage image = testkit::Render(combo.GetSafeHwnd());
    int left = -1;
    for (int x = image.width() - 2; x > 0; --x)
        if ((image.pixel(x, 4) & 0xFFFFFF) == 0xFFFFFF) {
            left = x + 1;
            break;
        }
    ASSERT_GT(left, 0);
    EXPECT_EQ(150 - left, GetParam().dropWidth);
    combo.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Factors, KitScale,
                         ::testing::Values(ScaleCase{1.0, 3, 7, 120, 9, 13, 17},
                                           ScaleCase{1.5, 5, 11, 180, 14, 20, 26}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             return info.param.factor == 1.0 ? std::string("at_one") : std::string("at_one_and_a_half");
                         });

} // namespace
} // namespace uitest
