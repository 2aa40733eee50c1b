#include "rules/actions.h"
#include "rules/hints.h"
#include "sound/sounds.h"
#include "windows/desktop/languages.h"
#include "windows/views/help.h"
#include "windows/views/history.h"
#include "windows/views/itemswindow.h"
#include "windows/views/mainwindow.h"
#include "windows/views/settingsmenu.h"
#include "windows/views/memowindow.h"
#include "catalogue.h"
#include "gamewindow.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextLayout>

#include <array>

// What a label or button offers a text at one zoom.
struct Room
{
    QFont font;
    QRect visible;          // what is seen of the widget's inside
    QRect layout;           // where the text is laid out
    Qt::Alignment alignment;
    bool wraps = false;
    int clearAbove = INT_MAX; // lines end above this: the prompt, less the style's spacing
    int zoom = 1;
};

// No text the game shows is cut or covered, in either language, at any zoom.
// A walk through the whole game on the real windows finds where each text of
// the catalogue is shown; each is then laid out there, in Japanese and in
// English, in the game's own font and the windows' own geometry at every zoom.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTextFitsWhereTheGameShowsIt_data();
    void everyTextFitsWhereTheGameShowsIt();
    void everyTextTheWalkMeetsComesFromTheCatalogue();

private:
    enum class Where {
        Room,         // a label or button, laid out in `room`
        Box,          // a message box
        NoticeReason, // the reason inside the memo pad's notice box
        PictureReason, // the reason inside the box for a picture that cannot be shown
        Menu,         // the settings menu
        Memo,         // a paragraph of the memo pad, which scrolls
        Caption,      // a window's or box's title, drawn by the window frame
        Heard,        // read out by screen readers, never drawn
        Terminal,     // written by --help, never drawn
        Scrolls,      // a paragraph of the help, which wraps and scrolls
    };
    struct Place
    {
        Where where;
        QString room;
        QStringList args;
        bool operator==(const Place &o) const = default;
    };
    struct Message
    {
        QString context;
        QString source;
        QHash<QString, QString> translations; // by language
    };
    void readCatalogue();
    void walk();
    void noteLine();
    void goTo(int scene);
    void sweep(int scene, std::initializer_list<int> spots);
    void findWidgets();
    void measureRooms();
    void place(const QString &shown, const Place &where);
    QList<Place> placesOf(const QString &source) const;
    bool fromCatalogue(const QString &shown) const;
    QString translated(const QString &source, const QString &language) const;
    QString fitsInBox(const QString &text);
    QString fitsInMenu(const QString &text);

    QList<Message> m_catalogue;
    QHash<QString, QList<Place>> m_places; // by the text as shown in Japanese
    std::array<QHash<QString, Room>, 10> m_rooms; // by zoom, 1 to 9
    GameWindow *m_play = nullptr;
    QString m_boxProblem;
};

namespace {

const QString notice = QStringLiteral("メモファイル「%1」を読み込めませんでした（%2）。\n"
                                      "これまでのメモは表示されません。ファイルはそのまま残し、今回のメモは保存しません。");

const QString picturesBox = QStringLiteral("画像ファイル「%1」を読み込めませんでした。\n(%2)");

QList<QWidget *> gameWindows(MainWindow &window)
{
    return {&window, window.itemsWindow(), window.memoWindow()};
}

// Opened, and so shown at the game's zoom of the moment, and put away.
QList<QWidget *> readingWindows(GameAssembly &game)
{
    game.help().open();
    game.history().open();
    QList<QWidget *> windows{game.help().window(), game.history().window()};
    for (QWidget *w : windows)
        w->hide();
    return windows;
}

QLabel *label(QWidget *window, const QString &name)
{
    return window->findChild<QLabel *>(name);
}

QString roomName(const QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('/') + w->objectName();
}

const QString line = QStringLiteral("sform/labmes");
const QString lineBesidePrompt = QStringLiteral("sform/labmes beside the prompt");

// Where a label lays its text out: its contents, less the indent that QLabel
// gives a framed label on the sides it is aligned to.
QRect layoutArea(const QLabel *l)
{
    const int m = l->margin();
    QRect area = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    if (indent > 0) {
        if (l->alignment() & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (l->alignment() & Qt::AlignTop)
            area.setTop(area.top() + indent);
    }
    return area;
}

struct LaidOut
{
    QRectF lines; // the lines' own boxes
    QRectF ink;   // what the glyphs cover
    int count = 0;
};

// The text as Qt lays it out in the room: line by line, as QLabel and
// QPushButton draw it, with the ink of every glyph.
LaidOut layOut(const QString &text, const Room &room)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, room.font);
    QTextOption option;
    option.setWrapMode(room.wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(room.wraps ? room.layout.width() : 1e6);
        l.setPosition(QPointF(0, height));
        height += l.height();
    }
    layout.endLayout();

    qreal top = room.layout.top();
    if (room.alignment & Qt::AlignVCenter)
        top += (room.layout.height() - height) / 2;
    else if (room.alignment & Qt::AlignBottom)
        top += room.layout.height() - height;
    LaidOut out;
    out.count = layout.lineCount();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        qreal left = room.layout.left();
        if (room.alignment & Qt::AlignHCenter)
            left += (room.layout.width() - l.naturalTextWidth()) / 2;
        else if (room.alignment & Qt::AlignRight)
            left += room.layout.width() - l.naturalTextWidth();
        const QPointF at(left, top);
        out.lines |= QRectF(l.x(), l.y(), l.naturalTextWidth(), l.height()).translated(at);
        for (const QGlyphRun &run : l.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const QRectF ink = font.boundingRect(glyphs[g]);
                if (!ink.isEmpty())
                    out.ink |= ink.translated(positions[g] + at);
            }
        }
    }
    return out;
}

QString rect(const QRectF &r)
{
    return QStringLiteral("%1..%2 x %3..%4").arg(r.left(), 0, 'f', 1).arg(r.right(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1).arg(r.bottom(), 0, 'f', 1);
}

// Empty when the text is seen whole in the room; otherwise what is wrong.
QString fits(const QString &text, const Room &room)
{
    const LaidOut laid = layOut(text, room);
    const int flags = int(room.alignment) | (room.wraps ? Qt::TextWordWrap : 0);
    const int qtHeight = QFontMetrics(room.font).boundingRect(room.layout, flags, text).height();
    if (qAbs(laid.lines.height() - qtHeight) > 1)
        return QStringLiteral("laid out %1 high here, but %2 high by Qt").arg(laid.lines.height()).arg(qtHeight);
    // A glyph's box is up to a pixel larger than what it inks.
    if (!QRectF(room.visible).adjusted(-room.zoom, -room.zoom, room.zoom, room.zoom).contains(laid.ink))
        return QStringLiteral("%1 line(s) inking %2, cut by the widget's %3").arg(laid.count).arg(rect(laid.ink), rect(room.visible));
    if (laid.lines.bottom() > room.clearAbove)
        return QStringLiteral("%1 line(s) down to %2, into the prompt below %3")
            .arg(laid.count).arg(laid.lines.bottom()).arg(room.clearAbove);
    return {};
}

QKeySequence zoomKey(int n)
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + n)));
}

QList<QAction *> allActions(const QMenu *menu)
{
    QList<QAction *> all;
    for (QAction *a : menu->actions()) {
        all << a;
        if (a->menu())
            all << allActions(a->menu());
    }
    return all;
}

QString filled(QString text, const QStringList &args)
{
    for (const QString &arg : args)
        text = text.arg(arg);
    return text;
}

} // namespace

void TextFitTest::initTestCase()
{
    readCatalogue();
    m_play = new GameWindow;
    QVERIFY(m_play->exposed());
    const QFontInfo font(label(&m_play->window(), QStringLiteral("labmes"))->font());
    QVERIFY2(font.family() == u"IPAPGothic",
             qPrintable(QStringLiteral("the game's font IPA P Gothic (fonts-ipafont-gothic) is missing: %1 came instead")
                            .arg(font.family())));
    walk();
    findWidgets();
    measureRooms();

    // Shown only when something is broken, so no walk meets them; each filled
    // as the game fills it.
    place(notice, {Where::Box, {}, {QStringLiteral("kolvamemo.txt"), QStringLiteral("ふつうのファイルではありません")}});
    for (const char *reason : {"ふつうのファイルではありません", "読み取りできません", "%1 MB を超えています"})
        place(QString::fromUtf8(reason), {Where::NoticeReason, {}, {QStringLiteral("16")}});
    place(picturesBox, {Where::Box, {}, {QStringLiteral("pic15.rle"), QStringLiteral("ファイルがありません")}});
    const QStringList sizes{QStringLiteral("8192"), QStringLiteral("8192"), QStringLiteral("321"), QStringLiteral("241")};
    for (const Message &m : std::as_const(m_catalogue)) {
        if (m.context == u"PictureFile" || m.context == u"DiskFile")
            place(m.source, {Where::PictureReason, {}, m.source.contains(u'%') ? sizes : QStringList()});
    }
    place(QStringLiteral("ファイルの書き込みに失敗しました"), {Where::Box, {}, {}});
    place(QStringLiteral("日記帳"), {Where::Caption, {}, {}});
    place(QStringLiteral("コルバネはすでに起動しています。\n先に起動したウィンドウで続けて下さい。"), {Where::Box, {}, {}});
    const QString lockFile = QStringLiteral("/home/player/.local/share/kolvane/kolvane.lock");
    place(QStringLiteral("このフォルダのコルバネは、別のコンピュータ「%1」で起動しているようです。\n"
                         "そちらで起動していなければ、ファイル「%2」を削除してから起動し直して下さい。"),
          {Where::Box, {}, {QStringLiteral("study-desktop"), lockFile}});
    place(QStringLiteral("このフォルダのコルバネは、別のユーザ「%1」が起動しているようです。\n"
                         "起動していなければ、そのユーザにファイル「%2」を削除してもらってから起動し直して下さい。"),
          {Where::Box, {}, {QStringLiteral("player2"), lockFile}});
    place(QStringLiteral("「%1」はコルバネのロックファイルではないため、起動できません。\n"
                         "中を確かめてから削除し、起動し直して下さい。"),
          {Where::Box, {}, {lockFile}});
    place(QStringLiteral("フォルダ「%1」に書き込めません。\nこのまま遊べますが、メモ帳は保存できません。"),
          {Where::Box, {}, {QStringLiteral("/home/player/.local/share/kolvane")}});
    // A hint may be asked anywhere, the number box up or not: each text of
    // the hints in the frame of its grade, the way's in the last grade's.
    const auto hint = [this](int grade, const char *text) {
        const QString frame = QString::fromUtf8(gradeFrames()[grade - 1]);
        for (const QString &room : {line, lineBesidePrompt}) {
            place(QString::fromUtf8(text), {Where::Room, room, {}});
            place(frame, {Where::Room, room, {QString::fromUtf8(text)}});
        }
    };
    for (const GoalRow &row : goalTable()) {
        for (int grade = 1; grade <= gradeCount; ++grade)
            hint(grade, row.text(Grade(grade)));
    }
    for (const char *way : wayTexts())
        hint(gradeCount, way);
    // What only screen readers say: the spots' names, the number box's name
    // and the dial read back after Ｏ．Ｋ．, the two keys' looks. The scenes'
    // descriptions are heard too; on screen, their label grows to hold them.
    for (const Message &m : std::as_const(m_catalogue)) {
        if (m.context == u"Spots" || m.context == u"EntryPrompt" || m.context == u"Scenes")
            place(m.source, {Where::Heard, {}, {}});
        if (m.context == u"main")
            place(m.source, {Where::Terminal, {}, {}});
    }
    for (int slot = 1; slot <= itemCount; ++slot) {
        if (itemInfo(slot).looks)
            place(QString::fromUtf8(itemInfo(slot).looks), {Where::Heard, {}, {}});
    }
    // The buttons' tooltips, which take the room their words need.
    for (const char *tip : {"部屋の次の眺めに向きを変えます（%1）", "持っている物を見ます（%1）", "メモ帳を開きます（%1）",
                            "ゲームを終えます（%1）"})
        place(QString::fromUtf8(tip), {Where::Heard, {}, {QStringLiteral("F2")}});
    // The settings menu's switches, as a screen reader names them.
    for (const char *state : {"%1：オン", "%1：オフ"})
        place(QString::fromUtf8(state), {Where::Heard, {}, {QStringLiteral("字幕を表示")}});
    // The volume's title while muted, and the history as a screen reader
    // names it.
    place(QStringLiteral("音量：消音"), {Where::Menu, {}, {}});
    place(QStringLiteral("これまでのメッセージ（古い順）"), {Where::Heard, {}, {}});
    m_play->boxes().seen = [this](QMessageBox *box) {
        const QRect screen = box->screen()->availableGeometry();
        const QLabel *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!screen.contains(box->frameGeometry()))
            m_boxProblem = QStringLiteral("the box, %1 x %2, does not fit the screen").arg(box->width()).arg(box->height());
        else if (text->heightForWidth(text->width()) > text->height())
            m_boxProblem = QStringLiteral("its text needs %1 pixels and has %2").arg(text->heightForWidth(text->width())).arg(text->height());
        else
            m_boxProblem.clear();
    };
}

void TextFitTest::cleanupTestCase()
{
    delete m_play;
}

void TextFitTest::readCatalogue()
{
    // Every language but the one the game is written in has its catalogue.
    for (std::size_t i = 1; i < languages.size(); ++i) {
        const QString language = QLatin1StringView(languages[i].code);
        QString error;
        const QList<CatalogueEntry> entries =
            ::readCatalogue(QStringLiteral(KOLVANE_CATALOGUES "/kolvane_%1.ts").arg(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const CatalogueEntry &entry : entries) {
            const auto known = std::find_if(m_catalogue.begin(), m_catalogue.end(), [&](const Message &m) {
                return m.context == entry.context && m.source == entry.source;
            });
            Message &message = known != m_catalogue.end() ? *known : m_catalogue.emplace_back(Message{entry.context, entry.source, {}});
            message.translations.insert(language, entry.translation);
        }
    }
    QVERIFY(m_catalogue.size() > 100);
}

QString TextFitTest::translated(const QString &source, const QString &language) const
{
    for (const Message &m : m_catalogue) {
        if (m.source == source)
            return m.translations.value(language, m.source);
    }
    return source;
}

void TextFitTest::place(const QString &shown, const Place &where)
{
    QList<Place> &places = m_places[shown];
    if (!places.contains(where))
        places << where;
}

// The places of a source text; one with %1 is found by what it was filled with.
QList<TextFitTest::Place> TextFitTest::placesOf(const QString &source) const
{
    QList<Place> places = m_places.value(source);
    const QStringList parts = source.split(QRegularExpression(QStringLiteral("%\\d")));
    if (parts.size() == 1)
        return places;
    QStringList escaped;
    for (const QString &part : parts)
        escaped << QRegularExpression::escape(part);
    const QRegularExpression shape(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral("(.+)"))));
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
        const QRegularExpressionMatch match = shape.match(it.key());
        if (it.key() == source || !match.hasMatch())
            continue;
        for (Place p : it.value()) {
            p.args = match.capturedTexts().mid(1);
            if (!places.contains(p))
                places << p;
        }
    }
    return places;
}

void TextFitTest::noteLine()
{
    const bool prompt = m_play->window().findChild<QLineEdit *>(QStringLiteral("inputed"))->isVisible();
    const QString text = m_play->message();
    if (!text.isEmpty())
        place(text, {Where::Room, prompt ? lineBesidePrompt : line, {}});
}

// Into a scene the way a player goes there, from wherever the game stands:
// a view by looking around, any other scene by the first row of the action
// table that enters it from a scene before it.
void TextFitTest::goTo(int scene)
{
    const auto there = [this, scene] { return m_play->scene() == scene && m_play->picm()->isVisible(); };
    if (there())
        return;
    if (scene <= viewCount) {
        for (int i = 0; i <= viewCount && !there(); ++i)
            m_play->lookAround();
    } else {
        const std::span<const Action> rows = actionTable();
        const auto way = std::find_if(rows.begin(), rows.end(),
                                      [scene](const Action &a) { return a.goesTo() == scene && a.scene < scene; });
        QVERIFY2(way != rows.end(), "no row of the action table enters this scene");
        goTo(way->scene);
        if (way->click == Click::Double)
            m_play->doubleClick(int(way->hotspot));
        else
            m_play->click(int(way->hotspot));
        noteLine();
    }
    QCOMPARE(m_play->scene(), scene);
}

// The spots of a scene in turn (a negative one double-clicked), staying in
// the scene as long as it lets, so that the prompt stays up where it opens.
void TextFitTest::sweep(int scene, std::initializer_list<int> spots)
{
    for (const int k : spots) {
        goTo(scene);
        if (k > 0)
            m_play->click(k);
        else
            m_play->doubleClick(-k);
        noteLine();
    }
}

void TextFitTest::walk()
{
    GameWindow &play = *m_play;
    noteLine();
    const auto use = [&](int slot, int spot) {
        play.arm(slot);
        noteLine();
        play.click(spot);
        noteLine();
    };

    // With empty hands: everything once, picking up what lies about.
    sweep(1, {4, 3, 5});
    sweep(2, {1, 2, 4, 5, 3});
    sweep(3, {1, 2, 3, 4, 5, -1});
    sweep(4, {1, 1, 2, 3, 4, 5});
    sweep(3, {5});
    sweep(5, {1, 2, 3, 4, 5});
    sweep(11, {1, 2, 3, 4});
    sweep(6, {1, 2, 3, 5, 4});
    sweep(10, {5, 1, 2, 4, 3, 5});
    sweep(7, {1, 2, 3, 4, 5, -1, -4});
    sweep(8, {1, 2, 3, 4, 5});
    sweep(9, {1, 2, 3, 4, 5, 2, 3});
    sweep(1, {4}); // the pencil in hand, no tape yet
    // Then every thing where it works.
    goTo(5);
    use(1, 2);
    sweep(5, {2});
    for (const int k : {4, 2, 4, 2, 4, 2, 4, 2, 3, 3, 3, 3, 1})
        sweep(11, {k});
    sweep(1, {4});
    goTo(7);
    use(7, 2);
    sweep(7, {2});
    sweep(12, {1, 2, 3, 4, 5});
    // Whatever the table adds besides: every row once, scene by scene, with
    // the drawer open and the safe still shut.
    for (int scene = 1; scene < sceneCount; ++scene) {
        for (const Action &row : actionTable()) {
            if (row.scene != scene || row.goesTo() == finalScene)
                continue;
            goTo(scene);
            if (row.click == Click::Double)
                play.doubleClick(int(row.hotspot));
            else
                play.click(int(row.hotspot));
            noteLine();
        }
    }

    goTo(8);
    use(3, 3);
    use(6, 4);
    sweep(8, {3, 4});
    goTo(10);
    use(2, 4);
    sweep(10, {4, 3, 5, 1, 2, 3, 4});
    use(2, 4);
    sweep(10, {5});
    play.enter(QStringLiteral("111"));
    noteLine();
    play.enter(QStringLiteral("222"));
    noteLine();
    sweep(9, {2});
    use(9, 5);
    sweep(9, {5, 1, 5, 3});
    play.enter(QStringLiteral("68"));
    sweep(9, {2});
    play.enter(QStringLiteral("29"));
    sweep(9, {4});
    QCOMPARE(play.scene(), finalScene);
    play.clickAt(QPoint(5, 5));
    noteLine();
    play.doubleClickAt(QPoint(5, 5));
    noteLine();

    for (const QString &paragraph : play.window().memoPad().text().split(QStringLiteral("\r\n")))
        place(paragraph, {Where::Memo, {}, {}});

    // What each thing is called, and what Examine says of it.
    play.press("motimono");
    QWidget *doguu = play.window().itemsWindow();
    QLabel *labmono = label(doguu, QStringLiteral("labmono"));
    for (int slot = 1; slot <= 9; ++slot) {
        QTest::mouseClick(label(doguu, QStringLiteral("Image%1").arg(slot)), Qt::LeftButton);
        place(labmono->text(), {Where::Room, roomName(labmono), {}});
        QTest::mouseClick(GameWindow::button(doguu, "Command1"), Qt::LeftButton);
        place(labmono->text(), {Where::Room, roomName(labmono), {}});
    }
    QTest::mouseClick(GameWindow::button(doguu, "Command3"), Qt::LeftButton);

    play.boxes().setAnswer(QMessageBox::No);
    play.press("owari");
    play.boxes().setAnswer(QMessageBox::Ok);
    use(6, 1); // last, since the fire ends the game
    QCOMPARE(play.exits(), QList<int>{0});

    for (const QString &text : std::as_const(play.boxes().texts))
        place(text, {Where::Box, {}, {}});
    for (const QString &title : std::as_const(play.boxes().titles))
        place(title, {Where::Caption, {}, {}});
}

// The windows' own texts, where they stand.
void TextFitTest::findWidgets()
{
    MainWindow &window = m_play->window();
    for (QWidget *w : gameWindows(window)) {
        place(w->windowTitle(), {Where::Caption, {}, {}});
        for (const QPushButton *b : w->findChildren<QPushButton *>())
            place(b->text(), {Where::Room, roomName(b), {}});
        for (const QLabel *l : w->findChildren<QLabel *>()) {
            // The message line and the item label are found by the walk; the
            // picture's description grows to hold it.
            if (!l->text().isEmpty() && l->objectName() != u"labmes" && l->objectName() != u"labmono"
                && l->objectName() != u"description")
                place(l->text(), {Where::Room, roomName(l), {}});
        }
    }
    for (const QAction *a : allActions(m_play->assembly().settingsMenu())) {
        if (!a->text().isEmpty())
            place(a->text(), {Where::Menu, {}, {}});
    }
    for (QWidget *w : readingWindows(m_play->assembly())) {
        place(w->windowTitle(), {Where::Caption, {}, {}});
        for (const QPushButton *b : w->findChildren<QPushButton *>())
            place(b->text(), {Where::Room, roomName(b), {}});
    }
    // The help's paragraphs, headings, list items and table cells.
    const auto *help = m_play->assembly().help().window()->findChild<QTextEdit *>(QStringLiteral("helpText"));
    for (QTextBlock b = help->document()->begin(); b.isValid(); b = b.next())
        place(b.text().trimmed(), {Where::Scrolls, {}, {}});
    // And as it reads with a game pad of each kind in hand, each naming its
    // own buttons.
    for (const PadFamily family : {PadFamily::Xbox, PadFamily::Xbox360, PadFamily::PlayStation3,
                                   PadFamily::PlayStation4, PadFamily::PlayStation5, PadFamily::Nintendo}) {
        QTextDocument withPad;
        withPad.setHtml(Help::text(family));
        for (QTextBlock b = withPad.begin(); b.isValid(); b = b.next())
            place(b.text().trimmed(), {Where::Scrolls, {}, {}});
    }
    // And the names of what the settings menu holds, each inside a sentence.
    for (const QString &name : Help::menuNames())
        place(name, {Where::Scrolls, {}, {}});
    // Said only where the licences are installed beside the game.
    place(QStringLiteral("ライセンスの全文：%1"), {Where::Scrolls, {}, {QStringLiteral("/usr/share/doc/kolvane")}});
}

// Every label and button at every zoom, as the player's zoom keys show them.
void TextFitTest::measureRooms()
{
    MainWindow &window = m_play->window();
    const QList<QAction *> actions = m_play->assembly().settingsMenu()->actions();
    const auto zoomTo = [&actions](int n) {
        const auto key = std::find_if(actions.begin(), actions.end(), [n](QAction *a) { return a->shortcut() == zoomKey(n); });
        QVERIFY(key != actions.end());
        (*key)->trigger();
    };
    for (int zoom = 1; zoom <= 9; ++zoom) {
        zoomTo(zoom);
        QHash<QString, Room> &rooms = m_rooms[zoom];
        for (QWidget *w : gameWindows(window) + readingWindows(m_play->assembly())) {
            for (const QLabel *l : w->findChildren<QLabel *>())
                rooms[roomName(l)] = {l->font(), l->contentsRect(), layoutArea(l), l->alignment(), l->wordWrap(), INT_MAX, zoom};
            for (const QPushButton *b : w->findChildren<QPushButton *>()) {
                QStyleOptionButton option;
                option.initFrom(b);
                const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
                rooms[roomName(b)] = {b->font(), contents, contents, Qt::AlignCenter, false, INT_MAX, zoom};
            }
        }
        // The number box and its button stand over the bottom of the message
        // line; its lines keep the style's spacing above them, which is
        // the window's style and at its zoom.
        const QLabel *labmes = label(&window, QStringLiteral("labmes"));
        Room beside = rooms.value(line);
        int spacing = labmes->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
        if (spacing < 0)
            spacing = labmes->style()->layoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, Qt::Vertical);
        QVERIFY(spacing > 0);
        for (const char *name : {"inputed", "kimeru"}) {
            const QWidget *prompt = window.findChild<QWidget *>(QLatin1String(name));
            const int top = labmes->mapFromGlobal(prompt->mapToGlobal(QPoint(0, 0))).y();
            beside.clearAbove = qMin(beside.clearAbove, top - spacing);
        }
        rooms[lineBesidePrompt] = beside;
    }
    zoomTo(1);
}

QString TextFitTest::fitsInBox(const QString &text)
{
    m_boxProblem = QStringLiteral("no box came up");
    m_play->assembly().box(text);
    return m_boxProblem;
}

QString TextFitTest::fitsInMenu(const QString &text)
{
    QMenu *menu = m_play->assembly().settingsMenu();
    QAction *first = menu->actions().constFirst();
    const QString old = first->text();
    first->setText(text);
    const int width = menu->sizeHint().width();
    first->setText(old);
    const int screen = m_play->window().screen()->availableGeometry().width();
    return width <= screen ? QString() : QStringLiteral("the menu is %1 wide on a screen %2 wide").arg(width).arg(screen);
}

void TextFitTest::everyTextFitsWhereTheGameShowsIt_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("language");

    for (qsizetype i = 0; i < m_catalogue.size(); ++i) {
        const Message &m = m_catalogue.at(i);
        const QString name = QStringLiteral("%1 %2 %3").arg(i + 1).arg(m.context, m.source.left(12));
        for (const LanguageRow &language : languages) {
            const QString code = QLatin1StringView(language.code);
            QTest::newRow(qPrintable(code + u' ' + name)) << m.source << code;
        }
    }
}

void TextFitTest::everyTextFitsWhereTheGameShowsIt()
{
    QFETCH(QString, source);
    QFETCH(QString, language);

    const QList<Place> places = placesOf(source);
    QVERIFY2(!places.isEmpty(), "no walk through the game shows this text, and no place is known for it");
    const QString text = translated(source, language);
    QStringList problems;
    for (const Place &p : places) {
        QStringList args;
        for (const QString &arg : p.args)
            args << translated(arg, language);
        const QString shown = filled(text, args);
        switch (p.where) {
        case Where::Room:
            for (int zoom = 1; zoom <= 9; ++zoom) {
                const QString problem = fits(shown, m_rooms[zoom].value(p.room));
                if (!problem.isEmpty()) {
                    problems << QStringLiteral("%1 at %2x: %3").arg(p.room).arg(zoom).arg(problem);
                    // A text filled in is told as it was shown.
                    if (!p.args.isEmpty())
                        problems.last() += QStringLiteral(" (\"%1\")").arg(shown);
                    break;
                }
            }
            break;
        case Where::Box:
        case Where::NoticeReason:
        case Where::PictureReason: {
            // Boxes are measured at 1x: at every other zoom a box is its 1x
            // self multiplied.
            const QString box = p.where == Where::Box ? shown
                : p.where == Where::NoticeReason
                    ? filled(translated(notice, language), {QStringLiteral("kolvamemo.txt"), shown})
                    : filled(translated(picturesBox, language), {QStringLiteral("pic15.rle"), shown});
            const QString problem = fitsInBox(box);
            if (!problem.isEmpty())
                problems << QStringLiteral("box: ") + problem;
            break;
        }
        case Where::Menu: {
            const QString problem = fitsInMenu(shown);
            if (!problem.isEmpty())
                problems << QStringLiteral("menu: ") + problem;
            break;
        }
        case Where::Memo:
        case Where::Caption:
        case Where::Heard:
        case Where::Terminal:
        case Where::Scrolls:
            break;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(text + QStringLiteral("\n   ") + problems.join(QStringLiteral("\n   "))));
}

// A text shown as it is, or filled in where a source has %1, %2.
bool TextFitTest::fromCatalogue(const QString &shown) const
{
    for (const Message &m : m_catalogue) {
        if (m.source == shown)
            return true;
        const QStringList parts = m.source.split(QRegularExpression(QStringLiteral("%\\d")));
        if (parts.size() == 1)
            continue;
        QStringList escaped;
        for (const QString &part : parts)
            escaped << QRegularExpression::escape(part);
        if (QRegularExpression(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral("(.+)")))).match(shown).hasMatch())
            return true;
    }
    return false;
}

// What the walk met on the windows, the boxes and the menu, in Japanese, is
// each a text of the catalogue: a text made up in the code instead would be
// shown in the same words in both languages.
void TextFitTest::everyTextTheWalkMeetsComesFromTheCatalogue()
{
    // The same in every language on purpose: the boxes' caption, and the
    // voice on the tape, which speaks English in the Japanese game too.
    const QStringList everywhere{QStringLiteral("kolvane"), soundCaption(Sound::Voice)};
    // Numbers and signs alone, such as the volume's percentages, need no words.
    const QRegularExpression words(QStringLiteral("\\p{L}"));
    QStringList strays;
    for (auto it = m_places.cbegin(); it != m_places.cend(); ++it) {
        if (everywhere.contains(it.key()) || !it.key().contains(words))
            continue;
        const bool drawn = std::any_of(it.value().cbegin(), it.value().cend(), [](const Place &p) {
            return p.where == Where::Room || p.where == Where::Box || p.where == Where::Menu || p.where == Where::Caption;
        });
        if (drawn && !fromCatalogue(it.key()))
            strays << it.key();
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
