#include "windows/zoom/desktopscale.h"

#include <QGuiApplication>
#include <QList>

#include <cmath>

namespace {

QByteArray whole(const QByteArray &factor)
{
    bool ok = false;
    const double value = factor.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return factor;
    return QByteArray::number(std::max(1.0, std::floor(value)), 'f', 0);
}

void makeWhole(const char *variable)
{
    if (qEnvironmentVariableIsSet(variable))
        qputenv(variable, wholeScaleFactors(qgetenv(variable)));
}

} // namespace

QByteArray wholeScaleFactors(const QByteArray &factors)
{
    QList<QByteArray> out;
    for (const QByteArray &entry : factors.split(';')) {
        const qsizetype equals = entry.lastIndexOf('=');
        out << (equals < 0 ? whole(entry) : entry.left(equals + 1) + whole(entry.mid(equals + 1)));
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
