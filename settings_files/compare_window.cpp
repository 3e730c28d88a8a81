#include "settings_files/compare_window.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/core/interface_state.h"
#include "platform/controls/control_util.h"
#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/load_settings.h"
#include "settings_files/settings_files_hooks.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_layout.h"
#include "settings_files/window_support.h"
#include "settings_files/window_texts.h"
#include "texts/form_texts.h"

#include <QFileInfo>
#include <QVariant>
#include <algorithm>
#include <memory>

using namespace sfile;

namespace {

// Column widths in pixels: group box, item, current value, mark, file value.
constexpr int kBoxWidth = 110;
constexpr int kItemWidth = 135;
constexpr int kValueWidth = 104;
constexpr int kMarkWidth = 22;
constexpr int kColumnWidth = kBoxWidth + kItemWidth + 2 * kValueWidth + kMarkWidth + 12;

// The window's row labels for type 0 carry the names of its design.
QString arrayName(int type, const char* name, const char* typeZeroName)
{
    return QLatin1String(type == 0 ? typeZeroName : name);
}

} // namespace

QString compareWindowName(int t)
{
    return t == 0 ? QStringLiteral("frmSetteiImp") : QStringLiteral("frmSetteiImp%1").arg(t + 1);
}

FrmSetteiImp::FrmSetteiImp(int t)
    : ctl::Form(compareWindowName(t)), type_(t)
{
    setCaption(QStringLiteral("Load Settings"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setKeyPreview(true);
    build();
    onLoad = [this] { formLoad(); };
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
    cmdOk->onClick = [this] { okClick(); };
    cmdModoru->onClick = [this] { backClick(); };
}

void FrmSetteiImp::build()
{
    const int rows = compareRowCount(type_);
    const std::vector<RowGroup> groups = compareGroups(type_);
    int columns = 1;
    for (const RowGroup& g : groups)
        columns = std::max(columns, g.column + 1);

    // Every row exists; rows no group shows lie outside the window and stay hidden.
    for (int r = 0; r <= rows; ++r) {
        lblItem.add(r, rowLabel(arrayName(type_, "lblItem", "lbl002"), this, 0, 0, kItemWidth));
        lblField.add(r, rowLabel(arrayName(type_, "lblField", "lbl003"), this, 0, 0, kValueWidth));
        lblMark.add(r, rowLabel(arrayName(type_, "lblMark", "lbl004"), this, 0, 0, kMarkWidth, 2));
        lblChange.add(r, rowLabel(arrayName(type_, "lblChange", "lbl005"), this, 0, 0, kValueWidth));
        lblMark(r)->setCaption(r == 0 ? QString() : QStringLiteral("->"));
        for (ctl::Label* l : {lblItem(r), lblField(r), lblMark(r), lblChange(r)})
            l->hide();
    }
    const auto placeRow = [&](int r, int x, int y) {
        lblItem(r)->move(x + kBoxWidth, y);
        lblField(r)->move(x + kBoxWidth + kItemWidth, y);
        lblMark(r)->move(x + kBoxWidth + kItemWidth + kValueWidth, y);
        lblChange(r)->move(x + kBoxWidth + kItemWidth + kValueWidth + kMarkWidth, y);
        for (ctl::Label* l : {lblItem(r), lblField(r), lblMark(r), lblChange(r)})
            l->show();
    };

    // The header row over each column.
    for (int c = 0; c < columns; ++c) {
        const int x = 8 + c * kColumnWidth;
        if (c == 0) {
            placeRow(0, x, kHeaderTop);
            setHeaderRowCaptions(lblItem(0), lblField(0));
        }
    }
    int bottom = kFirstRowTop;
    std::vector<int> y(static_cast<size_t>(columns), kFirstRowTop);
    for (const RowGroup& g : groups) {
        if (g.rows.isEmpty())
            continue;
        const int x = 8 + g.column * kColumnWidth;
        int& top = y[static_cast<size_t>(g.column)];
        auto* box = lblDisp1.add(g.box, new ctl::Label(arrayName(type_, "lblDisp1", "lbl001"), QString(), this));
        box->setBorderStyle(1);
        box->setBackColor(isThresholdBox(type_, g.box, false) ? 0xFF00u : 0xFFFF00u);
        box->setGeometry(x, top, kBoxWidth, static_cast<int>(g.rows.size()) * kRowPitch + 1);
        box->lower();
        for (int r : g.rows) {
            placeRow(r, x, top);
            top += kRowPitch;
        }
        bottom = std::max(bottom, top);
        const int caption = groupCaptionIndex(type_, g.box, false);
        if (caption >= 0 && type_ != 0) {
            auto* label = lblDisp.add(caption, new ctl::Label(QStringLiteral("lblDisp"), QString(), this));
            label->setBackStyle(0);
            label->setWordWrap(true);
            label->setGeometry(x + 3, box->y() + 1, kBoxWidth - 6, std::max(kRowPitch, box->height() - 2));
        }
    }
    // Captions that stand on no box (the air-particle headers) still exist.
    for (int i = 0; i < static_cast<int>(compareCaptionIds(type_).size()); ++i)
        if (type_ != 0 && !lblDisp.hasIndex(i))
            lblDisp.add(i, new ctl::Label(QStringLiteral("lblDisp"), QString(), this))->hide();
    if (type_ == 0) {
        // The design's group captions of type 0 on boxes 1, 2, 6 and 7.
        const std::pair<int, const char*> captions[] = {{1, "Label2"}, {2, "Label3"}, {6, "Label4"}, {7, "Label5"}};
        for (const auto& [box, name] : captions) {
            auto* label = new ctl::Label(QLatin1String(name), QString(), this);
            label->setBackStyle(0);
            label->setWordWrap(true);
            const ctl::Label* b = lblDisp1(box);
            label->setGeometry(b->x() + 3, b->y() + 1, kBoxWidth - 6, std::max(kRowPitch, b->height() - 2));
        }
        // The header cells of type 0 are the design's single labels Label8 and Label9.
        for (auto [label, name] : {std::pair{lblItem(0), "Label8"}, std::pair{lblField(0), "Label9"}}) {
            label->setProperty("Index", QVariant());
            ctl::setControlName(label, QLatin1String(name));
        }
    }
    const int fileIndex = type_ == 6 ? 11 : 8;
    lblFileNm = type_ == 0 ? new ctl::Label(QStringLiteral("lblFileNm"), QString(), this)
                           : lblDisp.add(fileIndex, new ctl::Label(QStringLiteral("lblDisp"), QString(), this));
    lblFileNm->setBorderStyle(1);
    lblFileNm->setBackColor(ctl::kVbWindowBackground);
    lblFileNm->setGeometry(lblChange(0)->geometry());
    lblChange(0)->hide();

    const int width = 16 + columns * kColumnWidth - 12;
    const int buttonsTop = bottom + 10;
    cmdOk = new ctl::CommandButton(QStringLiteral("cmdOk"), QStringLiteral("OK"), this);
    cmdModoru = new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), this);
    cmdModoru->setGeometry(width - 8 - 65, buttonsTop, 65, 25);
    cmdOk->setGeometry(width - 8 - 65 - 6 - 65, buttonsTop, 65, 25);
    pgsBar = new ctl::ProgressBar(QStringLiteral("pgsBar"), this);
    pgsBar->setGeometry(8, buttonsTop + 4, std::max(60, cmdOk->x() - 90), 18);
    lblParsent = new ctl::Label(QStringLiteral("lblParsent"), QString(), this);
    lblParsent->setBackStyle(0);
    lblParsent->setAlignment(1);
    lblParsent->setGeometry(pgsBar->x() + pgsBar->width() + 4, buttonsTop + 4, 36, 18);
    lblStatus = new ctl::Label(QStringLiteral("lblStatus"), QString(), this);
    lblStatus->setBackStyle(0);
    lblStatus->setGeometry(lblParsent->x() + 38, buttonsTop + 4, 20, 18);
    chkUpdate = new ctl::CheckBox(QStringLiteral("chkUpdate"), QString(), this);
    chkUpdate->setGeometry(8, buttonsTop + 28, 300, 20);
    setFixedSize(width, buttonsTop + 25 + 10);
}

void FrmSetteiImp::fill(const CompareTable& table, const QString& fileTitle)
{
    load();
    lblFileNm->setCaption(fileTitle);
    for (int r = 1; r < static_cast<int>(table.rows.size()) && lblField.hasIndex(r); ++r) {
        const CompareRow& row = table.rows[static_cast<size_t>(r)];
        if (type_ == 0)
            lblItem(r)->setCaption(row.itemId ? text(row.itemId) : QString());
        lblField(r)->setCaption(row.current.text);
        lblChange(r)->setCaption(row.file.text);
        paintCell(lblField(r), row.current.color);
        paintCell(lblChange(r), row.file.color);
    }
}

void FrmSetteiImp::formLoad()
{
    sfile::installFormTextRoutines();
    subSetFormTexts(objectName());
    widenItemColumn();
    centerOnScreen();
    lblParsent->setCaption(QString());
    lblStatus->setCaption(QString());
    chkUpdate->hide();
    pgsBar->hide();
    core::raiseOpenDialogs();
}

void FrmSetteiImp::widenItemColumn()
{
    sfile::widenItemColumn(this, lblItem, kBoxWidth, kColumnWidth);
}

void FrmSetteiImp::backClick()
{
    unload();
    if (settingsFilesHooks().refreshScreens)
        settingsFilesHooks().refreshScreens();
}

void FrmSetteiImp::okClick()
{
    // Whatever the apply does, the window closes at the end: a failure never leaves it
    // open with its buttons disabled.
    struct CloseAtEnd {
        FrmSetteiImp* form;
        ~CloseAtEnd()
        {
            if (!form->unload()) {
                form->cmdOk->setEnabled(true);
                form->cmdModoru->setEnabled(true);
            }
        }
    } closeAtEnd{this};
    try {
        ApplyUi ui;
        ui.confirm = [](int channel) {
            return showMessage(1155, vbYesNo | vbQuestion | vbDefaultButton2, QString::number(channel)) == vbYes;
        };
        ui.started = [this] {
            cmdModoru->setEnabled(false);
            cmdOk->setEnabled(false);
            pgsBar->setValue(0);
            pgsBar->show();
            chkUpdate->hide();
            lblParsent->setCaption(QStringLiteral("0"));
            lblStatus->setCaption(QStringLiteral("%"));
            repaint();
        };
        ui.progress = [this](int percent) {
            lblParsent->setCaption(QString::number(percent));
            pgsBar->setValue(percent);
            repaint();
        };
        applyLoadedFile(type_, path_, ui);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

void subSetFormTexts_frmSetteiImp(FrmSetteiImp& form)
{
    const int t = form.ampType();
    form.setCaption(text(2500));
    applyUiFont(&form, false);
    form.cmdModoru->setCaption(text(202));
    form.cmdOk->setCaption(text(201));
    form.lblParsent->setCaption(text(2510));
    form.lblStatus->setCaption(text(2511));
    form.chkUpdate->setText(text(1154));
    for (QWidget* w : std::initializer_list<QWidget*>{form.cmdModoru, form.cmdOk, form.lblParsent, form.lblStatus,
                                                      form.chkUpdate})
        applyUiFont(w, false);
    if (t == 0) {
        const std::pair<const char*, long> captions[] = {{"Label2", 2502}, {"Label3", 2503}, {"Label4", 2504},
                                                         {"Label5", 2505}, {"Label8", 2506}, {"Label9", 2507},
                                                         {"lblFileNm", 2509}};
        for (const auto& [name, id] : captions) {
            if (auto* label = form.findChild<ctl::Label*>(QLatin1String(name))) {
                label->setCaption(text(id));
                applyUiFont(label, false);
            }
        }
        for (int r = 1; r <= 23; ++r)
            form.lblMark(r)->setCaption(text(2508));
        return;
    }
    const std::vector<long> captions = compareCaptionIds(t);
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        if (!form.lblDisp.hasIndex(i) || (t != 6 && i == 8))
            continue;
        if (t == 6 && i == 11)
            continue;
        QString caption = captions[static_cast<size_t>(i)] ? text(captions[static_cast<size_t>(i)]) : QString();
        if (t == 6)
            caption = caption.normalized(QString::NormalizationForm_KC);   // narrow characters
        form.lblDisp(i)->setCaption(caption);
        if (t == 6 || i <= 7)
            applyUiFont(form.lblDisp(i), false);
    }
    const std::vector<long> items = compareItemIds(t);
    for (int r = 1; r < static_cast<int>(items.size()); ++r)
        if (items[static_cast<size_t>(r)])
            form.lblItem(r)->setCaption(text(items[static_cast<size_t>(r)]));
    for (int r = t == 6 ? 0 : 1; r <= compareRowCount(t); ++r)
        form.lblMark(r)->setCaption(text(2508));
    for (int r = 0; r <= compareRowCount(t); ++r)
        for (QWidget* w : std::initializer_list<QWidget*>{form.lblItem(r), form.lblField(r), form.lblMark(r),
                                                          form.lblChange(r)})
            applyUiFont(w, true);
}

namespace sfile {

void showComparison(const CompareTable& rows, const QString& path)
{
    // Created only once the checks have passed, and gone when it closes, so the
    // open-dialog counter always comes back to where it was.
    auto form = std::make_unique<FrmSetteiImp>(rows.ampType);
    form->setFilePath(path);
    form->fill(rows, QFileInfo(path).fileName());
    form->showModal();
}

} // namespace sfile
