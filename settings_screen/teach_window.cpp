/*
 * Builds the threshold tab's controls on the settings window, ties them to a TeachPanel, and
 * implements ProgramTeachHost's links to the display, the menus and the other screens. A TeachView
 * owns the panel and is a QObject child of the window named teachView. Each control event calls
 * the panel and then sync, which copies every view of the panel's state back onto the controls.
 * The syncing counter keeps those copies from re-entering the handlers. The free functions find
 * the view by its object name, so they do nothing before buildTeachPanel has run on the window.
 */
#include "settings_screen/teach_window.h"

#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_locks.h"
#include "frame/shell/screen_registry.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "link/settings_access.h"
#include "platform/controls/command_button.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/main_window_locks.h"
#include "settings_screen/teach_panel.h"
#include "settings_screen/settings_screen_outside.h"
#include "settings_screen/latin1_text.h"

#include <QObject>
#include <QPainter>
#include <array>
#include <memory>

namespace cfgscr {

namespace {

// A row of the teaching page: one line of the interface font.
constexpr int kRow = 255;

QString text(long id)
{
    // Id 0 gives an empty string without a library lookup, so a status pair whose second id is 0
    // shows only the first text.
    return id == 0 ? QString() : fncFenwickLoadResString(id);
}

class TeachView : public QObject {
public:
    TeachView(FrmCfgSensor& window, TeachHost& host, lnk::SettingsAccess& access);
    void sync();
    QString statusText() const { return text(panel->statusId1) + text(panel->statusId2); }

    FrmCfgSensor& window;
    std::unique_ptr<TeachPanel> panel;
    ctl::Frame* Frame1 = nullptr;
    ctl::Frame* Frame2 = nullptr;
    ctl::Frame* Frame3 = nullptr;
    ctl::OptionArray optSelect{S("optSelect")};
    ctl::OptionArray optTeach{S("optTeach")};
    ctl::TextBox* txtValue = nullptr;
    ctl::UpDownButton* updUpDown1 = nullptr;   // its own auto-repeat is tmrUpDownTimer1
    ctl::Label* Label1 = nullptr;
    ctl::Label* Label2 = nullptr;
    ctl::Label* lblRange = nullptr;
    ctl::Label* lblMin = nullptr;
    ctl::CommandButton* cmdWrite = nullptr;
    ctl::CommandButton* cmdTeach = nullptr;
    ctl::Label* lblTeachStats = nullptr;
    std::array<ctl::ImageBox*, 3> imgTeach{};
    // Nonzero while sync writes to the controls. Every handler that would call the panel returns
    // early in that case.
    int syncing = 0;
};

template <class W>
W* place(W* w, const QString& description, int l, int t, int width, int height)
{
    // Placement is in twips. The widget is returned so creating and placing it fit in one
    // expression.
    ctl::setGeometryTwips(w, l, t, width, height);
    w->setAccessibleDescription(description);
    return w;
}

// The layout pictures of the teaching modes (a signal over time and the threshold
// taught on it); the language library gives the automatic mode's own picture.
QPixmap layoutTeachPicture(TeachMode mode)
{
    // Fixed 140 by 36 pixels: axes along x 6 and y 32, the signal in blue, and the threshold in
    // red with an arrowhead at its right end.
    QPixmap picture(140, 36);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(6, 32, 136, 32);
    p.drawLine(6, 3, 6, 32);
    p.setPen(QPen(QColor(0x10, 0x60, 0xc0), 2));
    int threshold = 0;
    if (mode == TeachMode::Position) {
        // The value with the target in place; the threshold just below it.
        p.drawPolyline(QPolygon({QPoint(8, 28), QPoint(40, 28), QPoint(46, 10), QPoint(136, 10)}));
        p.setBrush(QColor(0x10, 0x60, 0xc0));
        p.drawEllipse(QPoint(90, 10), 3, 3);
        // y grows downward, so 16 lies just below the value line at 10.
        threshold = 16;
    } else {
        // Two values taught one after the other; the threshold in their middle.
        p.drawLine(8, 8, 60, 8);
        p.drawLine(80, 28, 136, 28);
        p.setBrush(QColor(0x10, 0x60, 0xc0));
        p.drawEllipse(QPoint(34, 8), 3, 3);
        p.drawEllipse(QPoint(108, 28), 3, 3);
        // 18 is the middle of the two taught levels, 8 and 28. Every mode other than position gets
        // this drawing.
        threshold = 18;
    }
    p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1));
    p.drawLine(6, threshold, 136, threshold);
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawPolygon(QPolygon({QPoint(131, threshold - 3), QPoint(136, threshold), QPoint(131, threshold + 3)}));
    return picture;
}

} // namespace

// The digital display's polling timer is reached through what lies outside the screen.
bool ProgramTeachHost::displayPolling()
{
    // Without an outside link this is false, so teach neither stops polling nor locks the menus
    // and targets.
    return outside_ && outside_->digitalPolling();
}
void ProgramTeachHost::stopPolling()
{
    if (outside_)
        outside_->stopDigitalPolling();
}
long ProgramTeachHost::message(long id)
{
    return fnkMessageBox(id);
}
long ProgramTeachHost::rangeMessage(long id, const QString& lower, const QString& upper, const QString& step)
{
    return fnkMessageBox(id, vbOKOnly, lower, upper, step);
}
void ProgramTeachHost::lockOthers(bool on)
{
    static shell::ScreenLocks shellScreens;
    // A static ScreenLocks is used when the host has no screen registry. With no window,
    // teach_OnOff leaves cmdIchiran alone.
    teach_OnOff(on ? 1 : 0, screens_ ? *screens_ : shellScreens, panel_.ifCreatedAs<FrmCfgSensor>());
}
void ProgramTeachHost::lockMenus(bool on)
{
    // false disables the menus, true enables them again. Nothing happens without the locks object.
    if (locks_)
        locks_->setMainMenusEnabled(on);
}
void ProgramTeachHost::showSegment(int kind, double value, int digits)
{
    // Without an outside link no digits are shown, and the image still holds the written value.
    if (outside_)
        outside_->showThresholdDigits(kind, value, digits);
}
// The digital display re-arms the monitoring and lets the shown display poll.
void ProgramTeachHost::resumeMonitoring()
{
    if (outside_)
        outside_->resumeDigitalPolling();
}

namespace {

TeachView::TeachView(FrmCfgSensor& w, TeachHost& host, lnk::SettingsAccess& access)
    : QObject(&w), window(w), panel(std::make_unique<TeachPanel>(host, access))
{
    setObjectName(S("teachView"));
    // Every control goes onto fraSensor1, the page tabSensor shows at index 2.
    QWidget* tab = window.fraSensor1;
    // Rows are one line of the interface font high (kRow); in a frame they start below
    // its caption, clear of the line the frame draws under it.
    constexpr int firstRow = 300;
    Frame1 = place(new ctl::Frame(S("Frame1"), QString(), tab), S("Frame1"), 30, 30, 2940, 1140);
    // The three target options sit at y 300, 555 and 810.
    for (int i = 0; i < 3; ++i)
        place(optSelect.add(i, QString(), Frame1), QStringLiteral("optSelect(%1)").arg(i), 120, firstRow + kRow * i,
              2100, kRow);
    Frame2 = place(new ctl::Frame(S("Frame2"), QString(), tab), S("Frame2"), 30, 1200, 2940, 1380);
    Label1 = place(new ctl::Label(S("Label1"), QString(), Frame2), S("Label1"), 120, 260, 2100, kRow);
    lblRange = place(new ctl::Label(S("lblRange"), QString(), Frame2), S("lblRange"), 120, 260 + kRow, 2160, kRow);
    Label2 = place(new ctl::Label(S("Label2"), QString(), Frame2), S("Label2"), 120, 260 + 2 * kRow, 700, kRow);
    lblMin = place(new ctl::Label(S("lblMin"), QString(), Frame2), S("lblMin"), 820, 260 + 2 * kRow, 1400, kRow);
    txtValue = place(new ctl::TextBox(S("txtValue"), Frame2), S("txtValue"), 120, 1010, 730, 300);
    txtValue->setAlignment(1);
    // Seven characters fit a sign, five digits and a decimal point.
    txtValue->setMaxLength(7);
    updUpDown1 = place(new ctl::UpDownButton(S("updUpDown1"), ctl::UpDownButton::Vertical, Frame2), S("updUpDown1"),
                       850, 1010, 240, 300);
    updUpDown1->setSpokenBy(txtValue);
    // The value's unit, after its spin button.
    window.lblUnit->setParent(Frame2);
    place(window.lblUnit, S("lblUnit"), 1110, 1040, 360, kRow);
    cmdWrite = place(new ctl::CommandButton(S("cmdWrite"), QString(), Frame2), S("cmdWrite"), 1480, 980, 800, 340);
    // The status of a teaching stands beside the Teach button, on two lines (a line as
    // the label lays it out is a pixel higher than a row).
    constexpr int teachTop = firstRow + 3 * kRow + 540 + 60;
    constexpr int statusHeight = 540;
    Frame3 = place(new ctl::Frame(S("Frame3"), QString(), tab), S("Frame3"), 30, 2610, 2940,
                   teachTop + statusHeight + 60);
    for (int i = 0; i < 3; ++i)
        place(optTeach.add(i, QString(), Frame3), QStringLiteral("optTeach(%1)").arg(i), 120, firstRow + kRow * i,
              2100, kRow);
    // One picture per teaching mode, in the same place; the mode shows its own.
    for (int i = 0; i < 3; ++i) {
        auto* picture = new ctl::ImageBox(S("imgTeach"), Frame3);
        picture->setProperty("Index", i);
        place(picture, QStringLiteral("imgTeach(%1)").arg(i), 120, firstRow + 3 * kRow, 2100, 540);
        picture->setPicture(layoutTeachPicture(static_cast<TeachMode>(i)));
        imgTeach[static_cast<size_t>(i)] = picture;
    }
    cmdTeach = place(new ctl::CommandButton(S("cmdTeach"), QString(), Frame3), S("cmdTeach"), 120, teachTop, 1140, 330);
    // Its caption names the teaching step ("Position"), which a choice of the frame
    // shows too: it is spoken with its frame's caption, "Position (Teaching)".
    ctl::nameByLabel(cmdTeach, cmdTeach, Frame3);
    lblTeachStats = place(new ctl::Label(S("lblTeachStats"), QString(), Frame3), S("lblTeachStats"), 1300, teachTop,
                          1520, statusHeight);
    lblTeachStats->setWordWrap(true);
    // These initial selections are made before any onClick is set, so they reach no handler and do
    // not call the panel.
    optSelect.select(0);
    optTeach.select(0);

    // A step's status shows before its message box; the rest follows after the box.
    panel->onStatus = [this] { lblTeachStats->setCaption(statusText()); };
    optSelect.onClick = [this](int i) {
        // sync calls select on these options. Without this guard that would re-enter the panel in
        // the middle of a sync.
        if (syncing)
            return;
        panel->selectTarget(static_cast<ThresholdTarget>(i));
        sync();
    };
    optTeach.onClick = [this](int i) {
        if (syncing)
            return;
        panel->selectMode(static_cast<TeachMode>(i));
        sync();
    };
    txtValue->onChange = [this] {
        if (!syncing)
            panel->valueText = txtValue->text();
    };
    txtValue->onKeyDown = [this](int& keyCode, int) {
        // Enter (13) is swallowed and focus moves to the Set button without clicking it.
        if (keyCode == 13) {
            keyCode = 0;
            cmdWrite->setFocus();
        }
    };
    updUpDown1->onStep = [this](ctl::SpinDirection d) {
        // The panel steps its own valueText. sync then writes it into the box, and that change
        // event is ignored under syncing.
        panel->spin(d == ctl::kSpinUp);
        sync();
    };
    cmdWrite->onClick = [this] {
        try {
            if (panel->directWrite() != 0)
                txtValue->setFocus();
        } catch (const std::exception& e) {
            subReportError(e);
        }
        sync();
    };
    cmdTeach->onClick = [this] {
        try {
            panel->teach();
        } catch (const std::exception& e) {
            subReportError(e);
        }
        sync();
        cmdTeach->setFocus();
    };
    auto previous = window.tabSensor->onClick;
    // The window's existing tab handler runs first. Index 2 is this tab.
    window.tabSensor->onClick = [this, previous] {
        if (previous)
            previous();
        if (window.tabSensor->selectedIndex() == 2) {
            panel->tabShown();
            sync();
        }
    };
}

void TeachView::sync()
{
    ++syncing;
    const bool teaching = panel->teachingVisible();
    // Both input frames follow one flag. The unit label, moved into Frame2, follows the teaching
    // flag.
    Frame1->setVisible(panel->inputVisible());
    Frame2->setVisible(panel->inputVisible());
    Frame3->setVisible(teaching);
    window.lblUnit->setVisible(teaching);
    optSelect.item(2)->setVisible(panel->toleranceVisible());
    optSelect.item(0)->setCaption(text(panel->targetCaptionId(ThresholdTarget::High)));
    optSelect.item(1)->setCaption(text(panel->targetCaptionId(ThresholdTarget::Low)));
    // With no shown target, every option is unselected.
    if (const auto shown = panel->shownTarget())
        optSelect.select(static_cast<int>(*shown));
    else
        optSelect.clear();
    for (int i = 0; i < 3; ++i)
        optSelect.item(i)->setEnabled(panel->targetsEnabled());
    Frame1->setEnabled(panel->targetsEnabled());
    for (int i = 0; i < 3; ++i)
        optTeach.item(i)->setEnabled(panel->modeEnabled(static_cast<TeachMode>(i)));
    optTeach.select(static_cast<int>(panel->mode()));
    for (int i = 0; i < 3; ++i) {
        optTeach.item(i)->setVisible(panel->modeVisible(static_cast<TeachMode>(i)));
        // Only the current mode's picture is shown; the three share one place.
        imgTeach[static_cast<size_t>(i)]->setVisible(i == static_cast<int>(panel->mode()));
    }
    cmdTeach->setCaption(text(panel->teachCaptionId()));
    cmdTeach->setEnabled(panel->teachEnabled());
    cmdWrite->setEnabled(panel->writeEnabled());
    lblTeachStats->setCaption(statusText());
    // The range reads lower limit, then the text of id 619, then upper limit.
    lblRange->setCaption(panel->lowerLimit + text(619) + panel->upperLimit);
    lblMin->setCaption(panel->stepText);
    // The box is left untouched when it already holds the panel's text.
    if (txtValue->text() != panel->valueText)
        txtValue->setText(panel->valueText);
    --syncing;
}

} // namespace

void buildTeachPanel(FrmCfgSensor& window, TeachHost& host, lnk::SettingsAccess& access)
{
    // No pointer is kept here; the window as Qt parent owns the view.
    new TeachView(window, host, access);
}

void resetTeachPanel(FrmCfgSensor& window)
{
    auto* view = window.findChild<TeachView*>(S("teachView"), Qt::FindDirectChildrenOnly);
    // Before buildTeachPanel has run, the reset does nothing.
    if (!view)
        return;
    view->panel->reset();
    view->sync();
    // After a reset, tab index 1 is selected, not the threshold tab.
    window.tabSensor->setSelectedIndex(1);
}

TeachPanel* teachPanelOf(FrmCfgSensor& window)
{
    auto* view = window.findChild<TeachView*>(S("teachView"), Qt::FindDirectChildrenOnly);
    return view ? view->panel.get() : nullptr;
}

void teach_OnOff(int flag, shell::ScreenLocks& screens, FrmCfgSensor* panel)
{
    // A flag of 0 disables the shown screens and the window's cmdIchiran; any other value enables
    // them.
    const bool on = flag != 0;
    screens.enableShownScreens(on);
    if (panel && panel->cmdIchiran)
        panel->cmdIchiran->setEnabled(on);
}

} // namespace cfgscr
