/*
 * Builds the help window's page and its widgets. text assembles the whole page as HTML from
 * translated pieces, each escaped. The keys come from MainWindow's constants, the pad buttons from
 * the given family, the settings menu sentence from menuNames, and the page also carries the file
 * paths and the version. text is static, so the page can be produced without a window. build makes
 * the read-only text and the About Qt button, fill reloads the HTML, and retranslate always names
 * the action but names the widgets only once the window exists.
 */
#include "windows/views/help.h"

#include "windows/desktop/gamepads.h"
#include "windows/views/mainwindow.h"
#include "windows/views/readingwindow.h"
#include "windows/desktop/settings.h"
#include "windows/views/windowplaces.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString keyName(QKeyCombination key)
{
    // NativeText spells the combination the way the platform's own menus do.
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString escaped(const QString &text)
{
    // Every translated piece goes through here before it is placed in markup, so any <, > or & in
    // a translation shows as text.
    return text.toHtmlEscaped();
}

// Where an install keeps the licences: share/doc/kolvane beside
// libexec/kolvane, whatever the prefix. Empty when run from a build.
QString licenceFolder()
{
    // The executable's folder is prefix/libexec/kolvane, so two levels up is the prefix; for
    // example /opt/k/libexec/kolvane leads to /opt/k/share/doc/kolvane.
    const QDir docs(QCoreApplication::applicationDirPath() + QStringLiteral("/../../share/doc/kolvane"));
    // cleanPath drops the ".." parts, so the page shows a plain path.
    return docs.exists() ? QDir::cleanPath(docs.absolutePath()) : QString();
}

} // namespace

Help::Help(ZoomedWindow &mainWindow)
    : Reading(QStringLiteral("help"), windowPlaces::sform, QRect(5760, 5445, 1455, 375), key, mainWindow)
{
    // The call is qualified so that Help's own version runs from the constructor; the widget texts
    // are set only once window() returns a window.
    Help::retranslate();
}

// In the order the settings menu lays them out.
QStringList Help::menuNames()
{
    QStringList names;
    // Rows are taken in settingRows order, and only those whose menu place matches; the fixed
    // entries sit between the two groups.
    const auto rowsAt = [&names](Setting::Menu place) {
        for (const Setting &row : settingRows()) {
            if (row.menu == place)
                names << QCoreApplication::translate("Help", row.helpName);
        }
    };
    rowsAt(Setting::FirstInMenu);
    names << tr("言語") << tr("表示の倍率と全画面");
    rowsAt(Setting::BesideTheOutlines);
    // The disambiguation gives this name its own translation, apart from the key table's entry
    // that has the same source text.
    names << tr("音量と消音") << tr("ヒント") << tr("メッセージの履歴") << tr("このヘルプ", "inside a sentence");
    return names;
}

QString Help::settingsMenuSentence()
{
    QStringList names;
    // A name that holds %1 and comes first has nothing before it to take in, so it is kept as it
    // stands.
    for (const QString &name : menuNames()) {
        // Two check marks of one thing are named as one, the second taking
        // in the first.
        if (name.contains(u"%1") && !names.isEmpty())
            names.last() = name.arg(names.last());
        else
            names << name;
    }
    // With no names, value(0) is empty and the loop does not run. For names A, B and C, step 1
    // uses the first form to give "A、B", and step 2, being the last, uses the second form, where a
    // translation can put its word for "and".
    QString list = names.value(0);
    for (qsizetype i = 1; i < names.size(); ++i) {
        //: The settings menu's things listed so far, and one more.
        list = i + 1 < names.size() ? tr("%1、%2").arg(list, names.at(i))
                                    //: The settings menu's things listed so far, and the last.
                                    : tr("%1、%2", "before the last of a list").arg(list, names.at(i));
    }
    //: The list of what the settings menu holds.
    QString sentence = tr("%1があります。").arg(list);
    // The names are written as they stand inside a sentence; its start is a
    // capital in the languages that have them.
    if (!sentence.isEmpty())
        sentence[0] = sentence.at(0).toUpper();
    return sentence;
}

QString Help::text(std::optional<PadFamily> family)
{
    // The version comes from the KOLVANE_VERSION macro, which the build must define.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(escaped(tr("コルバネ %1").arg(QStringLiteral(KOLVANE_VERSION))),
                            escaped(tr("一つの部屋を静止画で調べて、金庫を開けるアドベンチャーゲームです。")));

    html += QStringLiteral("<h3>%1</h3><ul>").arg(escaped(tr("遊び方")));
    for (const QString &line :
         {tr("「見回す」：部屋の次の眺めに向きを変えます。クローズアップから戻るのもこのボタンです。"),
          tr("「持ち物」：持っている物を見ます。物を選んで「調べる」で調べ、「使う」で次にクリックする所に使い、「戻る」でしまいます。"),
          tr("「メモ帳」：メモ帳を見つけると使えます。「メモ帳を閉じる」で保存します。"),
          tr("「終了」：確かめてからゲームを終えます。メモ帳はその前に保存されます。"),
          tr("絵をクリックして調べます。ダブルクリックが要る所もあります。"),
          tr("困ったときは ? でヒントが出ます。押すたびに詳しくなり、ゲームは何も変わりません。")})
        html += QStringLiteral("<li>%1</li>").arg(escaped(line));
    html += QStringLiteral("</ul>");

    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">").arg(escaped(tr("キー")));
    // The first four keys come from MainWindow's constants, so the page follows them if they
    // change; the others are written out by hand.
    const QList<std::pair<QString, QString>> keys{
        {keyName(MainWindow::lookAroundKey), tr("見回す")},
        {keyName(MainWindow::belongingsKey), tr("持ち物")},
        {keyName(MainWindow::memoKey), tr("メモ帳")},
        {keyName(MainWindow::quitKey), tr("終了")},
        {QStringLiteral("Tab, Shift+Tab"), tr("絵、ボタン、数字の欄の間を移ります")},
        {tr("矢印キー"), tr("絵の中で、クリックできる所から所へ移ります")},
        {QStringLiteral("Enter, Space"), tr("選んだ所やボタンをクリックします")},
        {QStringLiteral("Shift+Enter"), tr("選んだ所をダブルクリックします")},
        {QStringLiteral("H"), tr("押している間、クリックできる所を枠で示します")},
        {keyName(MainWindow::hintKey), tr("ヒント：次にすることを、押すたびに詳しくメッセージ欄に出します")},
        {QStringLiteral("L"), tr("メッセージの履歴（メッセージ欄の上でマウスのホイールを上に回しても開きます）")},
        {QStringLiteral("F1"), tr("このヘルプ")},
        {QStringLiteral("F10"), tr("設定メニュー（背景かボタンの右クリックでも開きます）")},
        {QStringLiteral("F11"), tr("全画面表示。F11 か Esc で元に戻ります")},
        {QStringLiteral("Esc"), tr("持ち物では「戻る」、メモ帳では「メモ帳を閉じる」と同じです")},
        {tr("数字の欄で ↑ ↓"), tr("数を1ずつ変えます。Page Up と Page Down は10ずつです")},
        {tr("数字の欄で Esc"), tr("打った数を取り消して、絵に戻ります")},
        {QStringLiteral("Ctrl+1 … Ctrl+9"), tr("1倍から9倍で表示します")},
        {QStringLiteral("Ctrl++, Ctrl+-"), tr("一段大きく、小さく表示します")},
        {QStringLiteral("Ctrl+0"), tr("画面に収まるいちばん大きな倍率で表示します")},
    };
    // Each row holds a bold key or button name, then what it does; both cells are escaped.
    const auto table = [](const QList<std::pair<QString, QString>> &rows) {
        QString out;
        for (const auto &[name, what] : rows)
            out += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>").arg(escaped(name), escaped(what));
        return out;
    };
    html += table(keys) + QStringLiteral("</table>");

    // The buttons as the pad in hand prints them.
    const PadFamily pad = family.value_or(PadFamily::Xbox);
    const auto button = [pad](PadButton b) { return padButtonName(pad, b); };
    // The sentence depends on whether a family was given, since with none the names shown are the
    // Xbox ones.
    html += QStringLiteral("<h3>%1</h3><p>%2</p><table cellspacing=\"0\" cellpadding=\"2\">")
                .arg(escaped(tr("ゲームパッド")),
                     escaped(family ? tr("ボタンは、つないだパッドの名前で書いています。")
                                    : tr("ゲームパッドをつなぐと、すぐにキーの代わりに使えます。"
                                         "ボタンは Xbox のパッドの名前で書いています。")));
    html += table({
        {tr("十字ボタン、左スティック"), tr("矢印キーと同じです。数字の欄では上下で1ずつ、左右で10ずつ数を変えます")},
        {button(PadButton::South), tr("Enter と同じです。絵の上で続けて二度押すとダブルクリックします")},
        {button(PadButton::East), tr("Esc と同じで、開いた窓やメニューを閉じ、数字の欄から絵に戻ります。絵の上では何もしません")},
        {button(PadButton::RightShoulder), tr("見回す")},
        {button(PadButton::North), tr("持ち物")},
        {button(PadButton::West), tr("メモ帳")},
        {button(PadButton::Trigger), tr("押している間、クリックできる所を枠で示します")},
        {button(PadButton::LeftShoulder), tr("ヒント", "what a pad's button does")},
        {button(PadButton::Start), tr("設定メニュー")},
        {button(PadButton::Back), tr("このヘルプ")},
    });
    html += QStringLiteral("</table><p>%1</p>")
                .arg(escaped(tr("持ち物、メモ帳、設定メニュー、ヘルプは、開いたボタンをもう一度押すと閉じます。"
                                "メモ帳に字を打つのはキーボードです。")));

    html += QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
                .arg(escaped(tr("設定メニュー")),
                     escaped(settingsMenuSentence()),
                     escaped(tr("設定は次のファイルに保存されます：%1")
                                 .arg(QDir::toNativeSeparators(Settings::fileName()))));

    // The memo path is resolved against the current directory at the moment the page is built.
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(escaped(tr("メモ")),
                     escaped(tr("メモ帳の中身は次のファイルに保存されます：%1")
                                 .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(
                                     QStringLiteral("kolvamemo.txt"))))));

    html += QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
                .arg(escaped(tr("バージョンとライセンス")), escaped(tr("バージョン %1").arg(QStringLiteral(KOLVANE_VERSION))),
                     escaped(tr("プログラムは MIT ライセンスです。絵と音は CC0 1.0 によりパブリックドメインに提供されています。")));
    // The paragraph naming the full licence texts is left out when no installed doc folder is
    // found.
    const QString licences = licenceFolder();
    if (!licences.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(escaped(tr("ライセンスの全文：%1").arg(QDir::toNativeSeparators(licences))));
    // qVersion is the version of the Qt library at run time.
    html += QStringLiteral("<p>%1</p>")
                .arg(escaped(tr("Qt %1 を使っています（LGPL 3.0）。「Qt について」で詳しく見られます。")
                                 .arg(QString::fromLatin1(qVersion()))));
    return html;
}

QList<QWidget *> Help::build(ReadingWindow &window)
{
    // Read-only text rather than a browser, which screen readers take
    // for a label and read no further than its name.
    m_text = new QTextEdit(&window);
    m_text->setObjectName(QStringLiteral("helpText"));
    window.placeAt(m_text, 120, 120, 7215, 5205);
    window.setGothic(m_text, 10.5);
    m_text->setReadOnly(true);
    // A caret that the arrows move is what a screen reader reads by,
    // line by line.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The scroll bar is always shown, so the text keeps its width when the page grows longer than
    // the box.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_aboutQt = new QPushButton(&window);
    m_aboutQt->setObjectName(QStringLiteral("aboutQt"));
    // This keeps the button from taking the default role when it gets the focus.
    m_aboutQt->setAutoDefault(false);
    window.placeAt(m_aboutQt, 3960, 5445, 1455, 375);
    // The help window is the dialog's parent and also the connection's context, so the connection
    // ends with the window.
    connect(m_aboutQt, &QPushButton::clicked, &window, [parent = &window] { QMessageBox::aboutQt(parent); });
    return {m_text, m_aboutQt};
}

// The paths and the language are those of now.
void Help::fill()
{
    // Until showPads is called, text gets no family and writes the Xbox names.
    m_text->setHtml(text(m_pads ? m_pads->family() : std::nullopt));
}

void Help::retranslate()
{
    // The action is named even before the window is built, since the menu shows it.
    action()->setText(tr("ヘルプとバージョン情報"));
    // There are no widgets to name before build has run.
    if (!window())
        return;
    window()->setWindowTitle(tr("ヘルプ"));
    m_text->setAccessibleName(tr("ヘルプ"));
    m_aboutQt->setText(tr("Qt について"));
    closeButton()->setText(tr("閉じる"));
}
