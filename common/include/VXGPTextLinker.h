// CVXGPTextLinker: the caret and selection record of one rich text: the
// selection, the saved selection, composition state, and the kept and
// pending runs that carry an attribute for the next text typed. Owned by its
// CVXGPText and used with it; the runs give their attributes back through
// the text's pool. Not copyable.
#pragma once

#include <cstdint>
#include <memory>

#include "VXDefs.h"
#include "VXGPObject.h"
#include "VXGPString.h"

class CVXGPText;

// A range of character positions in a text's string form (each line break
// counts 2); start = end is a caret.
struct CVXIdxRange {
    int32_t start = 0;
    int32_t end = 0;
};

// The state of an input-method composition update.
enum EVX_IME_STATE : int32_t {
    EVX_IME_COMPOSING = 1,
    EVX_IME_RESULT = 2,
};

// A selection as (line, run, char) at both ends; line -1: none. End run -1:
// to the last run; end char -1: to the end of the run; start char -1: the
// end of the start run.
struct ST_GPTEXT_SEL {
    int32_t startLine = -1;
    int32_t startRun = -1;
    int32_t startChar = -1;
    int32_t endLine = -1;
    int32_t endRun = -1;
    int32_t endChar = -1;

    bool operator==(const ST_GPTEXT_SEL&) const = default;
    static constexpr ST_GPTEXT_SEL Caret(int32_t line, int32_t run, int32_t chr)
    {
        return {line, run, chr, line, run, chr};
    }
    // Start line = end line, end run = start run (or -1), end char = start char.
    bool IsCaret() const
    {
        return startLine == endLine && (endRun == startRun || endRun == -1) && endChar == startChar;
    }
};

class VX_API CVXGPTextLinker : public CVXGPUnitLinker {
public:
    static constexpr int32_t kComposing = 0x01;

    explicit CVXGPTextLinker(CVXGPText* owner) : m_pOwner(owner) {}
    CVXGPTextLinker(const CVXGPTextLinker&) = delete;
    CVXGPTextLinker& operator=(const CVXGPTextLinker&) = delete;
    ~CVXGPTextLinker() override;

    // Deletes the pending run and empties the saved selection.
    void DropPendingRun();
    // Drops the pending run; an attribute-only copy of run (when given)
    // becomes the kept run (asKept) or the pending one.
    void KeepRun(CVXGPString* run, int asKept);
    // No composition, no kept or pending run, the caret at (0, 0, 0).
    void Reset();

    // 1 when the owner has a page limit and ceil(x) lies strictly below it.
    int FitsPageLen(float x) const;

    CVXGPText* GetOwner() const { return m_pOwner; }

    int32_t m_nFlags = 0;
    ST_GPTEXT_SEL m_saved;
    std::unique_ptr<CVXGPString> m_pKeptRun;
    std::unique_ptr<CVXGPString> m_pPendingRun;
    ST_GPTEXT_SEL m_sel;

private:
    CVXGPText* m_pOwner;
};
