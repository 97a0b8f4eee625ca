/*
 * Logs up to five of the parser's recorded errors, or one general line if there are none to show.
 */
#include "VXGLParseLog.h"

#include "VXErrorData.h"
#include "VXGLParser.h"
#include "VXGLTokenStream.h"
#include "VXLog.h"

namespace {

// Enough to find the fault; a broken text can record hundreds.
constexpr int kMaxLogged = 5;

} // namespace

void VXGL_LogParseErrors(const CVXGLParser& parser, const char* what)
{
    // The parser has no stream before Init or after Clear; that counts as no errors.
    const CVXErrorData* errors = parser.GetStream() ? parser.GetStream()->GetErrors() : nullptr;
    const int count = errors ? errors->GetCount() : 0;
    if (count == 0) {
        VXI_LogOut(EVX_LOG_ERROR, "%s does not parse", what);
        return;
    }
    // Twelve recorded errors give five lines, in the order they were recorded.
    for (int i = 0; i < count && i < kMaxLogged; ++i) {
        const SVX_ERR_DATA* error = errors->GetAt(i);
        VXI_LogOut(EVX_LOG_ERROR, "%s does not parse: %d:%d %s", what, error->nLine, error->nColumn,
                   error->pMessage ? error->pMessage : "");
    }
}
