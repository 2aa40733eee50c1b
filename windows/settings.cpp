/*
 * Loads and saves the player's settings in a per-user INI file. load() starts from a default
 * Settings and lets Reader replace each field only with a stored value of the right kind and
 * range. It then prints one line to stderr if any value, or the file itself, could not be used.
 * save() writes the fields back under the same keys.
 */
#include "windows/settings.h"

#include "windows/placement.h"

#include <QSettings>

#include <cstdio>

namespace {

// Every caller gets the same file, so load(), save() and fileName() agree on where the settings
// live.
QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kolvane"),
                     QStringLiteral("kolvane"));
}

// Reads one value of the expected type; anything else keeps the default and
// is remembered, so the player hears of a bad file once, not once per key.
class Reader
{
public:
    // Keeps a reference: the QSettings must outlive the Reader.
    explicit Reader(const QSettings &s) : m_s(s) {}

    void read(const char *key, bool &out)
    {
        const QVariant v = m_s.value(QLatin1String(key));
        // A missing key keeps the default and is not counted as bad.
        if (!v.isValid())
            return;
        // Case and surrounding spaces are ignored: " True " and "1" both read as true, while "yes"
        // is bad.
        const QString t = v.toString().trimmed().toLower();
        if (t == u"true" || t == u"1")
            out = true;
        else if (t == u"false" || t == u"0")
            out = false;
        else
            m_bad = true;
    }

    void read(const char *key, int &out, int lowest, int highest)
    {
        const QVariant v = m_s.value(QLatin1String(key));
        if (!v.isValid())
            return;
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        // Out of range is bad, not clamped: a zoom of 12 keeps the default rather than becoming
        // the largest.
        if (ok && n >= lowest && n <= highest)
            out = n;
        else
            m_bad = true;
    }

    void read(const char *key, QString &out, std::initializer_list<const char16_t *> allowed)
    {
        const QVariant v = m_s.value(QLatin1String(key));
        if (!v.isValid())
            return;
        // Compared exactly, case and spaces included.
        const QString t = v.toString();
        for (const char16_t *a : allowed) {
            if (t == QStringView(a)) {
                out = t;
                return;
            }
        }
        m_bad = true;
    }

    // Also bad when QSettings itself could not read or parse the file.
    bool bad() const { return m_bad || m_s.status() != QSettings::NoError; }

private:
    const QSettings &m_s;
    bool m_bad = false;
};

} // namespace

Settings Settings::load()
{
    const QSettings s = store();
    Settings out;
    Reader r(s);
    r.read("zoom", out.zoom, 1, zoom::largest);
    r.read("fullscreen", out.fullscreen);
    r.read("captions", out.captions);
    r.read("revealHotspots", out.revealHotspots);
    r.read("pointingCursor", out.pointingCursor);
    r.read("language", out.language, {u"ja", u"en", u""});
    r.read("volume", out.volume, 0, 100);
    r.read("muted", out.muted);
    if (r.bad()) {
        std::fprintf(stderr, "kolvane: %s: some settings were not understood; their defaults are used\n",
                     qPrintable(s.fileName()));
    }
    return out;
}

void Settings::save() const
{
    QSettings s = store();
    if (zoom > 0)
        s.setValue(QStringLiteral("zoom"), zoom);
    s.setValue(QStringLiteral("fullscreen"), fullscreen);
    s.setValue(QStringLiteral("captions"), captions);
    s.setValue(QStringLiteral("revealHotspots"), revealHotspots);
    s.setValue(QStringLiteral("pointingCursor"), pointingCursor);
    s.setValue(QStringLiteral("language"), language);
    s.setValue(QStringLiteral("volume"), volume);
    s.setValue(QStringLiteral("muted"), muted);
}

QString Settings::fileName()
{
    return store().fileName();
}
