#pragma once
// Finding a window's controls by name and setting their captions and fonts, for the
// label ini file and the form-text routines.
//
// Naming: a control's objectName is its control name. A member of a control array is
// found by its name and index: either objectName "name" with the integer property
// "Index", or objectName "name(index)". Menu items are QActions named like the menu
// entry; a toolbar (QToolBar) takes captions by button position, counted from 1; a tab
// strip (QTabWidget / QTabBar) likewise by tab position.
#include <QFont>
#include <QList>
#include <QString>

class QObject;
class QWidget;

// The loaded window whose objectName is name (exact case); nullptr when none.
namespace core {
QWidget* findLoadedWindow(const QString& name);
// The loaded window of a numbered kind (the graph windows): objectName name and the
// property "Form_No" equal to number; nullptr when none.
QWidget* findLoadedWindow(const QString& name, int number);

// The controls of the window in creation order (widgets and actions, depth first).
QList<QObject*> windowControls(QWidget* window);
// The first control named name (any case) with that index (-1: any, or no index).
QObject* findControl(QWidget* window, const QString& name, int index = -1, bool ignoreCase = false);

// The caption of a control: text box text, button or label text, frame title, menu
// item text, window title. Combo boxes and list boxes keep their text. Returns false when the control
// takes no caption.
bool setControlCaption(QObject* control, const QString& caption);
// The caption of button / tab number position (from 1) of a toolbar or tab strip.
bool setItemCaption(QObject* control, int position, const QString& caption);
// Font name and, when size > 0, size. Actions and toolbars take no font.
void setControlFont(QObject* control, const QString& family, int pointSize);
} // namespace core
