/*
 * Builds the graph screen's two side panels and keeps one instance of each in a function-local
 * QPointer slot. The run panel holds the Start, Stop and offline pictures, the time-base spinner
 * and Graph Option; the scale panel holds a tab strip whose scale page carries the shared
 * vertical-scale controls. createGrpSensor and createGrpSetting return the existing panel while
 * its slot holds one, and each constructor puts itself in its slot as its last step. Each panel's
 * onLoad sets its texts and its starting state, and the run panel then follows the connection
 * through applyOfflineLook. The Start/Stop press, page changes and spinner steps are only raised
 * as events, which the graph screen binds.
 */
#include "monitoring/graph/graph_panels.h"

#include "monitoring/graph/graph_display.h"

#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/up_down_button.h"
#include "texts/form_texts.h"
#include "platform/vb_number.h"

#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <exception>

namespace {

// One slot per panel: the QPointer goes null when its form is destroyed, so grpSensor then returns
// null and the next createGrpSensor makes a new panel.
QPointer<FrmGrpSensor>& sensor()
{
    static QPointer<FrmGrpSensor> form;
    return form;
}

// The same single-slot rule, for the scale panel.
QPointer<FrmGrpSetting>& setting()
{
    static QPointer<FrmGrpSetting> form;
    return form;
}

// The start (a green triangle), stop (a red square) and offline (a grey square)
// pictures.
QPixmap runPicture(int kind)
{
    // Kind 1 gives the red square and any other kind the grey one; the 40 x 40 size matches the
    // geometry of the image boxes.
    QPixmap pixmap(40, 40);
    // The transparent fill lets only the drawn shape show on the panel.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    if (kind == 0) {
        painter.setBrush(QColor(0, 160, 0));
        const QPointF points[3] = {{10, 6}, {34, 20}, {10, 34}};
        painter.drawPolygon(points, 3);
    } else {
        painter.setBrush(kind == 1 ? QColor(200, 0, 0) : QColor(160, 160, 160));
        painter.drawRect(9, 9, 22, 22);
    }
    return pixmap;
}

} // namespace

// Every control is built before onLoad is set. cmdStart and the sample-position label and spinner
// are made but hidden, so the screen can still bind them and write to them.
FrmGrpSensor::FrmGrpSensor(mon::GraphModel& model, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow)
    : ctl::Form(QStringLiteral("frmGrpSensor"), mainWindow), model_(model), image_(image)
{
    setCaption(QStringLiteral("Graph Settings"));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 187 * 15.0, 120 * 15.0);
    fraSensor = new ctl::Frame(QStringLiteral("fraSensor"), QString(), this);
    fraSensor->setBorderStyle(0);
    fraSensor->setGeometry(0, 0, 167, 100);
    // All three pictures share one place at (8, 8) and only Start is visible at first;
    // showRunPicture and applyOfflineLook later decide which one shows.
    for (int i = 0; i < 3; ++i) {
        // Inside the loop, image names the new picture box and hides the constructor's image
        // parameter; the panel itself reads image_.
        auto* image = imgStart.add(i, new ctl::ImageBox(QStringLiteral("imgStart"), fraSensor));
        image->setPicture(runPicture(i));
        image->setGeometry(8, 8, 40, 40);
        image->setAccessibleName(i == 0 ? QStringLiteral("Start") : i == 1 ? QStringLiteral("Stop") : QStringLiteral("Offline"));
        image->setVisible(i == 0);
        // Space on the focused Start picture starts a run and leaves the focus on the Stop
        // picture, so that Space again stops it (the stop gives the focus to the graph).
        image->onClick = [this, image] {
            // The focus is read before onStartStop runs, because the handler can swap the pictures
            // and move the focus.
            const bool focused = window()->focusWidget() == image;
            onStartStop();
            ctl::ImageBox* stop = imgStart(1);
            // Only a Stop picture that the handler left visible and enabled takes the focus.
            // Offline, or when the run did not start, the focus stays wherever the handler put it.
            if (focused && stop->isVisible() && stop->isEnabled())
                stop->setFocus(Qt::OtherFocusReason);
        };
    }
    cmdStart = new ctl::CommandButton(QStringLiteral("cmdStart"), QString(), fraSensor);
    cmdStart->setVisible(false);
    cmdGraphOption = new ctl::CommandButton(QStringLiteral("cmdGraphOption"), QStringLiteral("Graph Option"), fraSensor);
    // The screen switch makes the panel 175 pixels wide: the button ends inside it.
    cmdGraphOption->setGeometry(52, 16, 110, 26);
    lblWidthT = new ctl::Label(QStringLiteral("lblWidthT"), QStringLiteral("Time Base"), fraSensor);
    lblWidthT->setGeometry(8, 56, 80, 16);
    lblWidth = new ctl::Label(QStringLiteral("lblWidth"), QString(), fraSensor);
    lblWidth->setBorderStyle(1);
    lblWidth->setAlignment(2);
    lblWidth->setGeometry(8, 74, 110, 22);
    updWidth = new ctl::UpDownButton(QStringLiteral("updWidth"), ctl::UpDownButton::Horizontal, fraSensor);
    updWidth->setGeometry(122, 74, 40, 22);
    updWidth->setSpokenBy(lblWidthT);
    updWidth->setValueShownBy(lblWidth);
    lblSamplePosT = new ctl::Label(QStringLiteral("lblSamplePosT"), QString(), fraSensor);
    lblSamplePosT->setVisible(false);
    lblSamplePos = new ctl::Label(QStringLiteral("lblSamplePos"), QString(), fraSensor);
    lblSamplePos->setVisible(false);
    UpdSamplePos = new ctl::UpDownButton(QStringLiteral("UpdSamplePos"), ctl::UpDownButton::Horizontal, fraSensor);
    UpdSamplePos->setVisible(false);
    UpdSamplePos->setSpokenBy(lblSamplePosT);
    UpdSamplePos->setValueShownBy(lblSamplePos);

    // A freshly loaded panel starts with the acquisition flag and the saved-live-settings mark
    // both at 0.
    onLoad = [this] {
        try {
            model_.run.sensorPanel.Now_Getting_Data = 0;
            model_.run.gIntLiveSettingsSaved = 0;
            subSetFormTexts(name());
            lblWidth->setCaption(model_.axes.timeBaseLabel);
            // Offline, applyOfflineLook disables the pictures and Graph Option. The frame is still
            // enabled and shown afterwards, so the time-base spinner inside it stays usable.
            applyOfflineLook();
            fraSensor->setEnabled(true);
            fraSensor->setVisible(true);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    // Its Stop is the only end of a recording, and the toolbar and menus stay held while
    // one runs: closed by its title bar meanwhile, the panel stays.
    onQueryUnload = [this](int& cancel, int unloadMode) {
        // Only a close from the title bar's control menu is refused, and only while a run is
        // going; other unload modes always go through.
        if (unloadMode == ctl::kVbFormControlMenu && model_.run.sensorPanel.running)
            cancel = 1;
    };
    // The panel is registered at the end of the constructor, so grpSensor and createGrpSensor find
    // it only once all its controls exist.
    sensor() = this;
}

void FrmGrpSensor::showRunState(bool running)
{
    // The hidden button's caption follows the run state even offline. The pictures change only
    // online, because offline applyOfflineLook shows the grey picture alone.
    cmdStart->setCaption(fncFenwickLoadResString(running ? 1719 : 1718));
    if (image_.gLngOnline == 0)
        return;
    showRunPicture(running);
}

void FrmGrpSensor::showRunPicture(bool running, bool focusFollows)
{
    // The picture that stands for the next press takes the place and, when the one it
    // replaces had it, the keyboard focus, before that one is hidden: Space starts and
    // stops a run in turn, and the keyboard never passes over another control.
    ctl::ImageBox* shown = imgStart(running ? 1 : 0);
    ctl::ImageBox* gone = imgStart(running ? 0 : 1);
    // With focusFollows false the focus is left alone, even when the picture being hidden had it.
    const bool hadFocus = focusFollows && window()->focusWidget() == gone;
    shown->setVisible(true);
    if (hadFocus)
        shown->setFocus(Qt::OtherFocusReason);
    gone->setVisible(false);
}

// All three tab pages are built as frames, but only the scale page, fraSensor(0), gets a geometry
// and visible content. The wave and cursor pages hold the labels, list and buttons that the screen
// still reads and writes.
FrmGrpSetting::FrmGrpSetting(mon::GraphModel& model, ctl::MdiMainForm* mainWindow)
    : ctl::Form(QStringLiteral("frmGrpSetting"), mainWindow), model_(model)
{
    setCaption(QStringLiteral("Scale Settings"));
    setBorderStyle(ctl::kVbFixedToolWindow);
    move(0, 0, 187 * 15.0, 176 * 15.0);
    tabSensor = new ctl::TabStrip(QStringLiteral("tabSensor"), this);
    tabSensor->setGeometry(2, 2, 180, 145);
    for (const char* caption : {"Scale", "Wave", "Cursor"})
        tabSensor->addTab(QString::fromLatin1(caption));
    // Frames 0, 1 and 2 back the Scale, Wave and Cursor tabs; all start hidden, and onLoad shows
    // only the scale page.
    for (int i = 0; i < 3; ++i) {
        auto* frame = fraSensor.add(i, new ctl::Frame(QStringLiteral("fraSensor"), QString(), this));
        frame->setBorderStyle(0);
        frame->setVisible(false);
    }
    QWidget* page = fraSensor(0);
    page->setGeometry(6, 28, 172, 115);
    // This is the layout of the shared vertical-scale controls on the scale page.
    // makeVerticalScaleControls creates them as members of this panel's VerticalScaleControls
    // base, and the screen binds updHeight, updOffset and cmd_Offset from there.
    mon::VerticalScaleLayout scale;
    scale.heightCaption = {4, 2, 160, 16};
    scale.height = {4, 18, 110, 22};
    scale.heightButton = {118, 18, 20, 22};
    scale.centreCaption = {4, 44, 160, 16};
    scale.centre = {4, 60, 110, 22};
    scale.centreButton = {118, 60, 20, 22};
    scale.input = {112, 88, 56, 24};
    scale.inputCaption = QStringLiteral("INPUT");
    scale.framedValues = true;
    scale.heightAlignment = 1;
    scale.centreAlignment = 1;
    mon::makeVerticalScaleControls(*this, page, scale);
    cmdMesureScale = new ctl::CommandButton(QStringLiteral("cmdMesureScale"), QStringLiteral("Measure Scale"), page);
    cmdMesureScale->setGeometry(4, 88, 104, 24);
    lblUnit = new ctl::Label(QStringLiteral("lblUnit"), QStringLiteral("Unit:"), this);
    lblUnit->setGeometry(8, 150, 50, 16);
    // lblOffsetmm(0) sits on the form itself, below the tab strip, and shows the active window's
    // unit text.
    lblOffsetmm.add(0, new ctl::Label(QStringLiteral("lblOffsetmm"), QString(), this))->setGeometry(60, 150, 110, 16);
    // Indices 3 and 4 match the cursor marker slots; the screen writes the two cursor values into
    // them.
    for (int i = 3; i <= 4; ++i)
        lblValue.add(i, new ctl::Label(QStringLiteral("lblValue"), QString(), fraSensor(2)));
    for (int i = 0; i <= 1; ++i)
        lblCursorms.add(i, new ctl::Label(QStringLiteral("lblCursorms"), QStringLiteral("ms"), fraSensor(2)));
    lblWaveoffset = new ctl::Label(QStringLiteral("lblWaveoffset"), QString(), fraSensor(1));
    cmbWave = new ctl::ComboBox(QStringLiteral("cmbWave"), ctl::ComboBox::DropdownList, fraSensor(1));
    chkUrahyouji = new ctl::CheckBox(QStringLiteral("chkUrahyouji"), QString(), fraSensor(2));
    lblObjectWave = new ctl::Label(QStringLiteral("lblObjectWave"), QStringLiteral("Target Wave"), fraSensor(1));
    ctl::nameByLabel(cmbWave, lblObjectWave);   // spoken by its label
    lblOffset = new ctl::Label(QStringLiteral("lblOffset"), QStringLiteral("Offset"), fraSensor(1));
    cmd_WaveOffset = new ctl::CommandButton(QStringLiteral("cmd_WaveOffset"), QStringLiteral("INPUT"), fraSensor(1));
    cmdDefault = new ctl::CommandButton(QStringLiteral("cmdDefault"), QStringLiteral("Default"), fraSensor(1));
    Frame1 = new ctl::Frame(QStringLiteral("Frame1"), QStringLiteral("Cursor Position"), fraSensor(2));
    for (int i = 3; i <= 4; ++i)
        cmdInput.add(i, new ctl::CommandButton(QStringLiteral("cmdInput"), QStringLiteral("Cursor %1").arg(i - 2), Frame1));

    // Tabs 3 and 2 are removed in that order, the higher index first, so the lower index still
    // points at the right tab; only tab 1, Scale, is left.
    onLoad = [this] {
        try {
            subSetWaveCnt();
            subSetFormTexts(name());
            tabSensor->removeTab(3);
            tabSensor->removeTab(2);
            // The captions set the height of the tabs: the page goes below them.
            tabSensor->placeOnClientArea(fraSensor(0));
            // Measure Scale stays disabled until subGrpAfter enables it after a run.
            cmdMesureScale->setEnabled(false);
            fraSensor(0)->setVisible(true);
            fraSensor(0)->setEnabled(true);
            // With pageIndex 1, a first click on the Scale tab (index 1) differs from pageIndex +
            // 1 = 2, sets pageIndex to 0 and raises onPageChosen(0).
            pageIndex = 1;
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    // Every unload is cancelled, so the panel is never unloaded once made.
    onUnload = [](int& cancel) { cancel = 1; };
    tabSensor->onClick = [this] {
        // Tab indices start at 1 and page indices at 0: the tab at index 1 gives page 0.
        const int p = tabSensor->selectedIndex();
        // A click on the tab of the page already current raises nothing.
        if (p == pageIndex + 1)
            return;
        pageIndex = p - 1;
        onPageChosen(pageIndex);
    };
    setting() = this;
}

void FrmGrpSensor::applyOfflineLook()
{
    showRunState(model_.run.sensorPanel.running);
    // Online, the grey picture is hidden; showRunState has already shown Start or Stop.
    if (image_.gLngOnline != 0) {
        imgStart(2)->setVisible(false);
        return;
    }
    // Offline, both run pictures and the hidden button are disabled and hidden, the grey picture
    // is shown disabled, and Graph Option cannot be opened.
    cmdStart->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        imgStart(i)->setEnabled(false);
        imgStart(i)->setVisible(false);
    }
    cmdStart->setVisible(false);
    imgStart(2)->setVisible(true);
    imgStart(2)->setEnabled(false);
    cmdGraphOption->setEnabled(false);
}

void FrmGrpSetting::showScalePage(bool shown)
{
    tabSensor->setVisible(shown);
    fraSensor(0)->setVisible(shown);
}

void FrmGrpSetting::subSetWaveCnt()
{
    cmbWave->clear();
    // The list gets one entry per wave index from 0 to gIntWaveNumber - 1, and the first entry is
    // selected. With 0 waves, or in neither case, it stays empty and nothing is selected.
    if (model_.settings.gIntDrawMode == 1 || model_.run.sensorPanel.piDrawFlag == 1) {
        for (int i = 0; i < gIntWaveNumber; ++i)
            cmbWave->addItem(QStringLiteral("Wave") + plat::vbStr(static_cast<int64_t>(i)));
        if (cmbWave->listCount() > 0)
            cmbWave->setListIndex(0);
    }
}

FrmGrpSensor* mon::grpSensor()
{
    return sensor().data();
}

FrmGrpSetting* mon::grpSetting()
{
    return setting().data();
}

FrmGrpSensor* mon::createGrpSensor(mon::GraphModel& model, const lnk::SystemImage& image, ctl::MdiMainForm* mainWindow)
{
    // When a panel already exists it is returned as it is, and the arguments are not used; a call
    // with another model still gets the first panel.
    return sensor() ? sensor().data() : new FrmGrpSensor(model, image, mainWindow);
}

FrmGrpSetting* mon::createGrpSetting(mon::GraphModel& model, ctl::MdiMainForm* mainWindow)
{
    return setting() ? setting().data() : new FrmGrpSetting(model, mainWindow);
}

void mon::showGraphSidePanels()
{
    // A panel not made yet is skipped, and a visible one is not shown again.
    for (ctl::Form* panel : {static_cast<ctl::Form*>(grpSensor()), static_cast<ctl::Form*>(grpSetting())})
        if (panel && !panel->visible())
            panel->show();
}
