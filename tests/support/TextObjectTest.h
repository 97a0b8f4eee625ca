// A fixture around one text object in DejaVu Sans, with the GUI application
// and the realised-object manager that text needs. On a page (the default)
// the text has a 1920x1080 page and maximum page 4096, so its page limit is
// 1920; off a page it has no page resolution (ratio 1).
#pragma once

#include <gtest/gtest.h>

#include "GuiApp.h"
#include "VXGCUnitMgr.h"
#include "VXGPText.h"
#include "VXLogFont.h"

namespace vxtest {

class TextObjectTest : public ::testing::Test {
protected:
    explicit TextObjectTest(int fontHeight = 40, bool onPage = true)
        : m_font{u"DejaVu Sans", 0, fontHeight}, m_onPage(onPage)
    {
    }
    static void SetUpTestSuite()
    {
        EnsureGuiApp();
        CVXGCUnitMgr::Create();
    }
    static void TearDownTestSuite() { CVXGCUnitMgr::Delete(); }
    void SetUp() override
    {
        ASSERT_EQ(m_text.Create(&m_font), 1);
        if (m_onPage) {
            m_text.SetPageRes({1920, 1080});
            m_text.SetMaxPageSize(4096);
        }
    }

    CVXLogFont m_font;
    CVXGPText m_text{nullptr};

private:
    bool m_onPage;
};

} // namespace vxtest
