// Answers the kit's message boxes in place of the user while it lives: each
// box that runs takes the next answer (a button id, or kClose to close it;
// when the answers run out boxes are closed) and what it showed is kept.
// One at a time; UI thread only.
#pragma once

#include <vector>

#include "ui/kit/MessageBox.h"

namespace ui::testkit {

class MessageBoxAnswers {
public:
    static constexpr int kClose = 0;

    explicit MessageBoxAnswers(std::vector<int> answers);
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;
    ~MessageBoxAnswers();

    const std::vector<kit::ShownMessageBox>& Shown() const { return m_shown; }

private:
    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<kit::ShownMessageBox> m_shown;
};

} // namespace ui::testkit
