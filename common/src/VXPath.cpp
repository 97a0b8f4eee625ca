#include <new>

#include <QFont>
#include <QString>

#include "VXFont.h"
#include "VXWinPath.h"

void CVXWinPath::Reset()
{
    m_path.clear();
    m_path.setFillRule(Qt::WindingFill);
}

int CVXWinPath::SetString(CVXFont* font, const VXWChar* text, int length)
{
    if (!font || !text || length <= 0)
        return 0;
    Reset();
    return AddString(font, text, length);
}

int CVXWinPath::AddString(CVXFont* font, const VXWChar* text, int length)
{
    if (!font || !text || length <= 0)
        return 0;
    if (const auto* qfont = static_cast<const QFont*>(font->GetHandle()))
        gdi::AddTextOutline(m_path, *qfont, QString::fromUtf16(text, length));
    return 1;
}

void CVXWinPath::GetBoundSize(ST_SIZE& size)
{
    const QSize bounds = gdi::StrokedBounds(m_path);
    size = ST_SIZE{bounds.width(), bounds.height()};
}

CVXPath* VXI_CreatePath() { return new (std::nothrow) CVXWinPath(); }
