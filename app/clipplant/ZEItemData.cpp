/*
 * Converts text between the engine's wide form and UTF-8, and implements the ownership rules of
 * the item records. A record deletes its thumbnail itself, while a producer goes back through the
 * engine.
 */
#include "ZEItemData.h"

#include <cstring>

#include "VXInterface.h"
#include "VXTextFunc.h"
#include "ZEBitmap.h"
#include "ZEEngInterface.h"

CVXInterface* ZE_GetEngine() { return g_pZEEngInterface ? g_pZEEngInterface->m_pInterface : nullptr; }

std::string ZE_ToUtf8(const VXWChar* text)
{
    // The first call only measures, and its count includes the terminator: "abc" gives 4, which is
    // cut to 3 at the end.
    const int n = VXI_UnicodeToUTF8(text, nullptr, 0);
    if (n <= 1)
        return {};
    std::string out(size_t(n), '\0');
    VXI_UnicodeToUTF8(text, out.data(), n);
    out.resize(size_t(n - 1));
    return out;
}

CVXWString ZE_FromUtf8(const char* text)
{
    if (!text || !*text)
        return CVXWString();
    // UTF-16 never needs more units than UTF-8 has bytes.
    std::u16string out(std::strlen(text) + 1, u'\0');
    if (VXI_UTF8ToUnicode(text, out.data(), int(out.size())) <= 0)
        return CVXWString();
    return CVXWString(out.c_str());
}

CZEItemData::~CZEItemData() { delete m_pThumb; }

void CZEItemData::ReleaseThumbImage()
{
    delete m_pThumb;
    // Cleared so that a later Clear or the destructor does not delete it twice.
    m_pThumb = nullptr;
}

void CZEItemData::Clear()
{
    m_nKind = 0;
    m_nFlags = 0;
    m_name = u"";
    ReleaseThumbImage();
}

CZEClipData::~CZEClipData() { ReleaseProducer(); }

void CZEClipData::ReleaseProducer()
{
    if (!m_pProducer)
        return;
    // Without an engine the pointer is only forgotten.
    if (CVXInterface* engine = ZE_GetEngine())
        engine->ReleaseObject(&m_pProducer);
    m_pProducer = nullptr;
}

void CZEClipData::Clear()
{
    ReleaseProducer();
    CZEItemData::Clear();
}

void ZE_DeleteObjectArrayItems(CVXPTRArray<CQFObject>& array)
{
    for (CQFObject* object : array)
        delete object;
    // Until this runs the array holds dangling pointers, so an element's destructor must not use
    // it.
    array.RemoveAll();
}
