#include "windows/desktop/settings.h"

#include "windows/zoom/placement.h"
#include "rules/diskfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace {

// The game's choices fill a few dozen bytes.
constexpr qint64 largestFile = 64 * 1024;

const QLatin1StringView general("General");

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/kolvane/kolvane.ini");
}

// The file is read as the plain text it is, as QSettings writes it, with
// every value a string. QSettings itself would also rebuild any value
// written as @Variant(...), making whatever its stream declares.
struct IniLine
{
    enum Kind : quint8 { Blank, Comment, Section, Value, Bad };

    Kind kind = Bad;
    QString name;   // the section, or the key
    QString value;
};

IniLine parseLine(QStringView line)
{
    IniLine out;
    const QStringView text = line.trimmed();
    if (text.isEmpty()) {
        out.kind = IniLine::Blank;
    } else if (text.startsWith(u';') || text.startsWith(u'#')) {
        out.kind = IniLine::Comment;
    } else if (text.startsWith(u'[')) {
        if (text.endsWith(u']') && text.size() > 2) {
            out.kind = IniLine::Section;
            out.name = text.sliced(1, text.size() - 2).trimmed().toString();
        }
    } else if (const qsizetype equals = text.indexOf(u'='); equals > 0) {
        out.kind = IniLine::Value;
        out.name = text.first(equals).trimmed().toString();
        QStringView value = text.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        out.value = value.toString();
    }
    return out;
}

QStringList lines(const QByteArray &bytes)
{
    QStringList out = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : out) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Keys before any section header belong to [General], as in QSettings.
QHash<QString, QString> generalValues(const QStringList &lines, bool *bad)
{
    QHash<QString, QString> values;
    QString section = general;
    for (const QString &line : lines) {
        const IniLine parsed = parseLine(line);
        if (parsed.kind == IniLine::Bad)
            *bad = true;
        else if (parsed.kind == IniLine::Section)
            section = parsed.name;
        else if (parsed.kind == IniLine::Value && section == general)
            values.insert(parsed.name, parsed.value);
    }
    return values;
}

// Reads one value of the expected type; anything else keeps the default and
// is remembered, so the player hears of a bad file once, not once per key.
class Reader
{
public:
    explicit Reader(const QHash<QString, QString> &values) : m_values(values) {}

    void read(const char *key, bool &out)
    {
        const auto v = m_values.constFind(QLatin1String(key));
        if (v == m_values.cend())
            return;
        const QString t = v->trimmed().toLower();
        if (t == u"true" || t == u"1")
            out = true;
        else if (t == u"false" || t == u"0")
            out = false;
        else
            m_bad = true;
    }

    void read(const char *key, int &out, int lowest, int highest)
    {
        const auto v = m_values.constFind(QLatin1String(key));
        if (v == m_values.cend())
            return;
        bool ok = false;
        const int n = v->trimmed().toInt(&ok);
        if (ok && n >= lowest && n <= highest)
            out = n;
        else
            m_bad = true;
    }

    void read(const char *key, QString &out, std::initializer_list<const char16_t *> allowed)
    {
        const auto v = m_values.constFind(QLatin1String(key));
        if (v == m_values.cend())
            return;
        for (const char16_t *a : allowed) {
            if (*v == QStringView(a)) {
                out = *v;
                return;
            }
        }
        m_bad = true;
    }

    bool bad() const { return m_bad; }

private:
    const QHash<QString, QString> &m_values;
    bool m_bad = false;
};

QString boolean(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

Settings Settings::load()
{
    const QString file = path();
    const DiskRead read = readDiskFile(file, largestFile);
    Settings out;
    bool bad = read.status != DiskRead::Ok && read.status != DiskRead::Missing;
    if (read.ok()) {
        bad = !read.bytes.isValidUtf8();
        const QHash<QString, QString> values = generalValues(lines(read.bytes), &bad);
        Reader r(values);
        r.read("zoom", out.zoom, 1, zoom::largest);
        r.read("fullscreen", out.fullscreen);
        r.read("captions", out.captions);
        r.read("revealHotspots", out.revealHotspots);
        r.read("pointingCursor", out.pointingCursor);
        r.read("describeScenes", out.describeScenes);
        r.read("language", out.language, {u"ja", u"en", u""});
        r.read("volume", out.volume, 0, 100);
        r.read("muted", out.muted);
        bad = bad || r.bad();
    }
    if (bad) {
        std::fprintf(stderr, "kolvane: %s: some settings were not understood; their defaults are used\n",
                     qPrintable(QDir::toNativeSeparators(file)));
    }
    return out;
}

void Settings::save() const
{
    const QString file = path();
    // Anything but a file in its place is left as it is: the choices then
    // last for this run.
    const QFileInfo info(file);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return;
    const DiskRead old = readDiskFile(file, largestFile);
    if (old.status != DiskRead::Ok && old.status != DiskRead::Missing && old.status != DiskRead::TooLarge)
        return;

    const QStringList keys{QStringLiteral("zoom"),           QStringLiteral("fullscreen"),
                           QStringLiteral("captions"),       QStringLiteral("revealHotspots"),
                           QStringLiteral("pointingCursor"), QStringLiteral("language"),
                           QStringLiteral("volume"),         QStringLiteral("muted"),
                           QStringLiteral("describeScenes")};
    QStringList ours;
    if (zoom > 0)
        ours << QStringLiteral("zoom=%1").arg(zoom);
    ours << QStringLiteral("fullscreen=") + boolean(fullscreen) << QStringLiteral("captions=") + boolean(captions)
         << QStringLiteral("revealHotspots=") + boolean(revealHotspots)
         << QStringLiteral("pointingCursor=") + boolean(pointingCursor) << QStringLiteral("language=") + language
         << QStringLiteral("volume=%1").arg(volume) << QStringLiteral("muted=") + boolean(muted)
         << QStringLiteral("describeScenes=") + boolean(describeScenes);

    // What else the file holds stays: other keys, other sections, comments.
    // Lines that make no sense go.
    QStringList kept;
    QStringList elsewhere;
    QString section = general;
    for (const QString &line : old.ok() ? lines(old.bytes) : QStringList()) {
        const IniLine parsed = parseLine(line);
        if (parsed.kind == IniLine::Bad)
            continue;
        if (parsed.kind == IniLine::Section)
            section = parsed.name;
        if (section != general)
            elsewhere << line;
        else if (parsed.kind != IniLine::Section && !(parsed.kind == IniLine::Value && keys.contains(parsed.name)))
            kept << line;
    }
    const QStringList whole = QStringList{QStringLiteral("[General]")} + ours + kept + elsewhere;

    QDir().mkpath(info.path());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write((whole.join(u'\n') + u'\n').toUtf8());
    out.commit();
}

QString Settings::fileName()
{
    return path();
}
