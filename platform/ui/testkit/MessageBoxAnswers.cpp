/*
 * Keeps a stack of responders without a container: each object saves the current one in m_outer
 * and restores it when destroyed, so lifetimes must nest.
 */
#include "MessageBoxAnswers.h"

#include <utility>

namespace ui::testkit {

namespace {

// The responder the innermost living answers gave the kit.
MessageBoxAnswers::Responder& Current()
{
    static MessageBoxAnswers::Responder current;
    return current;
}

} // namespace

MessageBoxAnswers::MessageBoxAnswers(std::vector<int> answers, Responder responder)
    : m_answers(std::move(answers)), m_responder(std::move(responder)), m_outer(Current())
{
    Current() = [this](const kit::ShownMessageBox& shown) {
        m_shown.push_back(shown);
        // With answers 6 and 7, the first box gets 6, the second 7, and the third falls to
        // m_responder.
        if (m_next < m_answers.size())
            return m_answers[m_next++];
        return m_responder ? m_responder(shown) : kClose;
    };
    kit::SetMessageBoxResponder(Current());
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    Current() = std::move(m_outer);
    kit::SetMessageBoxResponder(Current());
}

} // namespace ui::testkit
