#include "windows/views/messageline.h"

#include "rules/scenes.h"
#include "windows/desktop/settings.h"
#include "windows/views/announcer.h"
#include "windows/views/history.h"
#include "windows/zoom/zoomedbox.h"
#include "windows/zoom/zoomedwindow.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace {

const QString appTitle = QStringLiteral("kolvane");

// Described in place of a scene while the picture is hidden.
constexpr int lookingBehind = -1;

} // namespace

MessageLine::MessageLine(ZoomedWindow &window, const Widgets &widgets, const Settings &settings, int scene)
    : QObject(&window)
    , m_window(window)
    , m_settings(settings)
    , m_labmes(widgets.line)
    , m_caption(widgets.caption)
    , m_description(widgets.description)
    , m_announcer(widgets.announcer)
    , m_picture(widgets.picture)
    , m_history(new History(window))
    , m_described(scene)
{
    m_labmes->installEventFilter(this);
    m_window.installEventFilter(this);
    // The description's margin and height follow the zoom.
    connect(&m_window, &ZoomedWindow::zoomSet, this, [this] { showDescription(false); });
    retranslate();
    applySettings();
}

void MessageLine::say(const QString &text)
{
    m_startTextShown = false;
    m_labmes->setText(text);
    m_history->add(text);
    // Every new text is read out, also when it is the same words again.
    m_announcer->announce(text);
}

void MessageLine::box(const QString &text)
{
    m_history->add(text);
    ZoomedBox box(QMessageBox::NoIcon, appTitle, text, QMessageBox::Ok, &m_window);
    box.exec();
}

bool MessageLine::confirmQuit()
{
    ZoomedBox box(QMessageBox::Warning, appTitle, tr("本当に終了しますか？"), QMessageBox::Yes | QMessageBox::No,
                  &m_window);
    return box.exec() == QMessageBox::Yes;
}

void MessageLine::showCaption(const QString &text)
{
    m_caption->setText(text);
    m_caption->show();
}

void MessageLine::newCommand()
{
    m_caption->hide();
}

void MessageLine::announce(const QString &text)
{
    m_announcer->announce(text);
}

void MessageLine::describe(int scene, bool pictureShown)
{
    const int seen = pictureShown ? scene : lookingBehind;
    if (seen == m_described)
        return;
    m_described = seen;
    showDescription(true);
}

void MessageLine::applySettings()
{
    m_description->setVisible(m_settings.describeScenes);
}

void MessageLine::showDescription(bool aloud)
{
    const QString text = m_described == lookingBehind ? behindDescription() : sceneDescription(m_described);
    m_picture->setAccessibleDescription(text);
    m_description->setText(text);
    m_description->setMargin(2 * m_window.zoom());
    m_description->resize(m_description->width(), m_description->heightForWidth(m_description->width()));
    if (aloud)
        m_announcer->announce(text);
}

void MessageLine::retranslate()
{
    // The start text stands until the game says something; what the game
    // said last stays as it was said, and the next text comes in the new language.
    if (m_startTextShown) {
        m_labmes->setText(tr("「見回す」を押して初めて下さい。"));
        m_history->setOpening(m_labmes->text());
    }
    showDescription(false);
}

bool MessageLine::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel over the line: up, as a back log is read in the adventure
    // games that have one.
    if (watched == m_labmes && event->type() == QEvent::Wheel) {
        if (static_cast<QWheelEvent *>(event)->angleDelta().y() > 0)
            m_history->open();
        return true;
    }
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The start text is read out once the window is there to be heard, after
    // what the screen reader says of the window itself.
    if (event->type() == QEvent::ActivationChange && m_window.isActiveWindow()
        && !std::exchange(m_openingRead, true)) {
        QTimer::singleShot(0, this, [this] {
            if (m_startTextShown)
                m_announcer->announce(m_labmes->text());
        });
    }
    return QObject::eventFilter(watched, event);
}
