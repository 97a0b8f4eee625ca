// A command of the history tests: it answers its kind and what Undo and Redo
// are told to answer, and writes its replays and its destruction into a
// shared journal ("undo A", "redo A", "~A").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZEUndoSeams.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& line) { lines.push_back(line); }
    // The lines written since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
};

class ProbeCmd final : public CZEUndoCmd {
public:
    ProbeCmd(std::string name, Journal* journal, int kind = ZE_UNDO_CMD_TCLIP)
        : m_name(std::move(name)), m_journal(journal), m_kind(kind)
    {
    }
    ~ProbeCmd() override { m_journal->Add("~" + m_name); }
    int GetKind() const override { return m_kind; }
    int Undo() override
    {
        m_journal->Add("undo " + m_name);
        if (whileUndoing)
            whileUndoing();
        return undoAnswer;
    }
    int Redo() override
    {
        m_journal->Add("redo " + m_name);
        return redoAnswer;
    }

    int undoAnswer = 1;
    int redoAnswer = 1;
    std::function<void()> whileUndoing;

private:
    std::string m_name;
    Journal* m_journal;
    int m_kind;
};
