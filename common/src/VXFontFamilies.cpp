#include "VXFontFamilies.h"

#include <mutex>
#include <set>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>

#include "gdi/Color.h"

namespace vx {

bool CanUseFontDatabase() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QString FamilyOfFontFile(const VXWChar* path)
{
    if (!path || !*path || !CanUseFontDatabase())
        return QString();
    const QString file = QString::fromUtf16(path);
    // Pack fonts are normally in the database already (the extra-resources
    // library installs them); reading the name does not register anything.
    const QRawFont raw(file, 12.0);
    if (!raw.isValid())
        return QString();
    const QString family = InstalledFamily(raw.familyName());
    if (!family.isEmpty())
        return family;

    // A file nobody registered: add it once, so repeated realisations do
    // not pile up copies in the database.
    static std::mutex lock;
    static std::set<QString> added;
    std::lock_guard<std::mutex> guard(lock);
    if (added.insert(file).second) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (!families.isEmpty())
            return families.front();
    }
    return InstalledFamily(raw.familyName());
}

QString InstalledFamily(const QString& name)
{
    if (name.isEmpty() || !CanUseFontDatabase())
        return QString();
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    // The database lists one name per family, while fonts also carry local
    // names ("나눔고딕" for NanumGothic) that fontconfig matches. A name that
    // resolves to something other than what an unknown name falls back to
    // is such a local name.
    const auto resolve = [](const QString& family) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        return QFontInfo(font).family();
    };
    const QString resolved = resolve(name);
    return resolved != resolve(QStringLiteral("vx-no-such-family")) ? resolved : QString();
}

QFont MakeFont(const QString& family, qreal emSize, bool bold, bool italic)
{
    QFont font(family);
    // Point sizes are the only fractional size QFont takes; at kDpi one
    // point is 96 / 72 pixels, and the font below is bound to kDpi.
    font.setPointSizeF(emSize * 72.0 / gdi::kDpi);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    QImage surface(1, 1, QImage::Format_ARGB32_Premultiplied);
    gdi::SetFixedDpi(surface);
    return QFont(font, &surface);
}

} // namespace vx
