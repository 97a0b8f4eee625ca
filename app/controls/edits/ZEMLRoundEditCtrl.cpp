/*
 * Creates a multi-line edit and reads its text back with the soft line wraps marked.
 * GetWrappedText repeats the line breaking in a layout of its own, using the inner widget's font,
 * wrap mode and width, and leaves the shown document untouched.
 */
#include "ZEMLRoundEditCtrl.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/kit/Edit.h"

ui::BOOL CZEMLRoundEditCtrl::Create(uint32_t style, const ui::RECT& rect, ui::Wnd* parent, ui::UINT id)
{
    return CZERoundEditCtrl::Create(style | ui::kit::ES_MULTILINE | ui::kit::ES_WANTRETURN | ui::kit::ES_AUTOVSCROLL,
                                    rect, parent, id);
}

std::u16string CZEMLRoundEditCtrl::GetWrappedText() const
{
    auto* inner = qobject_cast<QPlainTextEdit*>(ui::kit::EditInnerWidget(GetSafeHwnd()));
    if (!inner)
        return GetWindowText();
    // Laid out afresh at the width the text is shown in: the shown layout may
    // not exist yet for a block that was never painted.
    const qreal width = inner->viewport()->width() > 0 ? inner->viewport()->width() : inner->width();
    QTextOption option = inner->document()->defaultTextOption();
    option.setWrapMode(inner->wordWrapMode());
    QString out;
    for (QTextBlock block = inner->document()->begin(); block.isValid(); block = block.next()) {
        // The hard line end goes before every block but the first, so none is added after the
        // last.
        if (block != inner->document()->begin())
            out += QStringLiteral("\r\n");
        const QString text = block.text();
        QTextLayout layout(text, inner->font());
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<int> starts;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text this line takes, and so where the next one starts;
            // it must be set before the next createLine.
            line.setLineWidth(width);
            starts.push_back(line.textStart());
        }
        layout.endLayout();
        int from = 0;
        // Each start after the first is a wrap point. "hello world" with starts 0 and 6 becomes
        // "hello ", the mark, then "world"; an unwrapped or empty block skips the loop.
        for (size_t i = 1; i < starts.size(); ++i) {
            out += text.mid(from, starts[i] - from);
            out += QStringLiteral("\r\r\n");
            from = starts[i];
        }
        out += text.mid(from);
    }
    return std::u16string(reinterpret_cast<const char16_t*>(out.utf16()), size_t(out.size()));
}
