// CVXErrorData: the errors one parse meets, each with its message and place,
// so the parser can finish its pass and fail afterwards. Owned by the parse
// that fills it (one thread); owns every entry's message; not copyable.
#pragma once

#include <cstdarg>

#include "VXArray.h"
#include "VXDefs.h"

struct SVX_ERR_DATA {
    // Owned zero-terminated VXI_Malloc copy; null for an empty message.
    char* pMessage;
    // Where the error arose; not copied, the caller keeps it alive.
    const char* pSource;
    // Both counted from 1.
    int nLine;
    int nColumn;
};

class VX_API CVXErrorData {
public:
    CVXErrorData() = default;
    CVXErrorData(const CVXErrorData&) = delete;
    CVXErrorData& operator=(const CVXErrorData&) = delete;
    ~CVXErrorData();

    // Each adds one entry unless skip is non-zero. A null message or a length
    // of 0 (or below) adds an entry without message.
    void Add(const char* source, int line, int column, unsigned char skip, const char* message,
             int length);
    void Add(const char* source, int line, int column, unsigned char skip, const char* message);
    void AddF(const char* source, int line, int column, unsigned char skip, const char* format,
              ...) VX_PRINTF(6, 7);
    void AddV(const char* source, int line, int column, unsigned char skip, const char* format,
              va_list arguments) VX_PRINTF(6, 0);

    int IsHasError() const;

    // Reading the entries back, in the order they were added.
    int GetCount() const { return m_arrErrors.GetCount(); }
    // Null outside 0 .. count - 1.
    const SVX_ERR_DATA* GetAt(int i) const;

private:
    void Clear();

    CVXArray<SVX_ERR_DATA, const SVX_ERR_DATA&> m_arrErrors;
};
