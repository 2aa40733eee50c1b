#include "windows/desktop/settings.h"

#include "base/diskfile.h"
#include "windows/desktop/language.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include <cstdio>
#include <optional>

namespace {

// The game's choices fill a few dozen bytes.
constexpr qint64 largestFile = 64 * 1024;

const QLatin1StringView general("General");

constexpr Setting flag(const char *key, bool Settings::*field)
{
    return {key, Setting::Flag, field, nullptr, nullptr, 0, 1};
}

constexpr Setting flag(const char *key, bool Settings::*field, Setting::Menu menu, const char *objectName,
                       const char *text, const char *helpName)
{
    return {key, Setting::Flag, field, nullptr, nullptr, 0, 1, nullptr, menu, objectName, text, helpName};
}

constexpr Setting number(const char *key, int Settings::*field, int lowest, int highest)
{
    return {key, Setting::Number, nullptr, field, nullptr, lowest, highest};
}

constexpr Setting word(const char *key, QString Settings::*field, bool (*takes)(QStringView))
{
    return {key, Setting::Word, nullptr, nullptr, field, 0, 0, takes};
}

// In the order the file lists them, which is also the order of the check
// marks of one place in the menu, and of their names in the help. What each
// is until chosen is said where its field is declared.
constexpr std::array rows{
    //     key               field                      range
    //     a check mark's place in the menu, object name, text, and what the help calls it
    number("zoom",           &Settings::zoom,           1, largestZoom), // not written until chosen
    flag("fullscreen",       &Settings::fullscreen),
    flag("captions",         &Settings::captions,
         Setting::FirstInMenu, "captionsAction",
         QT_TRANSLATE_NOOP("SettingsMenu", "字幕を表示"),
         QT_TRANSLATE_NOOP("Help", "字幕")),
    flag("revealHotspots",   &Settings::revealHotspots,
         Setting::BesideTheOutlines, "revealHotspots",
         QT_TRANSLATE_NOOP("SettingsMenu", "クリックできる所をいつも表示（Ｈキーを押している間も表示）"),
         QT_TRANSLATE_NOOP("Help", "クリックできる所の枠")),
    flag("pointingCursor",   &Settings::pointingCursor,
         Setting::BesideTheOutlines, "pointingCursor",
         QT_TRANSLATE_NOOP("SettingsMenu", "クリックできる所で指の形のカーソル"),
         QT_TRANSLATE_NOOP("Help", "%1と指の形のカーソル")),
    word("language",         &Settings::language,       isOffered),
    number("volume",         &Settings::volume,         0, 100),
    flag("muted",            &Settings::muted),
    flag("describeScenes",   &Settings::describeScenes,
         Setting::BesideTheOutlines, "describeScenes",
         QT_TRANSLATE_NOOP("SettingsMenu", "絵の説明を絵の上に表示"),
         QT_TRANSLATE_NOOP("Help", "絵の説明")),
};

// A check mark the menu could not name, or the help could not, is a build
// that fails rather than a blank the player meets.
static_assert(std::ranges::all_of(rows, [](const Setting &row) {
    return row.menu == Setting::NotInMenu
           || (row.type == Setting::Flag && row.objectName && row.text && row.helpName);
}));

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

// One line as the file has it, its end with it. Bytes that are not UTF-8
// stand only in a line the game gives back as it came or in a value it does
// not understand.
IniLine parseLine(QByteArrayView line)
{
    IniLine out;
    const QString whole = QString::fromUtf8(line);
    const QStringView text = QStringView(whole).trimmed();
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

// The file's lines, each with its end as it came: a save gives back the
// ones the game does not know byte for byte.
QList<QByteArrayView> lines(QByteArrayView bytes)
{
    QList<QByteArrayView> out;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const qsizetype size = end < 0 ? bytes.size() : end + 1;
        out << bytes.first(size);
        bytes = bytes.sliced(size);
    }
    return out;
}

// Keys before any section header belong to [General], as in QSettings.
QHash<QString, QString> generalValues(const QList<QByteArrayView> &lines, bool *bad)
{
    QHash<QString, QString> values;
    QString section = general;
    for (const QByteArrayView line : lines) {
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

// A value of the row's type and range; anything else keeps the default.
bool readValue(const Setting &row, const QString &value, Settings &out)
{
    switch (row.type) {
    case Setting::Flag: {
        const QString t = value.trimmed().toLower();
        if (t == u"true" || t == u"1")
            out.*row.flag = true;
        else if (t == u"false" || t == u"0")
            out.*row.flag = false;
        else
            return false;
        return true;
    }
    case Setting::Number: {
        bool ok = false;
        const int n = value.trimmed().toInt(&ok);
        if (!ok || n < row.lowest || n > row.highest)
            return false;
        out.*row.number = n;
        return true;
    }
    case Setting::Word:
        if (!value.isEmpty() && !row.takes(value))
            return false;
        out.*row.word = value;
        return true;
    }
    return false;
}

// The line the file keeps for the row; none for a number not yet chosen.
std::optional<QString> written(const Setting &row, const Settings &settings)
{
    QString value;
    switch (row.type) {
    case Setting::Flag:
        value = settings.*row.flag ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case Setting::Number:
        if (settings.*row.number < row.lowest || settings.*row.number > row.highest)
            return std::nullopt;
        value = QString::number(settings.*row.number);
        break;
    case Setting::Word:
        value = settings.*row.word;
        break;
    }
    return QLatin1StringView(row.key) + u'=' + value;
}

} // namespace

std::span<const Setting> settingRows()
{
    return rows;
}

Settings Settings::load()
{
    const QString file = path();
    const DiskRead read = readDiskFile(file, largestFile);
    Settings out;
    bool bad = read.status != DiskRead::Ok && read.status != DiskRead::Missing;
    if (read.ok()) {
        const QHash<QString, QString> values = generalValues(lines(read.bytes), &bad);
        // One bad value is told once, with the others.
        for (const Setting &row : rows) {
            const auto value = values.constFind(QLatin1StringView(row.key));
            if (value != values.cend() && !readValue(row, *value, out))
                bad = true;
        }
    }
    // As with the memo: a file not read whole is left as it is, and the
    // player learns that their choices last for this run only.
    QString notRead;
    switch (read.status) {
    case DiskRead::Ok:
    case DiskRead::Missing:
        break;
    case DiskRead::NotAFile:
        notRead = QStringLiteral("it is not a regular file");
        break;
    case DiskRead::Unreadable:
        notRead = QStringLiteral("it cannot be read");
        break;
    case DiskRead::TooLarge:
        notRead = QStringLiteral("it is larger than %1 KB").arg(largestFile / 1024);
        break;
    }
    if (!notRead.isEmpty()) {
        std::fprintf(stderr,
                     "kolvane: %s: not read, as %s; the defaults are used and the file is left as it is, so "
                     "choices made now last for this run\n",
                     qPrintable(QDir::toNativeSeparators(file)), qPrintable(notRead));
    } else if (bad) {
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
    // Nor is a file the game cannot read whole: what it did not read would
    // be lost.
    const DiskRead old = readDiskFile(file, largestFile);
    if (old.status != DiskRead::Ok && old.status != DiskRead::Missing)
        return;
    const QList<QByteArrayView> oldLines = lines(old.bytes);
    // Its own lines end as the file's first one does.
    const QByteArray end = !oldLines.isEmpty() && oldLines.first().endsWith("\r\n") ? "\r\n" : "\n";

    QStringList keys;
    QByteArray whole = "[General]" + end;
    for (const Setting &row : rows) {
        keys << QLatin1StringView(row.key);
        if (const std::optional<QString> line = written(row, *this))
            whole += line->toUtf8() + end;
    }

    // What else the file holds stays, byte for byte: other keys, other
    // sections, comments. Lines that make no sense go.
    QByteArray elsewhere;
    QString section = general;
    for (const QByteArrayView line : oldLines) {
        const IniLine parsed = parseLine(line);
        if (parsed.kind == IniLine::Bad)
            continue;
        if (parsed.kind == IniLine::Section)
            section = parsed.name;
        const bool ours = section == general
                          && (parsed.kind == IniLine::Section
                              || (parsed.kind == IniLine::Value && keys.contains(parsed.name)));
        if (ours)
            continue;
        QByteArray &to = section == general ? whole : elsewhere;
        to += line;
        if (!line.endsWith('\n'))
            to += end;
    }
    whole += elsewhere;
    // A file the game would not read back is not written either.
    if (whole.size() > largestFile) {
        std::fprintf(stderr, "kolvane: %s: left as it is, as the choice would take it past %lld KB\n",
                     qPrintable(QDir::toNativeSeparators(file)), largestFile / 1024);
        return;
    }

    QDir().mkpath(info.path());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(whole);
    out.commit();
}

QString Settings::fileName()
{
    return path();
}
