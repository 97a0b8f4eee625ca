/*
 * Reads a whole language file into memory, checks its header line and fills a map from id to
 * UTF-16 text, from which lookups are answered. A file that fails the header check yields no
 * module, while a bad entry costs just its own line. ParseId serves both the header's version and
 * the entry ids; Unescape turns the rest of an entry into its final text.
 */
#include "ZELanguageModule.h"

#include <charconv>

#include <QFile>
#include <QString>

#include "VXLog.h"

namespace {

constexpr int kFormatVersion = 1;

// Undoes \n, \t and \\; false for any other escape or a trailing '\'.
bool Unescape(const QString& raw, std::u16string& text)
{
    text.clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\') {
            text.push_back(c.unicode());
            continue;
        }
        // Steps onto the character after the backslash; the loop's own ++i then passes it, so the
        // second backslash of a pair never starts another escape.
        if (++i == raw.size())
            return false;
        switch (raw[i].unicode()) {
        case u'n': text.push_back(u'\n'); break;
        case u't': text.push_back(u'\t'); break;
        case u'\\': text.push_back(u'\\'); break;
        default: return false;
        }
    }
    return true;
}

// The ptr test rejects trailing characters and ec reports overflow or no digits: "12" gives 12,
// while "12a", "-5" and an empty string fail. id may have been written even when the answer is
// false.
bool ParseId(const QByteArray& digits, int& id)
{
    const char* end = digits.constData() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.constData(), end, id);
    return ec == std::errc() && ptr == end && id >= 0;
}

} // namespace

std::unique_ptr<CZELanguageModule> CZELanguageModule::Load(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        VXI_LogOut(EVX_LOG_ERROR, "language module %s: cannot open", path.c_str());
        return nullptr;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Trimming drops the '\r' of a CRLF file, but also a trailing tab, so a header with an empty
    // code has two fields and is refused.
    const QList<QByteArray> header = lines.isEmpty() ? QList<QByteArray>() : lines[0].trimmed().split('\t');
    int version = 0;
    if (header.size() != 3 || header[0] != "ZERes" || !ParseId(header[1], version) || version != kFormatVersion) {
        VXI_LogOut(EVX_LOG_ERROR, "language module %s: not a version %d text table", path.c_str(), kFormatVersion);
        return nullptr;
    }
    auto module = std::unique_ptr<CZELanguageModule>(new CZELanguageModule);
    module->m_path = path;
    module->m_code = header[2].toStdString();
    for (qsizetype n = 1; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // The first tab ends the id; later tabs stay in the text, which may be empty.
        const qsizetype tab = line.indexOf('\t');
        int id = 0;
        std::u16string text;
        if (tab < 0 || !ParseId(line.left(tab), id) || !Unescape(QString::fromUtf8(line.mid(tab + 1)), text)) {
            VXI_LogOut(EVX_LOG_WARNING, "language module %s: line %lld skipped", path.c_str(), (long long)(n + 1));
            continue;
        }
        if (!module->m_texts.emplace(id, std::move(text)).second)
            VXI_LogOut(EVX_LOG_WARNING, "language module %s: id %d repeated on line %lld", path.c_str(), id,
                       (long long)(n + 1));
    }
    return module;
}

bool CZELanguageModule::FindText(int id, CVXWString& text) const
{
    const auto it = m_texts.find(id);
    if (it == m_texts.end())
        return false;
    text.SetString(it->second.c_str(), int(it->second.size()));
    return true;
}
