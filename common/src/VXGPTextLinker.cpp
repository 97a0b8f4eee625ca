/*
 * Holds a text's selection with two optional runs, kept and pending; either comes from KeepRun,
 * and dropping the pending one also clears the saved selection.
 */
#include "VXGPTextLinker.h"

#include "VXGPText.h"

CVXGPTextLinker::~CVXGPTextLinker()
{
    m_pKeptRun.reset();
    DropPendingRun();
}

void CVXGPTextLinker::DropPendingRun()
{
    m_pPendingRun.reset();
    m_saved = ST_GPTEXT_SEL{};
}

// The pending run goes first, even for a null run; the copy carries the attribute without text.
void CVXGPTextLinker::KeepRun(CVXGPString* run, int asKept)
{
    DropPendingRun();
    if (!run || !m_pOwner)
        return;
    std::unique_ptr<CVXGPString> copy(m_pOwner->CopyRun(*run, 0));
    if (asKept)
        m_pKeptRun = std::move(copy);
    else
        m_pPendingRun = std::move(copy);
}

void CVXGPTextLinker::Reset()
{
    m_nFlags = 0;
    m_pKeptRun.reset();
    DropPendingRun();
    m_sel = ST_GPTEXT_SEL::Caret(0, 0, 0);
}

int CVXGPTextLinker::FitsPageLen(float x) const { return m_pOwner ? m_pOwner->IsValidPageLen(x) : 0; }
