/*
 * Keeps one progress dialog, made on first use by frmLoging() and remembered in a file-local
 * pointer that progressWindowIfLoaded reads and unloadProgressWindow or the destructor clears.
 * fnkStepProgress moves a percentage forward and pushes it into the bar and the figure, and it
 * does nothing while the window is unloaded or hidden. As a bank-file progress sink, the dialog
 * advances once for each slotWritten call until 100. Making the window raises the open-dialog
 * counter and deleting it lowers the counter, so every load needs a matching unload.
 */
#include "frame/shell/progress_window.h"

#include "frame/config/bank_config_file.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

// Shared percent: fnkStepProgress writes it on every step, even when it was called with another
// variable.
long gLngProgress = 0;
long gLngProgressFast = 0;

namespace {
// nullptr means not loaded.
FrmLoging* gLoging = nullptr;
} // namespace

FrmLoging::FrmLoging(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmLoging"));
    setWindowTitle(QStringLiteral("Now Logging"));
    auto* layout = new QVBoxLayout(this);
    lblNaiyou = new QLabel(QStringLiteral("Now Logging..."), this);
    lblNaiyou->setObjectName(QStringLiteral("lblNaiyou"));
    auto* percentRow = new QHBoxLayout;
    lblParsent = new QLabel(QStringLiteral("0"), this);
    lblParsent->setObjectName(QStringLiteral("lblParsent"));
    lblParsent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = new QLabel(QStringLiteral("%"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    percentRow->addStretch();
    percentRow->addWidget(lblParsent);
    percentRow->addWidget(Label2);
    pgsBar = new QProgressBar(this);
    pgsBar->setObjectName(QStringLiteral("pgsBar"));
    pgsBar->setRange(0, 100);
    pgsBar->setTextVisible(false);
    pgsBar->setAccessibleName(QStringLiteral("pgsBar"));
    layout->addWidget(lblNaiyou);
    layout->addLayout(percentRow);
    layout->addWidget(pgsBar);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblNaiyou->setPalette(blue);
    lblParsent->setPalette(blue);
    Label2->setPalette(blue);
    resize(360, 110);

    // Load: texts, centred on the screen, one more open dialog.
    subSetFormTexts(QStringLiteral("frmLoging"));
    // Subtracting the centre of the 360 x 110 rectangle from the centre of the available area
    // centres the window; without a primary screen it keeps its default place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    core::raiseOpenDialogs();
}

FrmLoging::~FrmLoging()
{
    // Pairs with raiseOpenDialogs in the constructor.
    core::lowerOpenDialogs();
    // Clears the pointer only when it is this window, so deleting another instance leaves the
    // loaded one reachable.
    if (gLoging == this)
        gLoging = nullptr;
}

void FrmLoging::slotWritten()
{
    if (gLngProgress < 100)
        fnkStepProgress(gLngProgress);
}

void FrmLoging::setProgress(long percent)
{
    pgsBar->setValue(static_cast<int>(percent));
    lblParsent->setText(plat::vbStr(static_cast<int64_t>(percent)));
}

// Closing from the window manager (Alt+F4 included) is refused as well.
void FrmLoging::closeEvent(QCloseEvent* event)
{
    // No close box: only the caller unloads the window.
    event->ignore();
}

void FrmLoging::keyPressEvent(QKeyEvent* event)
{
    // Swallowing Escape stops QDialog from rejecting, which would hide the window halfway through
    // the operation.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

FrmLoging& frmLoging()
{
    if (!gLoging)
        gLoging = new FrmLoging;
    return *gLoging;
}

FrmLoging* shell::progressWindowIfLoaded()
{
    return gLoging;
}

void shell::unloadProgressWindow()
{
    FrmLoging* window = gLoging;
    // Cleared before the delete, so the destructor's check finds nothing to clear and no caller
    // sees a half-deleted window.
    gLoging = nullptr;
    if (window) {
        // done(0) hides the dialog and ends an exec() loop if it is running.
        if (window->isVisible())
            window->done(0);
        delete window;
    }
}

void fnkStepProgress(long& percent)
{
    FrmLoging* window = shell::progressWindowIfLoaded();
    // Unloaded or hidden: percent and gLngProgress stay as they were.
    if (!window || !window->isVisible())
        return;
    const auto step = [](long value, double add) {
        // An empty rounding result counts as 100. Example: 98 + 1.5 = 99.5 rounds to 100 (even),
        // and 10 + 0.6 = 10.6 rounds to 11.
        return static_cast<long>(plat::vbRoundHalfEven(static_cast<double>(value) + add).value_or(100));
    };
    long next = step(percent, percent >= 90 ? 1.5 : 0.6);
    if (gLngProgressFast == 1)
        next = step(next, 0.6);
    if (next > 100)
        next = 100;
    percent = next;
    // Both are written, so a call that passes gLngProgress itself stays consistent.
    gLngProgress = next;
    window->setProgress(next);
    // repaint() paints at once, without waiting for the event loop.
    window->repaint();
}

void subStepProgressFour()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Shown window: 0, then 1, 2, 12, 13, 22, 23 → 23. Hidden: the steps do nothing and only
        // the additions count, so the value ends at 20.
        gLngProgress = 0;
        fnkStepProgress(gLngProgress);
        fnkStepProgress(gLngProgress);
        gLngProgress += 10;
        fnkStepProgress(gLngProgress);
        gLngProgress += 10;
        fnkStepProgress(gLngProgress);
    } catch (const std::exception& error) {
        // An error unloads the window before it is reported; the cursor is restored after either
        // path.
        shell::unloadProgressWindow();
        subReportError(error);
    }
    QApplication::restoreOverrideCursor();
}

// Leaves the window itself loaded.
void shell::resetProgressGlobals()
{
    gLngProgress = 0;
    gLngProgressFast = 0;
}
