/*
 * Wraps QTabBar with 1-based indexes, raising error 35600 for one out of range, and draws a panel
 * frame below the tabs where pages are placed. quiet_ is raised around adding, inserting,
 * removing, clearing and resetSelectedIndex, so only other tab changes, a click or
 * setSelectedIndex, reach onClick. With wrapping on, shownCaptions computes broken captions and
 * padding once per caption set, font and width. tabSizeHint sizes the tabs from that result, and
 * paintEvent draws the frame, the tabs without text, then the captions.
 */
#include "platform/controls/tab_strip.h"

#include "platform/controls/control_util.h"
#include "platform/controls/tab_caption_wrap.h"
#include "platform/controls/focus_validation.h"
#include "platform/vb_error.h"

#include <QKeyEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>

namespace ctl {

namespace {
// Room a squeezed tab keeps beside its caption (pixels, both sides together).
constexpr int kMinTabPadding = 8;
// How far the chosen tab reaches over the panel's top line (pixels).
constexpr int kChosenTabOverlap = 2;
} // namespace

// With 3 tabs, indexes 1 to 3 pass and 0 or 4 throw.
void TabStrip::checkIndex(int index) const
{
    if (index < 1 || index > count())
        throw plat::VbError(35600, QStringLiteral("Index out of bounds"), objectName());
}

TabStrip::TabStrip(const QString& name, QWidget* parent) : QTabBar(parent)
{
    setControlName(this, name);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
    setFocusPolicy(Qt::StrongFocus);
    // QTabBar also emits this while tabs are added or removed. The accessible name always follows,
    // but onClick is skipped while quiet_ is nonzero.
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        followSelectedCaption();
        if (!quiet_)
            onClick();
    });
}

void TabStrip::followSelectedCaption()
{
    // The strip is spoken by the page it shows (its tabs by their captions).
    const int index = currentIndex();
    setAccessibleName(index >= 0 ? stripAccessKey(QTabBar::tabText(index)).trimmed() : QString());
}

// Returns the new tab's 1-based position.
int TabStrip::addTab(const QString& caption)
{
    ++quiet_;
    const int i = QTabBar::addTab(caption);
    followSelectedCaption();
    --quiet_;
    update();
    return i + 1;
}

void TabStrip::insertTab(int index, const QString& caption)
{
    // count() + 1 is accepted, which appends.
    if (index < 1 || index > count() + 1)
        throw plat::VbError(35600, QStringLiteral("Index out of bounds"), objectName());
    ++quiet_;
    QTabBar::insertTab(index - 1, caption);
    --quiet_;
    update();
}

void TabStrip::removeTab(int index)
{
    checkIndex(index);
    ++quiet_;
    QTabBar::removeTab(index - 1);
    --quiet_;
}

void TabStrip::clearTabs()
{
    ++quiet_;
    // Removes from the end, one tab at a time, with onClick held back.
    while (count() > 0)
        QTabBar::removeTab(count() - 1);
    --quiet_;
}

int TabStrip::tabCount() const { return count(); }

QString TabStrip::caption(int index) const
{
    checkIndex(index);
    return tabText(index - 1);
}

void TabStrip::setCaption(int index, const QString& caption)
{
    checkIndex(index);
    setTabText(index - 1, caption);
    if (index - 1 == currentIndex())
        followSelectedCaption();
}

void TabStrip::setWrapsCaptions(bool on)
{
    wraps_ = on;
    // Clearing the cache key forces shownCaptions to compute again.
    shownFor_.clear();
    // The tabs take their sizes again.
    setIconSize(iconSize());
    update();
}

QString TabStrip::shownCaption(int index) const
{
    checkIndex(index);
    return wraps_ ? shownCaptions().at(index - 1) : tabText(index - 1);
}

const QStringList& TabStrip::shownCaptions() const
{
    QStringList captions;
    for (int i = 0; i < count(); ++i)
        captions << tabText(i);
    // Captions, font and width are joined with NUL separators, so a change in any of them computes
    // again.
    const QString key = captions.join(QChar(0)) + QChar(0) + font().toString() + QChar(0) + QString::number(width());
    if (key == shownFor_ && shown_.size() == captions.size())
        return shown_;
    const QFontMetrics fm = fontMetrics();
    const TextWidth measure = [&fm](const QString& text) { return fm.size(Qt::TextShowMnemonic, text).width(); };
    padding_.clear();
    for (int i = 0; i < count(); ++i)
        padding_ << QTabBar::tabSizeHint(i).width() - measure(captions.at(i));
    shown_ = fitCaptions(captions, padding_, width(), measure);
    // Tabs that still do not fit give up part of their padding, down to a small margin.
    int total = 0;
    for (int i = 0; i < count(); ++i)
        total += measure(shown_.at(i)) + padding_.at(i);
    // A rounded-up share of the overflow: total 530 against a width of 500 over 4 tabs gives (30 +
    // 3) / 4 = 8 pixels cut from each tab.
    padCut_ = total > width() && count() > 0 ? (total - width() + count() - 1) / count() : 0;
    shownFor_ = key;
    return shown_;
}

QSize TabStrip::withShownCaption(QSize hint, int position) const
{
    if (!wraps_ || position < 0 || position >= count())
        return hint;
    const QStringList& shown = shownCaptions();
    const QFontMetrics fm = fontMetrics();
    // A tab never keeps less than kMinTabPadding beside its caption, however large padCut_ is.
    hint.setWidth(fm.size(Qt::TextShowMnemonic, shown.at(position)).width()
                  + std::max(kMinTabPadding, padding_.at(position) - padCut_));
    // Once one caption is broken every tab is two lines high, so the row stays even.
    const bool anyBroken =
        std::any_of(shown.begin(), shown.end(), [](const QString& s) { return s.contains(QLatin1Char('\n')); });
    if (anyBroken)
        hint.rheight() += fm.lineSpacing();
    return hint;
}

QSize TabStrip::tabSizeHint(int index) const
{
    return withShownCaption(QTabBar::tabSizeHint(index), index);
}

QSize TabStrip::minimumTabSizeHint(int index) const
{
    // With wrapping on, a tab's minimum equals its full hint, so the bar does not shrink it below
    // what its caption needs.
    return wraps_ ? tabSizeHint(index) : QTabBar::minimumTabSizeHint(index);
}

void TabStrip::initStyleOption(QStyleOptionTab* option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    // The strip draws wrapped captions itself (paintEvent), in the whole tab.
    if (wraps_)
        option->text.clear();
}

void TabStrip::paintCaptions(const QRect& area)
{
    QPainter p(this);
    const QStringList& shown = shownCaptions();
    // Tabs other than the current one take the style's vertical shift, as their bodies do.
    const int shift = style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    for (int i = 0; i < count(); ++i) {
        QRect r = tabRect(i);
        if (!r.intersects(area))
            continue;
        if (i != currentIndex())
            r.translate(0, shift);
        // A caption is grey when the strip or that tab is disabled.
        const bool enabled = isEnabled() && isTabEnabled(i);
        p.setPen(palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, shown.at(i));
    }
}

int TabStrip::selectedIndex() const { return currentIndex() + 1; }

void TabStrip::setSelectedIndex(int index)
{
    checkIndex(index);
    setCurrentIndex(index - 1);
}

// Changes the tab like setSelectedIndex but without raising onClick.
void TabStrip::resetSelectedIndex(int index)
{
    checkIndex(index);
    ++quiet_;
    setCurrentIndex(index - 1);
    --quiet_;
}

int TabStrip::tabsHeight() const
{
    int h = 0;
    for (int i = 0; i < count(); ++i)
        h = std::max(h, tabRect(i).bottom() + 1);
    if (h == 0)
        h = QTabBar::sizeHint().height();
    if (h == 0)
        h = fontMetrics().height() + 8;
    return h;
}

QRect TabStrip::panelRect() const
{
    const int top = tabsHeight();
    return QRect(0, top, width(), std::max(0, height() - top));
}

QRect TabStrip::clientRectPixels() const
{
    // Inset by 2 pixels inside the frame and moved into the parent's coordinates, where a page is
    // a sibling of the strip.
    return panelRect().adjusted(2, 2, -2, -2).translated(pos());
}

// These report the client area in twips, converted from the pixel rectangle.
int TabStrip::clientLeft() const { return twipsFromPixels(clientRectPixels().x()); }
int TabStrip::clientTop() const { return twipsFromPixels(clientRectPixels().y()); }
int TabStrip::clientWidth() const { return twipsFromPixels(std::max(0, clientRectPixels().width())); }
int TabStrip::clientHeight() const { return twipsFromPixels(std::max(0, clientRectPixels().height())); }

void TabStrip::placeOnClientArea(QWidget* page) const
{
    page->setGeometry(clientRectPixels());
    // Raised so the page lies above the strip's panel.
    page->raise();
}

bool TabStrip::pressAllowed(QMouseEvent* event)
{
    // When focusguard::takeRefused(this) returns true, the press is dropped without asking
    // onBeforeClick.
    if (focusguard::takeRefused(this))
        return false;
    const int target = tabAt(event->position().toPoint());
    // Only a left press on a different tab asks onBeforeClick, and any nonzero cancel blocks the
    // change.
    if (event->button() == Qt::LeftButton && target >= 0 && target != currentIndex() && onBeforeClick) {
        int cancel = 0;
        onBeforeClick(cancel);
        if (cancel != 0)
            return false;
    }
    return true;
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (!pressAllowed(event)) {
        // Accepting the event ends it here, so the refused press reaches neither QTabBar nor the
        // parent.
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void TabStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!pressAllowed(event)) {
        event->accept();
        return;
    }
    QTabBar::mouseDoubleClickEvent(event);
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        // The handler receives the code by reference; setting it to 0 swallows the key.
        int code = vbKeyCode(event);
        onKeyDown(code, vbShiftState(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    QTabBar::keyPressEvent(event);
}

void TabStrip::wheelEvent(QWheelEvent* event)
{
    // Ignored, so the wheel never switches tabs and passes on to the parent.
    event->ignore();
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = panelRect();
        frame.shape = shape();
        frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
    }
    // The tabs, the chosen one last, held to the tab row: the strip's rectangle also
    // covers the panel, and the style paints a chosen tab's body past its rectangle
    // (a tab bar of its own would clip that at its lower edge). The chosen tab may still
    // cover the panel's top line, where it opens onto the page.
    {
        QPainter p(this);
        // Clipped to the tab row plus kChosenTabOverlap and to the damaged area.
        p.setClipRect(QRect(0, 0, width(), tabsHeight() + kChosenTabOverlap).intersected(event->rect()));
        QStyleOptionTab option;
        for (int i = 0; i < count(); ++i) {
            // The current tab is skipped here and drawn last, so it lies over its neighbours.
            if (i == currentIndex() || !isTabVisible(i))
                continue;
            initStyleOption(&option, i);
            style()->drawControl(QStyle::CE_TabBarTab, &option, &p, this);
        }
        if (currentIndex() >= 0 && isTabVisible(currentIndex())) {
            initStyleOption(&option, currentIndex());
            style()->drawControl(QStyle::CE_TabBarTab, &option, &p, this);
        }
    }
    // Captions come last, on top of the tab bodies.
    if (wraps_)
        paintCaptions(event->rect());
}

} // namespace ctl
