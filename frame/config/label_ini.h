#pragma once
// The label ini file (gStrLabelFile in the program folder): one section per window,
// lines "control[@index]=caption@font name@font size"; ";" starts a comment line.
#include <QString>
#include <optional>

class QWidget;

struct LabelIniEntry {
    QString control;   // control name (trimmed)
    int index = -1;    // -1: no index
    QString caption;
    QString fontName;  // tabs removed, trimmed
    int fontSize = 0;
};

// One line of a section. Nothing for a comment line. A value with fewer than three
// "@" parts raises VbError (subscript out of range), as the original did.
namespace cfg {
std::optional<LabelIniEntry> parseLabelIniLine(const QString& line);
} // namespace cfg

// Applies the window's section (named like the window's objectName). A line with
// fewer than three value parts raises VbError for the window's error handler.
void subApplyLabelIni(QWidget* window);

// Sets one control's text and font: the first control named name (any case) whose
// index matches (-1: any; toolbars match whatever the index). A text box gets its text,
// a toolbar the caption of its button number index, a menu item its caption; a combo
// box keeps its text; anything else gets its caption. Except for toolbars and menu
// items the font name and size are set too.
void subSetControlText(QWidget* window, const QString& controlName, int index, const QString& caption,
                       const QString& fontName, int fontSize);
