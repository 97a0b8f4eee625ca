#include "MessageBoxAnswers.h"

namespace ui::testkit {

MessageBoxAnswers::MessageBoxAnswers(std::vector<int> answers) : m_answers(std::move(answers))
{
    kit::SetMessageBoxResponder([this](const kit::ShownMessageBox& shown) {
        m_shown.push_back(shown);
        return m_next < m_answers.size() ? m_answers[m_next++] : kClose;
    });
}

MessageBoxAnswers::~MessageBoxAnswers() { kit::SetMessageBoxResponder(nullptr); }

} // namespace ui::testkit
