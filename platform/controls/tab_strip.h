#pragma once
// Tab strip: a row of tabs over a client area, as one QTabBar whose rectangle covers
// both. Tabs are numbered from 1. Selecting another tab, by the user or from code,
// runs Click; a Click handler may select a tab itself (the inner Click runs at once and
// the outer one then goes on). Before a mouse press selects another tab, BeforeClick
// may cancel it. KeyDown may clear the key code, which keeps the key from the strip.
// The wheel never changes tabs. A tab index outside 1..count raises error 35600. A click takes the focus, so a field left for the strip
// validates first.
// The pages are separate frames placed on the client area (clientLeft/Top/...), as
// the original forms did; the strip itself does not show or hide them.
#include "platform/controls/event.h"

#include <QStringList>
#include <QTabBar>

namespace ctl {

class TabStrip : public QTabBar {
    Q_OBJECT

public:
    TabStrip(const QString& name, QWidget* parent);

    int addTab(const QString& caption);        // returns the new tab's index
    void insertTab(int index, const QString& caption);
    void removeTab(int index);                 // no Click, also when it was selected
    void clearTabs();
    int tabCount() const;
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);

    int selectedIndex() const;                 // 0 when there are no tabs
    void setSelectedIndex(int index);          // Click when it changes
    // The tab of a form loaded anew: selected as the form's design has it, without Click
    // (the form's Load shows the matching page itself).
    void resetSelectedIndex(int index);

    // Client area in twips, in the coordinates of the strip's container.
    int clientLeft() const;
    int clientTop() const;
    int clientWidth() const;
    int clientHeight() const;
    // Places a page frame on the client area (and above the strip).
    void placeOnClientArea(QWidget* page) const;

    // Captions may take two lines: while the tabs do not fit the strip's width one line
    // each, the widest captions are broken at their best line-break point, and when that
    // is not enough the tabs narrow their margins (off unless set). caption() keeps
    // giving the caption as set.
    void setWrapsCaptions(bool on);
    // The caption as tab index shows it, with a line break where it was broken.
    QString shownCaption(int index) const;

    QTabBar* tabBar() { return this; }
    const QTabBar* tabBar() const { return this; }

    Event<void()> onClick;
    Event<void(int& cancel)> onBeforeClick;
    Event<void(int& keyCode, int shift)> onKeyDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

private:
    void followSelectedCaption();
    bool pressAllowed(QMouseEvent* event);
    void checkIndex(int index) const;
    int tabsHeight() const;
    QRect panelRect() const;          // in the strip's own coordinates
    QRect clientRectPixels() const;   // in the container's coordinates

    const QStringList& shownCaptions() const;
    QSize withShownCaption(QSize hint, int position) const;
    void paintCaptions(const QRect& area);

    int quiet_ = 0;
    bool wraps_ = false;
    // The shown captions and what they were fitted for (captions, font, width).
    mutable QStringList shown_;
    mutable QString shownFor_;
    mutable QList<int> padding_;   // each tab's room beside its caption, as the style gives it
    mutable int padCut_ = 0;       // what every tab gives up of it to fit the width
};

} // namespace ctl
