// Text routines of the application frame's windows: the start-up window with its
// connection dialog, the version-up progress window, the version window, the
// configuration and data-folder dialogs, the main window and the progress window.
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "texts/form_text_scheme.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QVariant>
#include <QWidget>
#include <exception>

using namespace formtext;

namespace {

// Texts read as a range: the first id and the number of ids.
constexpr long kConfirmationStepTextFirst = 1302;     // the steps of the waiting notice
constexpr int kConfirmationStepTextCount = 8;
constexpr long kConfirmationAdviceTextFirst = 1310;   // what to do when it lasts
constexpr int kConfirmationAdviceTextCount = 3;
constexpr long kBrowseButtonTextFirst = 1651;         // cmdSansyou(0..3)
constexpr int kBrowseButtonTextCount = 4;
constexpr long kToolbarButtonTextFirst = 2101;        // the main toolbar's buttons 1..5
constexpr int kToolbarButtonTextCount = 5;

// Each routine reports its own run-time error and ends; the window's load goes on.
using core::guarded;

// Title and font of a common dialog control (an object with the properties
// DialogTitle and FontName).
void dialogTitle(QWidget* w, const char* name, const QString& title)
{
    if (QObject* dialog = control(w, name)) {
        dialog->setProperty("DialogTitle", title);
        dialog->setProperty("FontName", gStrFontName);
    }
}

} // namespace

void subSetFormTexts_frmStartUp()
{
    guarded([] {
        gStrFontName = t(100);
        QWidget* w = window("frmStartUp");
        windowFont(w, FontName);
        caption(w, "cmdEnd", t(202), FontNameSize);
        caption(w, "cmdTest", t(201), FontNameSize);
        caption(w, "lblCom", t(2553), FontNameSize);
        font(w, "cmbCom", FontName);
        // The connection dialog has no routine of its own; it is not shown here.
        QWidget* d = window("frmStartUpDialog");
        windowCaption(d, own(1), FontNameSize);
        caption(d, "Label1", t(503), FontNameSize);
        caption(d, "cmdRetry", t(519), FontNameSize);
        caption(d, "cmdOffLine", t(515), FontNameSize);
        caption(d, "cmdCommSet", t(516), FontNameSize);
        caption(d, "cmdExit", t(2551), FontNameSize);
    });
}

// The version-up wait window: no path of the program opens it, so neither it nor its
// progress bar prgVerUP is built; a window of that name would get these texts.
void subSetFormTexts_frmConfirmation()
{
    guarded([] {
        QWidget* w = window("frmConfirmation");
        windowCaption(w, t(1300), FontName);
        caption(w, "lblMsg1", t(1301), FontName);
        const QString crlf = QStringLiteral("\r\n");
        QString message;
        for (int i = 0; i < kConfirmationStepTextCount; ++i)
            message += t(kConfirmationStepTextFirst + i) + crlf;
        message += crlf;
        for (int i = 0; i < kConfirmationAdviceTextCount; ++i)
            message += t(kConfirmationAdviceTextFirst + i) + crlf;
        caption(w, "lblMsg2", message, FontName);
    });
}

void subSetFormTexts_frmVersion()
{
    guarded([] {
        QWidget* w = window("frmVersion");
        windowCaption(w, own(1), FontName);
        caption(w, "cmdModoru", t(2601), FontName, 0);
        // Each row's title names what its value holds; the last row holds the
        // program's own version and is titled with the program's name.
        caption(w, "lblVersionT", t(msg::kSoftware), FontName, 0);
        caption(w, "lblVersionT", t(msg::kInterfaceUnit), FontName, 1);
        caption(w, "lblVersionT", own(1), FontName, 2);
        for (int i = 0; i < 3; ++i)
            font(w, "lblVersion", FontName, i);
    });
}

void subSetFormTexts_frmConfiguration()
{
    guarded([] {
        QWidget* w = window("frmConfiguration");
        windowCaption(w, t(2650), FontName);
        caption(w, "fraConfig", t(2651), FontNameSize);
        caption(w, "lblDecimal", t(2652), FontNameSize);
        caption(w, "lblDelimit", t(2653), FontNameSize);
        font(w, "txtDecimal", FontName);
        font(w, "txtDelimit", FontName);
        caption(w, "cmdOK", t(2654), FontNameSize);
        caption(w, "cmdCancel", t(2655), FontNameSize);
    });
}

void subSetFormTexts_frmFolder()
{
    guarded([] {
        QWidget* w = window("frmFolder");
        windowCaption(w, t(1650), FontName);
        caption(w, "cmbCancel", t(202), FontName);
        caption(w, "cmdOK", t(201), FontName);
        for (int i = 0; i < kBrowseButtonTextCount; ++i)
            caption(w, "cmdSansyou", t(kBrowseButtonTextFirst + i), FontName, i);
        caption(w, "fraLogging", t(1655), FontNameSize);
        caption(w, "fraSetting", t(1656), FontNameSize);
        caption(w, "fraGraph", t(1657), FontNameSize);
        caption(w, "fraIFUSetting", t(1658), FontNameSize);
        for (int i = 0; i < 4; ++i)
            font(w, "txtFolderName", FontName, i);
    });
}

void subSetFormTexts_frmMAIN()
{
    guarded([] {
        QWidget* w = window("frmMAIN");
        windowCaption(w, t(2100), NoFont);
        if (QObject* bar = control(w, "barToolbar")) {
            for (int button = 1; button <= kToolbarButtonTextCount; ++button)
                core::setItemCaption(bar, button, t(kToolbarButtonTextFirst + button - 1));
        }
        dialogTitle(w, "cdlExp", t(2107));
        dialogTitle(w, "cdlImp", t(2108));
        font(w, "lblComment", FontName);
        font(w, "frmComment", FontNameSize);
        static const struct {
            const char* name;
            long id;
        } kMenus[] = {
            {"M_CONTENTS", 2111}, {"M_EXPORT", 2112}, {"M_DISPLAY", 2123}, {"M_FILE", 2113},
            {"M_FOLDER", 2114},   {"M_HELP", 2115},   {"M_IMPORT", 2116},  {"M_OPTION", 2117},
            {"M_QUIT", 2118},     {"M_SEP1", 2119},   {"M_SEP6", 2120},    {"M_VERSION", 2122},
            {"M_GRAPH", 2124},    {"M_GRAPH_NOR", 2125},
        };
        for (const auto& menu : kMenus)
            caption(w, menu.name, t(menu.id));
        // The access key of the hold graph entry is H in both languages.
        caption(w, "M_GRAPH_HOLD", t(1708) + QStringLiteral("(&H)"));
        caption(w, "M_GRAPH_PV", t(2127));
        caption(w, "M_GRAPH_FV", t(2128));
        caption(w, "M_ARRANGE", t(2129));
    });
}

void subSetFormTexts_frmLoging()
{
    guarded([] {
        QWidget* w = window("frmLoging");
        windowCaption(w, t(2000), FontName);
        caption(w, "Label2", t(2001), FontName);
        caption(w, "lblNaiyou", t(2002), FontName);
        caption(w, "lblParsent", t(2003), FontName);
    });
}
