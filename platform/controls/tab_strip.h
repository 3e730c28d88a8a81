#pragma once
// Tab strip: a row of tabs over a client area. Tabs are numbered from 1. Selecting
// another tab, by the user or from code, runs Click; a Click handler may select a tab
// itself (the inner Click runs at once and the outer one then goes on). Before a
// mouse press selects another tab, BeforeClick may cancel it. KeyDown may clear the
// key code, which keeps the key from the strip. The wheel never changes tabs.
// The pages are separate frames placed on the client area (clientLeft/Top/...), as
// the original forms did; the strip itself does not show or hide them.
#include <QWidget>
#include <functional>

class QTabBar;
class QFrame;

namespace ctl {

class TabStrip : public QWidget {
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

    // Client area in twips, in the coordinates of the strip's container.
    int clientLeft() const;
    int clientTop() const;
    int clientWidth() const;
    int clientHeight() const;
    // Places a page frame on the client area.
    void placeOnClientArea(QWidget* page) const;

    QTabBar* tabBar() const { return bar_; }

    std::function<void()> onClick;
    std::function<void(int& cancel)> onBeforeClick;
    std::function<void(int& keyCode, int shift)> onKeyDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutParts();
    QRect clientRectPixels() const;   // in the container's coordinates

    QTabBar* bar_;
    QFrame* panel_;
    int quiet_ = 0;
};

} // namespace ctl
