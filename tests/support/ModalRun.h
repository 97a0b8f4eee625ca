// Runs a dialog modally with act inside, once the steps the dialog posted on
// opening have run; answers DoModal's result and fails the test when the
// dialog never ran.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "ui/testkit/TestKit.h"

template <typename Dialog> intptr_t RunModal(Dialog& dialog, const std::function<void()>& act)
{
    bool ran = false;
    ui::testkit::OnNextModal([&](ui::HWND) {
        ui::testkit::DrainPosted();
        ran = true;
        act();
    });
    const intptr_t result = dialog.DoModal();
    EXPECT_TRUE(ran);
    return result;
}
