#include "windows/zoom/desktopscale.h"

#include <QGuiApplication>
#include <QList>

#include <cmath>
#include <cstdio>

namespace {

// Desktops go up to 400 % or so today. Sixteen leaves room for any screen to
// come, and keeps out the factors that make the game's window larger than
// any display could ever show.
constexpr double largestScale = 16;

std::optional<QByteArray> whole(const QByteArray &factor)
{
    if (factor.isEmpty())
        return factor;
    bool ok = false;
    const double value = factor.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || value > largestScale)
        return std::nullopt;
    return QByteArray::number(std::max(1.0, std::floor(value)), 'f', 0);
}

// The value as the player set it, kept to one short line.
QByteArray shown(const QByteArray &value)
{
    QByteArray line = value.left(40);
    for (char &c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return value.size() > line.size() ? line + "..." : line;
}

void makeWhole(const char *variable)
{
    if (!qEnvironmentVariableIsSet(variable))
        return;
    const QByteArray factors = qgetenv(variable);
    if (const std::optional<QByteArray> made = wholeScaleFactors(factors)) {
        qputenv(variable, *made);
        return;
    }
    // All of it: a list that gives its factors in the screens' order would
    // put the rest on the wrong screens with one left out.
    qunsetenv(variable);
    std::fprintf(stderr,
                 "kolvane: %s takes numbers above 0 and up to %g, not \"%s\"; "
                 "the game goes by the desktop's own scale\n",
                 variable, largestScale, shown(factors).constData());
}

} // namespace

std::optional<QByteArray> wholeScaleFactors(const QByteArray &factors)
{
    QList<QByteArray> out;
    for (const QByteArray &entry : factors.split(';')) {
        const qsizetype equals = entry.lastIndexOf('=');
        const std::optional<QByteArray> factor = whole(equals < 0 ? entry : entry.mid(equals + 1));
        if (!factor)
            return std::nullopt;
        out << (equals < 0 ? *factor : entry.left(equals + 1) + *factor);
    }
    return out.join(';');
}

void keepDesktopScaleWhole()
{
    // The desktop's own scale (Xft.dpi, a screen's density). A session that
    // sets QT_SCALE_FACTOR_ROUNDING_POLICY for every program would overrule
    // the call, so the game's choice goes in its place.
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    // Factors set by hand, or by the desktop for its programs, are not
    // rounded by Qt at all.
    makeWhole("QT_SCALE_FACTOR");
    makeWhole("QT_SCREEN_SCALE_FACTORS");
}
