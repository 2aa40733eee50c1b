/*
 * Drives the real main window for tests. The constructor builds a GameAssembly from loaded
 * settings and the shared language, records each exit status instead of quitting, and limits the
 * box answerer to this game's windows. It then shows the window and waits until it is exposed. The
 * helpers find children by object name and send them mouse and key events through QTest.
 */
#include "gamewindow.h"

#include "base/twips.h"
#include "windows/views/itemswindow.h"
#include "windows/desktop/language.h"
#include "windows/picture/picturearea.h"
#include "windows/picture/spot.h"
#include "windows/views/memowindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

GameWindow::GameWindow(Boxes boxes)
    : m_boxes(boxes == Boxes::Answered ? new BoxAnswerer : nullptr)
{
    m_assembly = new GameAssembly(Settings::load(), language(), [this](int status) { m_exits << status; });
    if (m_boxes)
        m_boxes->answerOnlyOver(&window());
    window().show();
    m_exposed = QTest::qWaitForWindowExposed(&window());
}

Language &GameWindow::language()
{
    // Built on the first call and then shared by every GameWindow for the rest of the run.
    static Language language;
    return language;
}

GameWindow::~GameWindow()
{
    // Deleting the answerer stops its timer, so it no longer looks for boxes while the game's
    // windows are destroyed.
    delete m_boxes;
    delete m_assembly;
}

QPushButton *GameWindow::button(const char *name) const
{
    return button(&window(), name);
}

QPushButton *GameWindow::button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

QWidget *GameWindow::picm() const
{
    return window().findChild<QWidget *>(QStringLiteral("picm"));
}

QString GameWindow::message() const
{
    return window().findChild<QLabel *>(QStringLiteral("labmes"))->text();
}

void GameWindow::press(const char *name)
{
    QTest::mouseClick(button(name), Qt::LeftButton);
}

QPoint GameWindow::spot(int k) const
{
    // Hotspots are numbered from 1 here: spot(1) reads hotspots[0], which is in twips and is
    // converted to pixels before its centre is taken.
    return twips::toPixels(window().game().controls().hotspots[k - 1]).center();
}

QPoint GameWindow::pointOn(const QString &name) const
{
    auto *area = static_cast<PictureArea *>(picm());
    const QRegion shown = area->shownRegion(area->findChild<Spot *>(name));
    const QPoint centre = shown.boundingRect().center();
    // For a region shaped like an L, the centre of its bounding box can fall outside it, so the
    // centre of the region's first rectangle is used instead.
    return shown.contains(centre) || shown.isEmpty() ? centre : shown.begin()->center();
}

QPoint GameWindow::pixel(QPoint twips)
{
    return twips::toPixels(twips);
}

void GameWindow::clickAt(QPoint pixel)
{
    QTest::mouseClick(picm(), Qt::LeftButton, {}, pixel);
}

void GameWindow::doubleClickAt(QPoint pixel)
{
    // This first click supplies the press and release that come before the double click.
    QTest::mouseClick(picm(), Qt::LeftButton, {}, pixel);
    QTest::mouseDClick(picm(), Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(picm(), Qt::LeftButton, {}, pixel);
}

void GameWindow::arm(int slot)
{
    press("motimono");
    QWidget *doguu = window().itemsWindow();
    QVERIFY(doguu->isVisible());
    QTest::mouseClick(doguu->findChild<QLabel *>(QStringLiteral("Image%1").arg(slot)), Qt::LeftButton);
    QTest::mouseClick(button(doguu, "Command2"), Qt::LeftButton);
    // Pressing Use closes the items window and makes `slot` the game's selected item.
    QVERIFY(!doguu->isVisible());
    QCOMPARE(window().game().selitem(), slot);
}

void GameWindow::enter(const QString &text)
{
    auto *inputed = window().findChild<QLineEdit *>(QStringLiteral("inputed"));
    QVERIFY(inputed->isVisible());
    // Everything is selected first so that the typed text replaces what the entry already held.
    inputed->selectAll();
    QTest::keyClicks(inputed, text);
    press("kimeru");
}

QString GameWindow::savedMemo()
{
    press("memo");
    QWidget *pad = window().memoWindow();
    if (!pad->isVisible())
        return QStringLiteral("memo pad not shown");
    QTest::mouseClick(button(pad, "Command1"), Qt::LeftButton);
    // The memo file is read from this window's own play folder.
    QFile file(m_folder.path(QStringLiteral("kolvamemo.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no memo file");
    return QString::fromUtf8(file.readAll());
}
