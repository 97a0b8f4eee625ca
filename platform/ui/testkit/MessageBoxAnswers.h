// Answers the kit's message boxes in place of the user while it lives: each
// box that runs takes the next answer (a button id, or kClose to close it;
// when the answers run out the responder answers, or boxes are closed) and
// what it showed is kept. Nested ones answer in place of the outer one,
// which answers again once they are gone. UI thread only.
#pragma once

#include <functional>
#include <vector>

#include "ui/kit/MessageBox.h"

namespace ui::testkit {

class MessageBoxAnswers {
public:
    static constexpr int kClose = 0;
    using Responder = std::function<int(const kit::ShownMessageBox&)>;

    explicit MessageBoxAnswers(std::vector<int> answers, Responder responder = {});
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;
    ~MessageBoxAnswers();

    const std::vector<kit::ShownMessageBox>& Shown() const { return m_shown; }

private:
    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<kit::ShownMessageBox> m_shown;
    Responder m_responder;
    Responder m_outer; // the enclosing answers', given back at the end
};

} // namespace ui::testkit
