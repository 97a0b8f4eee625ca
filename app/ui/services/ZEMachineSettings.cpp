/*
 * Reads text values from one INI file that serves the whole installation. ZE_ReadMachineValue
 * finds the path and opens the file anew on each call, and the two named readers build on it, so
 * nothing is cached between calls.
 */
#include "ZEMachineSettings.h"

#include <QFileInfo>
#include <QSettings>

#include "VXLog.h"
#include "ZEFileUtil.h"
#include "ZEQtText.h"

CVXWString ZE_GetMachineSettingsPath()
{
    const QString named = qEnvironmentVariable("QV_MACHINE_SETTINGS");
    if (!named.isEmpty())
        return ZE_FromQString(named);
    CVXWString path;
    ZE_GetModuleFolder(path);
    path += u"QorVantelMachine.ini";
    return path;
}

bool ZE_ReadMachineValue(const char* group, const char* name, CVXWString& value)
{
    value.Empty();
    const QString path = ZE_ToQString(ZE_GetMachineSettingsPath());
    if (!group || !name || !QFileInfo(path).isFile())
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant stored = settings.value(QString::fromUtf8(group) + u'/' + QString::fromUtf8(name));
    // QSettings turns an unquoted INI value with commas into a string list, so "a,b" without
    // quotes is refused here.
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        return false;
    value = ZE_FromQString(stored.toString());
    return true;
}

bool ZE_ReadMachineId(CVXWString& id)
{
    if (ZE_ReadMachineValue("Qor", "USMID", id) && !id.IsEmpty())
        return true;
    id.Empty();
    return false;
}

void ZE_GetPackageName(CVXWString& name)
{
    CVXWString stored;
    name.Empty();
    if (!ZE_ReadMachineValue("QORVANTEL", "packagename", stored))
        return;
    // The cut counts UTF-8 bytes and comes before the blanks go, so 130 bytes with four early
    // blanks leave 124.
    const QByteArray bytes = ZE_ToQString(stored).toUtf8().left(128);
    QString text = QString::fromUtf8(bytes);
    text.remove(u' ');
    name = ZE_FromQString(text);
}
