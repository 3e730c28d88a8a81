/*
 * Builds and runs the comparison window for each amplifier type 0..6: one row of four labels per
 * setting (item, current value, arrow mark, file value), placed in group boxes across one or more
 * columns. showComparison creates a window, fills it from a CompareTable and shows it modally. OK
 * hands the path to applyLoadedFile with a WindowApplyUi that disables the buttons and drives the
 * progress bar, and the window closes afterwards. Every window made is kept in a list of
 * QPointers, so the per-type text routines find the loaded window of their type and write its
 * language texts.
 */
#include "settings_files/compare_window.h"
#include "settings_files/narrow_text.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/core/interface_state.h"
#include "platform/controls/control_util.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "settings_files/file_layout.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/load_settings.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_layout.h"
#include "settings_files/window_support.h"
#include "settings_files/window_texts.h"

#include <QPointer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

using namespace sfile;

namespace {

// Least column widths in pixels: item, current value, mark, file value; the
// columns grow with the texts they show.
constexpr int kItemWidth = 135;
constexpr int kValueWidth = 104;
constexpr int kMarkWidth = 22;
// kMargin is the outer left and right margin, also used for the progress bar and check box;
// kColumnGap separates neighbouring group columns in layOut's left().
constexpr int kMargin = 8;
constexpr int kColumnGap = 12;
// A long file name widens the value columns up to this; beyond it the header shows the
// name elided, the whole name in its tool tip.
constexpr int kFileNameWidthLimit = 240;

// The windows' design sizes (outer frame, twips), types 0..6.
const DesignSize kDesignSizes[] = {{6660, 6570}, {6720, 8415}, {11895, 5415}, {6720, 5970},
                                   {11895, 5835}, {11895, 5415}, {6555, 7125}};

// The window's row labels for type 0 carry the names of its design.
QString arrayName(int type, const char* name, const char* typeZeroName)
{
    // Only a type for which fixedDesign holds takes the type-zero names (lbl002 and the like), so
    // the control names differ by type while the code uses the same members.
    return QLatin1String(fixedDesign(type) ? typeZeroName : name);
}

// Every comparison window made, of every type: the windows this folder finds again by
// their type (one deleted drops out).
std::vector<QPointer<FrmSetteiImp>>& madeCompareWindows()
{
    // A function-local static, built on first use; each QPointer turns null when its window is
    // deleted, and loadedCompareWindow erases such entries before searching.
    static std::vector<QPointer<FrmSetteiImp>> made;
    return made;
}

// Indexed by amplifier type 0..6; the name is the form's control name and matches the suffix of
// the subSetFormTexts_ routine for that type.
const PerType<const char*> kWindowNames{"frmSetteiImp",  "frmSetteiImp2", "frmSetteiImp3", "frmSetteiImp4",
                                        "frmSetteiImp5", "frmSetteiImp6", "frmSetteiImp7"};

} // namespace

QString compareWindowName(int t)
{
    return QLatin1String(kWindowNames.of(t));
}

FrmSetteiImp::FrmSetteiImp(int t, const sfile::SettingsFilesServices& services)
    : ctl::Form(compareWindowName(t)), type_(t), services_(services)
{
    // Registered before anything else, so the text routines can find the window; the lookup also
    // requires loaded(), so a window built but not yet loaded is skipped.
    madeCompareWindows().emplace_back(this);
    setCaption(QStringLiteral("Load Settings"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setKeyPreview(true);
    build();
    // formLoad raises the open-dialog counter and the query-unload handler lowers it, so each load
    // is balanced by its close.
    onLoad = [this] { formLoad(); };
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
    cmdOk->onClick = [this] { okClick(); };
    cmdModoru->onClick = [this] { backClick(); };
}

void FrmSetteiImp::build()
{
    const int rows = compareRowCount(type_);
    const std::vector<RowGroup> groups = compareGroups(type_);
    // columns_ ends as the highest group column plus one: groups in columns 0 and 1 give two
    // columns.
    for (const RowGroup& g : groups)
        columns_ = std::max(columns_, g.column + 1);

    // Every row exists; rows no group shows lie outside the window and stay hidden.
    for (int r = 0; r <= rows; ++r) {
        lblItem.add(r, rowLabel(arrayName(type_, "lblItem", "lbl002"), this, 0, 0, kItemWidth));
        lblField.add(r, rowLabel(arrayName(type_, "lblField", "lbl003"), this, 0, 0, kValueWidth));
        lblMark.add(r, rowLabel(arrayName(type_, "lblMark", "lbl004"), this, 0, 0, kMarkWidth, 2));
        lblChange.add(r, rowLabel(arrayName(type_, "lblChange", "lbl005"), this, 0, 0, kValueWidth));
        // The header row has no arrow; the text routines later replace "->" with text 2508.
        lblMark(r)->setCaption(r == 0 ? QString() : QStringLiteral("->"));
        for (ctl::Label* l : {lblItem(r), lblField(r), lblMark(r), lblChange(r)})
            l->hide();
    }
    // placeRow sets only the row's y and records (row, column) in shownRows_; layOut later uses
    // that list for the column widths and each label's x.
    const auto placeRow = [&](int r, int column, int y) {
        shownRows_.push_back({r, column});
        for (ctl::Label* l : {lblItem(r), lblField(r), lblMark(r), lblChange(r)}) {
            l->move(0, y);
            l->show();
        }
    };

    // The header row over the first column.
    placeRow(0, 0, kHeaderTop);
    setHeaderRowCaptions(lblItem(0), lblField(0));
    // The result holds the boxes and captions with their columns, each shown row with its y, and
    // rowsBottom, which layOut uses for the window height.
    groups_ = layOutGroupBoxes(this, type_, false, groups, columns_, lblDisp1, lblDisp);
    for (const GroupBoxLayout::Row& row : groups_.rows)
        placeRow(row.row, row.column, row.y);
    // Captions that stand on no box (the air-particle headers) still exist.
    for (int i = 0; i < static_cast<int>(compareCaptionIds(type_).size()); ++i)
        if (!fixedDesign(type_) && !lblDisp.hasIndex(i))
            lblDisp.add(i, new ctl::Label(QStringLiteral("lblDisp"), QString(), this))->hide();
    if (fixedDesign(type_)) {
        // The header cells of type 0 are the design's single labels Label8 and Label9.
        for (auto [label, name] : {std::pair{lblItem(0), "Label8"}, std::pair{lblField(0), "Label9"}}) {
            // Clearing Index turns the two header cells from array members into single controls,
            // so compareWindowTexts finds them by name and gives them texts 2506 and 2507.
            label->setProperty("Index", QVariant());
            ctl::setControlName(label, QLatin1String(name));
        }
    }
    // The file name is lblDisp 11 on particle designs and 8 on the others; compareWindowTexts
    // skips exactly that index, so its caption loop never overwrites the file name.
    const int fileIndex = particleDesign(type_) ? 11 : 8;
    lblFileNm = fixedDesign(type_) ? new ctl::Label(QStringLiteral("lblFileNm"), QString(), this)
                           : lblDisp.add(fileIndex, new ctl::Label(QStringLiteral("lblDisp"), QString(), this));
    lblFileNm->setBorderStyle(1);
    // The file name, the apply's percentage and its status say nothing while they are
    // empty.
    ctl::setEmptyAccessibleName(lblFileNm, QString());
    lblFileNm->setBackColor(ctl::kVbWindowBackground);
    // The header's file-value cell stays hidden; layOut copies its geometry to lblFileNm, so the
    // file name stands in the header over the file-value column.
    lblChange(0)->hide();

    cmdOk = new ctl::CommandButton(QStringLiteral("cmdOk"), QStringLiteral("OK"), this);
    cmdModoru = new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), this);
    cmdOk->setDefaultButton(true);
    cmdModoru->setCancelButton(true);
    pgsBar = new ctl::ProgressBar(QStringLiteral("pgsBar"), this);
    lblParsent = new ctl::Label(QStringLiteral("lblParsent"), QString(), this);
    lblParsent->setBackStyle(0);
    lblParsent->setAlignment(1);
    lblStatus = new ctl::Label(QStringLiteral("lblStatus"), QString(), this);
    lblStatus->setBackStyle(0);
    ctl::setEmptyAccessibleName(lblParsent, QString());
    ctl::setEmptyAccessibleName(lblStatus, QString());
    chkUpdate = new ctl::CheckBox(QStringLiteral("chkUpdate"), QString(), this);
    // At this point the texts are still empty, so the columns take their least widths.
    layOut();
}

void FrmSetteiImp::layOut()
{
    QList<const ctl::Label*> items;
    QList<const ctl::Label*> values;
    QList<const ctl::Label*> marks;
    for (const auto& [r, column] : shownRows_) {
        items << lblItem(r);
        values << lblField(r) << lblChange(r);
        marks << lblMark(r);
    }
    const int itemWidth = captionColumnWidth(items, kItemWidth);
    // One width serves both value columns and also fits the file name up to the limit: values
    // needing 110 px and a name needing 300 px give max(110, min(240, 300)) = 240.
    const int valueWidth = std::max(captionColumnWidth(values, kValueWidth),
                                    std::min(kFileNameWidthLimit, captionColumnWidth({lblFileNm}, kValueWidth)));
    const int markWidth = captionColumnWidth(marks, kMarkWidth);
    const int columnWidth = kBoxWidth + itemWidth + 2 * valueWidth + markWidth;
    // Column n starts at 8 + n * (columnWidth + 12); with a columnWidth of 400, column 1 starts at
    // 420.
    const auto left = [&](int column) { return kMargin + column * (columnWidth + kColumnGap); };
    for (const auto& [r, column] : shownRows_) {
        int x = left(column) + kBoxWidth;
        const int top = lblItem(r)->y();
        const std::pair<ctl::Label*, int> cells[] = {
            {lblItem(r), itemWidth}, {lblField(r), valueWidth}, {lblMark(r), markWidth}, {lblChange(r), valueWidth}};
        for (const auto& [label, width] : cells) {
            label->setGeometry(x, top, width, kRowPitch + 1);
            x += width;
        }
    }
    for (const auto& [box, column] : groups_.boxes)
        box->move(left(column), box->y());
    for (const auto& [caption, column] : groups_.captions)
        caption->move(left(column) + 3, caption->y());
    lblFileNm->setGeometry(lblChange(0)->geometry());

    // Width: the right edge of the last column plus the margin. Height: rowsBottom, a 10 px gap,
    // the 25 px buttons and 10 px below them.
    const QSize content(left(columns_) - kColumnGap + kMargin, groups_.rowsBottom + 10 + 25 + 10);
    // kDesignSizes is indexed by type_, so the type must lie in 0..6.
    sizeToDesign(this, kDesignSizes[type_], content);
    const int w = QWidget::width();
    const int buttonsTop = QWidget::height() - 10 - 25;
    // Back sits at the right margin and OK 6 px to its left, both 10 px above the bottom edge.
    cmdModoru->setGeometry(w - kMargin - 65, buttonsTop, 65, 25);
    cmdOk->setGeometry(w - kMargin - 65 - 6 - 65, buttonsTop, 65, 25);
    // The progress bar runs from the margin to 90 px left of OK, but is never narrower than 60 px.
    pgsBar->setGeometry(kMargin, buttonsTop + 4, std::max(60, cmdOk->x() - 90), 18);
    lblParsent->setGeometry(pgsBar->x() + pgsBar->width() + 4, buttonsTop + 4, 36, 18);
    lblStatus->setGeometry(lblParsent->x() + 38, buttonsTop + 4, 20, 18);
    chkUpdate->setGeometry(kMargin, buttonsTop + 28, 300, 20);
}

void FrmSetteiImp::fill(const CompareTable& table, const QString& fileTitle)
{
    // The window is loaded before anything is written, and the file title is set after that.
    load();
    if (fixedDesign(type_)) {
        // The type-0 window's row labels and group boxes take the interface font and size
        // before the rows are written.
        for (int r : lblItem.indexes()) {
            for (ctl::Label* l : {lblItem(r), lblField(r), lblMark(r)})
                applyUiFont(l, true);
            if (r > 0)
                applyUiFont(lblChange(r), true);
        }
        for (int box : lblDisp1.indexes())
            applyUiFont(lblDisp1(box), true);
    }
    setFileTitle(fileTitle);
    // Row 0 is the header and is skipped; the loop stops at whichever runs out first, the table's
    // rows or the window's labels.
    for (int r = 1; r < static_cast<int>(table.rows.size()) && lblField.hasIndex(r); ++r) {
        const CompareRow& row = table.rows[static_cast<size_t>(r)];
        if (fixedDesign(type_))
            lblItem(r)->setCaption(row.itemId ? text(row.itemId) : QString());
        lblField(r)->setCaption(row.current.text);
        lblChange(r)->setCaption(row.file.text);
        paintCell(lblField(r), row.current);
        paintCell(lblChange(r), row.file);
    }
    // The columns follow what the rows now hold (the type-0 items come only now); a
    // window not yet shown stays centred at its new size.
    layOut();
    // Centred only while hidden, so a window already on screen keeps its place as it resizes.
    if (!isVisible())
        centerOnScreen();
}

void FrmSetteiImp::setFileTitle(const QString& fileTitle)
{
    // A name longer than the widened column is shown elided in the middle, whole in the
    // tool tip.
    const int room = kFileNameWidthLimit - 6;
    const QFontMetrics metrics(lblFileNm->font());
    lblFileNm->setCaption(metrics.horizontalAdvance(fileTitle) > room
                              ? metrics.elidedText(fileTitle, Qt::ElideMiddle, room)
                              : fileTitle);
    lblFileNm->setToolTip(fileTitle);
}

void FrmSetteiImp::formLoad()
{
    // The text routine writes the language texts first, so the layout that follows measures the
    // translated captions.
    sfile::runFormTextRoutineOf(*this);
    layOut();
    centerOnScreen();
    // The text routine has filled these labels with texts 2510 and 2511; they are cleared, and the
    // bar and check box stay hidden until an apply starts.
    lblParsent->setCaption(QString());
    lblStatus->setCaption(QString());
    chkUpdate->hide();
    pgsBar->hide();
    core::raiseOpenDialogs();
}

void FrmSetteiImp::backClick()
{
    // Back discards the loaded file, then refreshes the other screens.
    unload();
    services_.screens.refreshScreens();
}

namespace {

// OK's question, the buttons and the progress bar of a comparison window.
class WindowApplyUi final : public ApplyUi {
public:
    WindowApplyUi(FrmSetteiImp& form, FileMessages& messages) : form_(form), messages_(messages) {}
    bool confirm(int channel) const override
    {
        // Message 1155 is shown with the channel number and No as its default; only Yes confirms.
        return messages_.messageBox(1155, vbYesNo | vbQuestion | vbDefaultButton2, QString::number(channel)) == vbYes;
    }
    void started() const override
    {
        // Both buttons stay disabled while the apply runs, and repaint draws each change at once
        // rather than waiting for a queued update.
        form_.cmdModoru->setEnabled(false);
        form_.cmdOk->setEnabled(false);
        form_.pgsBar->setValue(0);
        form_.pgsBar->show();
        form_.chkUpdate->hide();
        form_.lblParsent->setCaption(QStringLiteral("0"));
        form_.lblStatus->setCaption(QStringLiteral("%"));
        form_.repaint();
    }
    void progress(int percent) const override
    {
        form_.lblParsent->setCaption(QString::number(percent));
        form_.pgsBar->setValue(percent);
        form_.repaint();
    }

private:
    FrmSetteiImp& form_;
    FileMessages& messages_;
};

} // namespace

void FrmSetteiImp::okClick()
{
    // Whatever the apply does, the window closes at the end: a failure never leaves it
    // open with its buttons disabled.
    struct CloseAtEnd {
        FrmSetteiImp* form;
        // The destructor runs after both a normal return and the catch. If the unload is refused,
        // the buttons are enabled again so the window stays usable.
        ~CloseAtEnd()
        {
            if (!form->unload()) {
                form->cmdOk->setEnabled(true);
                form->cmdModoru->setEnabled(true);
            }
        }
    } closeAtEnd{this};
    try {
        applyLoadedFile(type_, path_, WindowApplyUi(*this, services_.messages), services_);
    } catch (const std::exception& e) {
        services_.messages.reportError(QString::fromUtf8(e.what()));
    }
}

namespace {

// The texts of a comparison window; the routines of the seven windows share them.
void compareWindowTexts(FrmSetteiImp& form)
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
    if (fixedDesign(t)) {
        const std::pair<const char*, long> captions[] = {{"Label2", 2502}, {"Label3", 2503}, {"Label4", 2504},
                                                         {"Label5", 2505}, {"Label8", 2506}, {"Label9", 2507},
                                                         {"lblFileNm", 2509}};
        for (const auto& [name, id] : captions) {
            if (auto* label = form.findChild<ctl::Label*>(QLatin1String(name))) {
                label->setCaption(text(id));
                applyUiFont(label, false);
            }
        }
        // Rows 1..23 cover every data row of type 0, the type with 23 rows.
        for (int r = 1; r <= 23; ++r)
            form.lblMark(r)->setCaption(text(2508));
        return;
    }
    const std::vector<long> captions = compareCaptionIds(t);
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        // Skips indexes that have no label, and the file-name index of non-particle designs (8).
        if (!form.lblDisp.hasIndex(i) || (!particleDesign(t) && i == 8))
            continue;
        if (particleDesign(t) && i == 11)
            continue;
        QString caption = captions[static_cast<size_t>(i)] ? text(captions[static_cast<size_t>(i)]) : QString();
        // Particle designs narrow their caption texts, and all of their captions take the
        // interface font; other designs apply it only to indexes 0..7.
        if (particleDesign(t))
            caption = narrowText(caption);
        form.lblDisp(i)->setCaption(caption);
        if (particleDesign(t) || i <= 7)
            applyUiFont(form.lblDisp(i), false);
    }
    const std::vector<long> items = compareItemIds(t);
    // An item id of 0 leaves that row's caption as it was.
    for (int r = 1; r < static_cast<int>(items.size()); ++r)
        if (items[static_cast<size_t>(r)])
            form.lblItem(r)->setCaption(text(items[static_cast<size_t>(r)]));
    // Particle designs also give the header row's mark cell the text.
    for (int r = particleDesign(t) ? 0 : 1; r <= compareRowCount(t); ++r)
        form.lblMark(r)->setCaption(text(2508));
    for (int r = 0; r <= compareRowCount(t); ++r)
        for (QWidget* w : std::initializer_list<QWidget*>{form.lblItem(r), form.lblField(r), form.lblMark(r),
                                                          form.lblChange(r)})
            applyUiFont(w, true);
}

// The loaded comparison window of the type, or nullptr.
FrmSetteiImp* loadedCompareWindow(int t)
{
    std::vector<QPointer<FrmSetteiImp>>& made = madeCompareWindows();
    // Null entries are pruned first, so the loop dereferences only live windows; the first loaded
    // window of the type is returned.
    std::erase_if(made, [](const QPointer<FrmSetteiImp>& form) { return form.isNull(); });
    for (FrmSetteiImp* form : made)
        if (form->ampType() == t && form->loaded())
            return form;
    return nullptr;
}

void compareWindowTextsOf(int t)
{
    if (FrmSetteiImp* form = loadedCompareWindow(t))
        compareWindowTexts(*form);
}

} // namespace

// One routine per window name; the window type is the name's suffix minus one, with no suffix
// meaning type 0.
void subSetFormTexts_frmSetteiImp() { compareWindowTextsOf(0); }
void subSetFormTexts_frmSetteiImp2() { compareWindowTextsOf(1); }
void subSetFormTexts_frmSetteiImp3() { compareWindowTextsOf(2); }
void subSetFormTexts_frmSetteiImp4() { compareWindowTextsOf(3); }
void subSetFormTexts_frmSetteiImp5() { compareWindowTextsOf(4); }
void subSetFormTexts_frmSetteiImp6() { compareWindowTextsOf(5); }
void subSetFormTexts_frmSetteiImp7() { compareWindowTextsOf(6); }

namespace sfile {

void showComparison(const CompareTable& rows, const QString& path, const SettingsFilesServices& services)
{
    // Created only once the checks have passed, and gone when it closes, so the
    // open-dialog counter always comes back to where it was.
    auto form = std::make_unique<FrmSetteiImp>(rows.ampType, services);
    // The full path is stored for OK's apply, while the header shows only the file name.
    form->setFilePath(path);
    form->fill(rows, QFileInfo(path).fileName());
    form->showModal();
}

} // namespace sfile
