#include "platform/controls/tab_strip.h"

#include "platform/controls/control_util.h"
#include "platform/controls/focus_validation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>

namespace ctl {

TabStrip::TabStrip(const QString& name, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), panel_(new QFrame(this))
{
    setControlName(this, name);
    bar_->setObjectName(name + QStringLiteral("_tabs"));
    bar_->setAccessibleName(name);
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    // A click on the strip takes the focus (so the field left first validates).
    bar_->setFocusPolicy(Qt::StrongFocus);
    panel_->setFrameShape(QFrame::StyledPanel);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        if (!quiet_ && onClick)
            onClick();
    });
    layoutParts();
}

int TabStrip::addTab(const QString& caption)
{
    ++quiet_;
    const int i = bar_->addTab(caption);
    --quiet_;
    layoutParts();
    return i + 1;
}

void TabStrip::insertTab(int index, const QString& caption)
{
    ++quiet_;
    bar_->insertTab(index - 1, caption);
    --quiet_;
    layoutParts();
}

void TabStrip::removeTab(int index)
{
    if (index < 1 || index > bar_->count())
        return;
    ++quiet_;
    bar_->removeTab(index - 1);
    --quiet_;
}

void TabStrip::clearTabs()
{
    ++quiet_;
    while (bar_->count() > 0)
        bar_->removeTab(bar_->count() - 1);
    --quiet_;
}

int TabStrip::tabCount() const { return bar_->count(); }

QString TabStrip::caption(int index) const { return bar_->tabText(index - 1); }

void TabStrip::setCaption(int index, const QString& caption)
{
    bar_->setTabText(index - 1, caption);
    bar_->setTabToolTip(index - 1, QString());
    layoutParts();
}

int TabStrip::selectedIndex() const { return bar_->currentIndex() + 1; }

void TabStrip::setSelectedIndex(int index)
{
    if (index < 1 || index > bar_->count())
        return;
    bar_->setCurrentIndex(index - 1);
}

QRect TabStrip::clientRectPixels() const
{
    const QRect inner = panel_->geometry().adjusted(2, 2, -2, -2);
    return inner.translated(pos());
}

int TabStrip::clientLeft() const { return twipsFromPixels(clientRectPixels().x()); }
int TabStrip::clientTop() const { return twipsFromPixels(clientRectPixels().y()); }
int TabStrip::clientWidth() const { return twipsFromPixels(std::max(0, clientRectPixels().width())); }
int TabStrip::clientHeight() const { return twipsFromPixels(std::max(0, clientRectPixels().height())); }

void TabStrip::placeOnClientArea(QWidget* page) const
{
    page->setGeometry(clientRectPixels());
    page->raise();
}

void TabStrip::layoutParts()
{
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    panel_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

bool TabStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != bar_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (focusguard::takeRefused(bar_))
            return true;
        const int target = bar_->tabAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && target >= 0 && target != bar_->currentIndex()
            && onBeforeClick) {
            int cancel = 0;
            onBeforeClick(cancel);
            if (cancel != 0)
                return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        if (onKeyDown) {
            auto* ke = static_cast<QKeyEvent*>(event);
            int code = vbKeyCode(ke);
            onKeyDown(code, vbShiftState(ke->modifiers()));
            if (code == 0)
                return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ctl
