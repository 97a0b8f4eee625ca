/*
 * Collects error messages with their source positions. AddF passes its arguments to AddV, which
 * formats the text and hands it to Add, where it is copied into the list. Each entry owns its
 * message copy until Clear or the destructor frees it, while the source pointer is stored as given
 * and must stay valid as long as it is read.
 */
#include "VXErrorData.h"

#include <climits>
#include <cstring>

#include "VXLog.h"
#include "VXMemory.h"
#include "VXString.h"

CVXErrorData::~CVXErrorData() { Clear(); }

void CVXErrorData::Add(const char* source, int line, int column, unsigned char skip,
                       const char* message, int length)
{
    if (skip)
        return;
    // A message that cannot be copied still counts as an error: the entry is
    // kept without its text.
    char* copy = nullptr;
    if (message && length > 0 && (copy = static_cast<char*>(VXI_Malloc(size_t(length) + 1)))) {
        std::memcpy(copy, message, size_t(length));
        copy[length] = 0;
    }
    // Once stored, the entry owns the copy. If the list cannot grow, nobody does, so it is freed
    // here.
    if (m_arrErrors.Add(SVX_ERR_DATA{copy, source, line, column}) < 0) {
        VXI_Free(copy);
        VXI_LogOut(EVX_LOG_WARNING, "CVXErrorData: no memory for the error at %d:%d", line,
                   column);
    }
}

void CVXErrorData::Add(const char* source, int line, int column, unsigned char skip,
                       const char* message)
{
    const size_t length = message ? std::strlen(message) : 0;
    // Lengths beyond int are capped, which cuts the message instead of wrapping to a negative
    // length.
    Add(source, line, column, skip, message, length <= size_t(INT_MAX) ? int(length) : INT_MAX);
}

void CVXErrorData::AddF(const char* source, int line, int column, unsigned char skip,
                        const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    AddV(source, line, column, skip, format, arguments);
    va_end(arguments);
}

void CVXErrorData::AddV(const char* source, int line, int column, unsigned char skip,
                        const char* format, va_list arguments)
{
    // Checked here too, so that a skipped error costs no formatting.
    if (skip)
        return;
    CVXString message;
    message.FormatV(format, arguments);
    Add(source, line, column, skip, message.GetString(), message.GetLength());
}

int CVXErrorData::IsHasError() const { return m_arrErrors.GetCount() > 0 ? 1 : 0; }

const SVX_ERR_DATA* CVXErrorData::GetAt(int i) const
{
    // The pointer leads into the list itself, so don't keep it across a later Add or Clear.
    return i >= 0 && i < m_arrErrors.GetCount() ? &m_arrErrors[i] : nullptr;
}

void CVXErrorData::Clear()
{
    for (const SVX_ERR_DATA& entry : m_arrErrors)
        VXI_Free(entry.pMessage);
    m_arrErrors.RemoveAll();
}
