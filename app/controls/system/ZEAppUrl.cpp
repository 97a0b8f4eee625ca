/*
 * Turns a link of the program's own scheme into a web address and hands that to the URL opener.
 * ZE_AppUrlTarget peels off scheme, command and key in turn and answers an empty string at the
 * first mismatch, which ZE_HandleAppUrl takes as not handled.
 */
#include "ZEAppUrl.h"

#include <QUrl>

#include "VXLog.h"
#include "ZEConnection.h"
#include "ZEQtText.h"

namespace {

bool IsWebAddress(const QString& text)
{
    // Tested character by character before parsing, so a blank, tab or line break refuses the
    // address whatever QUrl would make of it.
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F)
            return false;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}

} // namespace

CVXWString ZE_AppUrlTarget(const VXWChar* url)
{
    if (!url)
        return CVXWString();
    const QString text = ZE_ToQString(url);
    static const QString kScheme = QStringLiteral("davuri://"), kOpen = QStringLiteral("openUrl/");
    if (!text.startsWith(kScheme, Qt::CaseInsensitive) || text.size() == kScheme.size())
        return CVXWString();
    const QString rest = text.mid(kScheme.size());
    if (!rest.startsWith(kOpen, Qt::CaseInsensitive))
        return CVXWString();
    const QString pair = rest.mid(kOpen.size());
    const qsizetype equals = pair.indexOf(u'=');
    // Unlike the two prefixes, the key is compared with case: HREF is refused.
    if (equals < 0 || pair.left(equals) != u"href")
        return CVXWString();
    const QString value = pair.mid(equals + 1);
    if (value.isEmpty() || !IsWebAddress(value))
        return CVXWString();
    return ZE_FromQString(value);
}

bool ZE_HandleAppUrl(const VXWChar* url)
{
    const CVXWString target = ZE_AppUrlTarget(url);
    if (target.IsEmpty()) {
        if (url && ZE_ToQString(url).startsWith(QStringLiteral("davuri://"), Qt::CaseInsensitive))
            VXI_LogOut(EVX_LOG_INFO, "program link: nothing to open");
        return false;
    }
    return ZE_OpenUrlIfOnline(target.GetString());
}
