#include "windows/views/itemswindow.h"

#include "rules/game.h"
#include "windows/desktop/picturefile.h"
#include "windows/zoom/focusframe.h"
#include "windows/views/announcer.h"
#include "windows/views/windowplaces.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QImage itemPicture(int slot)
{
    return readImage(QStringLiteral(":/item%1.bmp").arg(slot), "bmp");
}

} // namespace

ItemsWindow::ItemsWindow(Game &game, QWidget *parent)
    : CompanionWindow(windowPlaces::doguu, parent)
    , m_game(game)
{
    setObjectName(QStringLiteral("doguu"));

    // Created bottom first, so the stacking comes out as laid down.
    m_announcer = new Announcer(this);
    m_labmono = new QLabel(this);
    m_labmono->setObjectName(QStringLiteral("labmono"));
    placeAt(m_labmono, 120, 3120, 5415, 1455);
    m_labmono->setFrameStyle(QFrame::Box | QFrame::Plain);
    setGothic(m_labmono, 12);
    m_labmono->setWordWrap(true);
    m_labmono->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int slot = 1; slot <= itemCount; ++slot) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(slot));
        const int column = (slot - 1) / 3;
        const int row = (slot - 1) % 3;
        placeAt(image, 120 + column * 1200, 120 + row * 960, 810, 810);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        showPixels(image, itemPicture(slot));
        image->hide();
        image->setFocusPolicy(Qt::StrongFocus);
        image->installEventFilter(this);
        m_slots[slot - 1] = image;
    }

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Label1"));
    placeAt(m_caption, 4200, 1080, 1095, 255);
    setGothic(m_caption, 12);

    m_examine = new QPushButton(this);
    m_examine->setObjectName(QStringLiteral("Command1"));
    placeAt(m_examine, 3960, 1440, 1455, 375);
    m_use = new QPushButton(this);
    m_use->setObjectName(QStringLiteral("Command2"));
    placeAt(m_use, 3960, 1920, 1455, 375);
    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("Command3"));
    placeAt(m_back, 3960, 2520, 1455, 375);

    m_picmono = new QLabel(this);
    m_picmono->setObjectName(QStringLiteral("picmono"));
    placeAt(m_picmono, 4200, 120, 975, 855);
    m_picmono->setAutoFillBackground(true);
    QPalette navy = m_picmono->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    m_picmono->setPalette(navy);
    m_picmono->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picmono->setFocusPolicy(Qt::TabFocus);

    for (QPushButton *b : {m_examine, m_use, m_back})
        b->setAutoDefault(false);
    for (int slot = 1; slot < itemCount; ++slot)
        setTabOrder(m_slots[slot - 1], m_slots[slot]);
    setTabOrder(m_slots[itemCount - 1], m_examine);
    setTabOrder(m_examine, m_use);
    setTabOrder(m_use, m_back);
    setTabOrder(m_back, m_picmono);

    connect(m_examine, &QPushButton::clicked, this, &ItemsWindow::examine);
    connect(m_use, &QPushButton::clicked, this, &ItemsWindow::use);
    connect(m_back, &QPushButton::clicked, this, &ItemsWindow::back);
    connect(&m_game, &Game::changed, this, &ItemsWindow::refresh);
    // Named, not dispatched: the window is not whole until its constructor returns.
    ItemsWindow::retranslate();
}

void ItemsWindow::retranslate()
{
    setWindowTitle(tr("持ち物"));
    m_caption->setText(tr("上の物を"));
    m_examine->setText(tr("調べる"));
    m_use->setText(tr("使う"));
    m_back->setText(tr("戻る"));
    for (int slot = 1; slot <= itemCount; ++slot)
        m_slots[slot - 1]->setAccessibleName(itemReadName(slot));
    refresh();
}

void ItemsWindow::aboutToShow()
{
    // Hidden, the window did not follow the game; refresh() needs it shown.
    show();
    refresh();
}

void ItemsWindow::focusFirst()
{
    // The slots were hidden when Qt chose the first focus; now the first one
    // shown takes it, so the keyboard starts where the mouse would.
    const auto first = std::find_if(m_slots.begin(), m_slots.end(), [](QLabel *slot) { return slot->isVisible(); });
    if (first != m_slots.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

// The window draws every frame at its width for the zoom; the slot with the
// focus keeps its thicker one.
void ItemsWindow::zoomChanged()
{
    for (QLabel *slot : m_slots) {
        if (slot->hasFocus())
            slot->setLineWidth(marks::focusFrameWidth(zoom()));
    }
}

void ItemsWindow::refresh()
{
    // Hidden, it shows nothing; the next showing brings it up to date.
    if (isHidden())
        return;
    const Inventory &inventory = m_game.inventory();
    for (int slot = 1; slot <= itemCount; ++slot)
        m_slots[slot - 1]->setVisible(inventory.owns(slot));
    showPixels(m_picmono, inventory.pictureSlot() ? itemPicture(inventory.pictureSlot()) : QImage());
    m_labmono->setText(inventory.label());
}

// Arrows walk the shown slots in the order Tab takes them, round and round.
void ItemsWindow::moveFocus(int from, int by)
{
    for (int step = 1; step <= itemCount; ++step) {
        const int slot = ((from - 1 + by * step) % itemCount + itemCount) % itemCount + 1;
        if (m_slots[slot - 1]->isVisible()) {
            m_slots[slot - 1]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool ItemsWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto at = std::find(m_slots.begin(), m_slots.end(), watched);
    if (at != m_slots.end()) {
        const int slot = int(at - m_slots.begin()) + 1;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A thick frame is the slot's focus mark.
            (*at)->setLineWidth(event->type() == QEvent::FocusIn ? marks::focusFrameWidth(zoom()) : zoom());
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                if (!key->isAutoRepeat())
                    choose(slot);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                moveFocus(slot, +1);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
                moveFocus(slot, -1);
                return true;
            default:
                break;
            }
            break;
        }
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (at != m_slots.end() && mouse->button() == Qt::LeftButton
            && (*at)->rect().contains(mouse->position().toPoint())) {
            choose(int(at - m_slots.begin()) + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// What the label under the slots now says is read out: the name of the
// thing chosen, then what 調べる finds.
void ItemsWindow::choose(int slot)
{
    m_game.selectItem(slot);
    m_announcer->announce(m_game.inventory().label());
}

void ItemsWindow::examine()
{
    m_game.examineItem();
    m_announcer->announce(m_game.inventory().label());
}

void ItemsWindow::use()
{
    hide();
    m_game.useItem();
    emit used();
}

void ItemsWindow::back()
{
    hide();
    m_game.backFromItems();
}

