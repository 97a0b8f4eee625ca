/*
 * Answers 1 when the undo history stands off its saved position or, failing that, the document
 * word carries the modified bit.
 */
#include "ZEAppStateWords.h"
#include "ZEUndoQuery.h"

int ZE_IsDocumentModified()
{
    if (const CZEUndoQuery* history = ZE_GetUndoMgr())
        if (history->GetDoneCount() != history->GetSavedPosition())
            return 1;
    const CZEAppStateWords* words = ZE_GetAppStateWords();
    return words && (words->GetDocumentWord() & ZE_DOCUMENT_MODIFIED) ? 1 : 0;
}
