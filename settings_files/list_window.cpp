/*
 * Builds, lays out, fills and finds the Setting List windows of the seven amplifier types. A
 * FrmIchiran builds its labels once, in its constructor. Its load handler sets the language texts
 * and lays the window out. showSettingList then clears the old marks, re-reads all settings,
 * builds the rows against the settings screen and fills them, and the fill lays the window out
 * again for the values. Three static lists share the windows: every window made, the window shown
 * per type, and the registry handles per type. The text and row-mark routines of each type act
 * only on a loaded window of that type, found among the windows made.
 */
#include "settings_files/list_window.h"

#include "frame/core/user_numbers.h"
#include "link/settings_access.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "link/link_hooks.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_registry.h"
#include "link/amp_catalogue.h"
#include "settings_files/file_layout.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/screen_view.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_layout.h"
#include "settings_files/window_support.h"
#include "settings_files/window_texts.h"

#include <QPointer>
#include <algorithm>
#include <array>
#include <vector>

using namespace sfile;

namespace {

// Least column widths in pixels; the item and value columns grow with their texts.
constexpr int kValueWidth = 167;  // 2505 twips
constexpr int kMargin = 8;
constexpr int kColumnGap = 12;
// Item labels are 1815 twips wide, 1930 on type 4 and 1995 on type 6.
const PerType<int> kItemWidths{1815 / 15, 1815 / 15, 1815 / 15, 1815 / 15, 1930 / 15, 1815 / 15, 1995 / 15};
int itemWidthOf(int type)
{
    return kItemWidths.of(type);
}

const PerType<const char*> kWindowNames{"frmIchiran",  "frmIchiran2", "frmIchiran3", "frmIchiran4",
                                        "frmIchiran5", "frmIchiran6", "frmIchiran7"};

// The windows' design sizes (outer frame, twips), types 0..6.
const DesignSize kDesignSizes[] = {{5520, 6405}, {5610, 8400}, {10920, 5325}, {5595, 5955},
                                   {6150, 9840}, {6105, 7680}, {6390, 6720}};

// Every list window made, of every type: the windows this folder finds again by their
// type (one deleted drops out).
std::vector<QPointer<FrmIchiran>>& madeLists()
{
    // Each FrmIchiran adds itself here in its constructor. A QPointer turns null when its window
    // is deleted, and loadedListWindow drops those entries.
    static std::vector<QPointer<FrmIchiran>> made;
    return made;
}

// The window showSettingList fills for each type, kept so that the next press refills the same
// window; settingListWindow reads only this list.
std::array<QPointer<FrmIchiran>, 7>& openLists()
{
    static std::array<QPointer<FrmIchiran>, 7> lists;
    return lists;
}

// The windows as the screen registry makes them, once registered.
std::array<shell::WindowHandle, 7>& registeredLists()
{
    static std::array<shell::WindowHandle, 7> lists;
    return lists;
}

// The loaded list window of the type, or nullptr (a window closed by Back stays behind,
// unloaded, until it is shown again).
FrmIchiran* loadedListWindow(int t)
{
    std::vector<QPointer<FrmIchiran>>& made = madeLists();
    // Deleted windows are dropped before the loop dereferences the pointers. Of several loaded
    // windows of one type, the first one made wins.
    std::erase_if(made, [](const QPointer<FrmIchiran>& form) { return form.isNull(); });
    for (FrmIchiran* form : made)
        if (form->ampType() == t && form->loaded())
            return form;
    return nullptr;
}

// Both labels of a row of the loaded list window of the type yellow or in the window
// background.
void paintListRow(int t, int row, bool on)
{
    FrmIchiran* form = loadedListWindow(t);
    // A row the window has no label for is ignored, so callers may pass any row number.
    if (!form || !form->lblItem.hasIndex(row))
        return;
    const ctl::VbColor color = on ? 0xFFFFu : ctl::kVbWindowBackground;
    form->lblItem(row)->setBackColor(color);
    form->lblField(row)->setBackColor(color);
}

// The row-mark routine of the type.
void markRowOfType(int t, int row, int16_t on)
{
    // Each type's routine paints the row of its own window.
    if (lnk::isAmpType(t))
        paintListRow(t, row, on != 0);
}

} // namespace

// Each routine forwards to paintListRow with its own fixed type, and any non-zero on marks the
// row.
void subMarkSettingListRowType0(int32_t row, int16_t on) { paintListRow(0, row, on != 0); }
void subMarkSettingListRowType1(int16_t row, int16_t on) { paintListRow(1, row, on != 0); }
void subMarkSettingListRowType2(int16_t row, int16_t on) { paintListRow(2, row, on != 0); }
void subMarkSettingListRowType3(int16_t row, int16_t on) { paintListRow(3, row, on != 0); }
void subMarkSettingListRowType4(int16_t row, int16_t on) { paintListRow(4, row, on != 0); }
void subMarkSettingListRowType5(int16_t row, int16_t on) { paintListRow(5, row, on != 0); }
void subMarkSettingListRowType6(int16_t row, int16_t on) { paintListRow(6, row, on != 0); }

QString listWindowName(int t)
{
    return QLatin1String(kWindowNames.of(t));
}

FrmIchiran::FrmIchiran(int t)
    : ctl::Form(listWindowName(t)), type_(t)
{
    // The window joins madeLists before it is built, so the text and mark routines can find it
    // once it is loaded.
    madeLists().emplace_back(this);
    setCaption(QStringLiteral("Setting List"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    build();
    // On each load the language texts come first, so layOut sizes the columns for the translated
    // texts, and the window is centred only once its final size is known.
    onLoad = [this] {
        sfile::runFormTextRoutineOf(*this);
        layOut();
        centerOnScreen();
    };
    // Back unloads the window rather than deleting it, so it stays in madeLists and openLists, and
    // the next showSettingList loads and refills it.
    back->onClick = [this] { unload(); };
}

void FrmIchiran::build()
{
    const int rows = listRowCount(type_);
    const std::vector<RowGroup> groups = listGroups(type_);
    // columns_ is one more than the highest group column; for example, groups in columns 0 and 2
    // give 3.
    for (const RowGroup& g : groups)
        columns_ = std::max(columns_, g.column + 1);
    const QString itemName = fixedDesign(type_) ? QStringLiteral("lbl002") : QStringLiteral("lblItem");
    const QString valueName = fixedDesign(type_) ? QStringLiteral("lbl003") : QStringLiteral("lblField");
    // Labels exist for rows 0 to rows inclusive, so a 23-row list has 24 of each. They start
    // hidden, and only the header and the rows a group places are shown.
    for (int r = 0; r <= rows; ++r) {
        lblItem.add(r, rowLabel(itemName, this, 0, 0, itemWidthOf(type_)))->hide();
        lblField.add(r, rowLabel(valueName, this, 0, 0, kValueWidth))->hide();
    }
    // placeRow only records the row's column and sets its y position; layOut later sets the x
    // positions and widths from the recorded column.
    const auto placeRow = [&](int r, int column, int y) {
        shownRows_.push_back({r, column});
        for (ctl::Label* l : {lblItem(r), lblField(r)}) {
            l->move(0, y);
            l->show();
        }
    };
    placeRow(0, 0, kHeaderTop);
    setHeaderRowCaptions(lblItem(0), lblField(0));
    groups_ = layOutGroupBoxes(this, type_, true, groups, columns_, lblDisp1, lblDisp);
    for (const GroupBoxLayout::Row& row : groups_.rows)
        placeRow(row.row, row.column, row.y);
    // Every caption index of the type gets a label, hidden when the group layout did not make one,
    // so the text routine finds lblDisp(i) for each index.
    for (int i = 0; i < static_cast<int>(listCaptionIds(type_).size()); ++i)
        if (!fixedDesign(type_) && !lblDisp.hasIndex(i))
            lblDisp.add(i, new ctl::Label(QStringLiteral("lblDisp"), QString(), this))->hide();
    if (fixedDesign(type_)) {
        // Type 0 keeps the name cmdModoru as element 0 of a control array; the array itself is
        // local, and only the button pointer is kept.
        ctl::ControlArray<ctl::CommandButton> modoru;
        back = modoru.add(0, new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), this));
    } else {
        back = new ctl::CommandButton(QStringLiteral("cmdBack"), QStringLiteral("Back"), this);
    }
    // Back is the window's only button: Enter and Esc both leave.
    back->setDefaultButton(true);
    back->setCancelButton(true);
    // This first layout uses the design widths, since no text has been set yet.
    layOut();
}

void FrmIchiran::layOut()
{
    QList<const ctl::Label*> items;
    QList<const ctl::Label*> values;
    for (const auto& [r, column] : shownRows_) {
        items << lblItem(r);
        values << lblField(r);
    }
    // Each column is as wide as its widest shown caption, but never narrower than its design
    // width.
    const int itemWidth = captionColumnWidth(items, itemWidthOf(type_));
    const int valueWidth = captionColumnWidth(values, kValueWidth);
    const int columnWidth = kBoxWidth + itemWidth + valueWidth;
    // All columns have the same width; column c starts at kMargin + c × (columnWidth +
    // kColumnGap).
    const auto left = [&](int column) { return kMargin + column * (columnWidth + kColumnGap); };
    for (const auto& [r, column] : shownRows_) {
        const int top = lblItem(r)->y();
        lblItem(r)->setGeometry(left(column) + kBoxWidth, top, itemWidth, kRowPitch + 1);
        lblField(r)->setGeometry(left(column) + kBoxWidth + itemWidth, top, valueWidth, kRowPitch + 1);
    }
    for (const auto& [box, column] : groups_.boxes)
        box->move(left(column), box->y());
    for (const auto& [caption, column] : groups_.captions)
        caption->move(left(column) + 3, caption->y());
    // The width works out to columns_ × columnWidth, plus the gaps between columns, plus 8 pixels
    // on each side; one column gives columnWidth + 16. The height leaves 10 pixels, then the
    // 25-pixel Back button, then 10 pixels more.
    const QSize content(left(columns_) - kColumnGap + kMargin, groups_.rowsBottom + 10 + 25 + 10);
    sizeToDesign(this, kDesignSizes[type_], content);
    // Back is placed from the window's actual size, which may exceed the design size: 8 pixels
    // from the right edge and 10 from the bottom.
    back->setGeometry(QWidget::width() - kMargin - 75, QWidget::height() - 10 - 25, 75, 25);
}

void FrmIchiran::fill(const ListTable& table)
{
    // The text routine sets the fonts of rows 1 to 21 on type 0; rows 22 and 23 get theirs here,
    // on every fill.
    if (fixedDesign(type_)) {
        // The threshold rows take the interface font and size before they are written.
        for (int r : {22, 23}) {
            applyUiFont(lblItem(r), true);
            applyUiFont(lblField(r), true);
        }
    }
    // Row 0 is the header and keeps its captions. A row the builder left unwritten, or that the
    // window has no label for, is skipped.
    for (int r = 1; r < static_cast<int>(table.rows.size()); ++r) {
        const ListRow& row = table.rows[static_cast<size_t>(r)];
        if (!row.written || !lblField.hasIndex(r))
            continue;
        if (fixedDesign(type_))
            lblItem(r)->setCaption(row.itemId ? text(row.itemId) : QString());
        // The cell colour is set before the caption, and rows with the Window colour are left
        // unpainted.
        if (row.valueColor != CellColor::Window)
            paintCell(lblField(r), row.valueColor);
        lblField(r)->setCaption(row.value);
        // Only marked rows are painted here; showSettingList has already cleared the marks of the
        // earlier fill.
        if (row.marked)
            markRowOfType(type_, r, 1);
    }
    // The columns follow what the rows now hold (the type-0 items come only now).
    layOut();
}

namespace {

// The texts of a Setting List window; the routines of the seven windows share them.
void listWindowTexts(FrmIchiran& form)
{
    const int t = form.ampType();
    form.setCaption(text(1900));
    applyUiFont(&form, false);
    form.back->setCaption(text(1901));
    applyUiFont(form.back, false);
    // Type 0 has its own named captions, and a name the window lacks is skipped.
    if (fixedDesign(t)) {
        const std::pair<const char*, long> captions[] = {{"Label1", 1902}, {"Label2", 1903}, {"Label3", 1904},
                                                         {"Label4", 1905}, {"Label5", 1906}, {"Label8", 1907},
                                                         {"Label9", 1908}};
        for (const auto& [name, id] : captions) {
            if (auto* label = form.findChild<ctl::Label*>(QLatin1String(name))) {
                label->setCaption(text(id));
                applyUiFont(label, false);
            }
        }
        // Only rows 1 to 21 take the font here; rows 22 and 23 take theirs in fill.
        for (int r = 1; r <= 21; ++r) {
            applyUiFont(form.lblItem(r), false);
            applyUiFont(form.lblField(r), false);
        }
        return;
    }
    const std::vector<long> captions = listCaptionIds(t);
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        if (!form.lblDisp.hasIndex(i))
            continue;
        // A caption id of 0 empties the caption, and only captions 0 to 7 get the interface font.
        form.lblDisp(i)->setCaption(captions[static_cast<size_t>(i)] ? text(captions[static_cast<size_t>(i)]) : QString());
        if (i <= 7)
            applyUiFont(form.lblDisp(i), false);
    }
    // The loop starts at 1 because index 0 is the header row. An item id of 0 leaves that row's
    // item caption unchanged.
    const std::vector<long> items = listItemIds(t);
    for (int r = 1; r < static_cast<int>(items.size()); ++r)
        if (items[static_cast<size_t>(r)])
            form.lblItem(r)->setCaption(text(items[static_cast<size_t>(r)]));
    // The fonts cover every row, the header included.
    for (int r = 0; r <= listRowCount(t); ++r) {
        applyUiFont(form.lblItem(r), false);
        applyUiFont(form.lblField(r), false);
    }
}

void listWindowTextsOf(int t)
{
    // Nothing happens unless a window of the type is loaded.
    if (FrmIchiran* form = loadedListWindow(t))
        listWindowTexts(*form);
}

} // namespace

void subSetFormTexts_frmIchiran() { listWindowTextsOf(0); }
void subSetFormTexts_frmIchiran2() { listWindowTextsOf(1); }
void subSetFormTexts_frmIchiran3() { listWindowTextsOf(2); }
void subSetFormTexts_frmIchiran4() { listWindowTextsOf(3); }
void subSetFormTexts_frmIchiran5() { listWindowTextsOf(4); }
void subSetFormTexts_frmIchiran6() { listWindowTextsOf(5); }
void subSetFormTexts_frmIchiran7() { listWindowTextsOf(6); }

namespace sfile {

FrmIchiran* settingListWindow(int t)
{
    // Only the window showSettingList keeps for the type counts, and only while it is loaded; a
    // type outside the amplifier types gives nullptr.
    if (!lnk::isAmpType(t))
        return nullptr;
    FrmIchiran* form = openLists()[static_cast<size_t>(t)];
    return form && form->loaded() ? form : nullptr;
}

void registerListWindows(shell::ScreenRegistry& registry)
{
    // Only the types listed in ampTypeRows are registered. Each factory ignores its arguments and
    // makes the window of the type it captured.
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        const int t = row.type;
        registeredLists()[static_cast<size_t>(t)] = registry.registerWindow(
            listWindowName(t), [t](shell::MainWindowAccess&, int) -> ctl::Form* { return new FrmIchiran(t); });
    }
}

void showSettingList(lnk::SettingsAccess& settings, int t, SettingsScreenWindows& windows, FileMessages& messages)
{
    if (!lnk::isAmpType(t))
        return;
    // The window comes from the screen registry when the program has one, else it is
    // kept here; either way the same window is filled again while it is open.
    QPointer<FrmIchiran>& slot = openLists()[static_cast<size_t>(t)];
    if (!slot)
        slot = qobject_cast<FrmIchiran*>(registeredLists()[static_cast<size_t>(t)].window());
    // When the registry gives no FrmIchiran, the cast yields null and the window is made here
    // instead.
    if (!slot)
        slot = new FrmIchiran(t);
    FrmIchiran* form = slot;
    // The window must be loaded before its marks are cleared, because the mark routines act only
    // on a loaded window.
    form->load();
    // Marks of an earlier fill go first.
    const int firstUnmarked = particleDesign(t) ? 0 : 1;
    const int lastUnmarked = fixedDesign(t) ? 21 : listRowCount(t);
    for (int r = firstUnmarked; r <= lastUnmarked; ++r)
        markRowOfType(t, r, 0);
    ListContext context;
    context.clampUnitOutput1 = settings.image().gTypParamImage.dblMonitorFocusOutput1;   // before the re-read
    context.decimal = core::userDecimal();
    // A failed read ends the program without showing the list, and an end already requested
    // returns quietly.
    if (!settings.readAllSettings()) {
        endProgram(settings.image(), messages);
        return;
    }
    if (settings.image().endRequested)
        return;
    context.channelType = settings.image().ampTypeOf(settings.image().gIntCurCh);
    // A current channel outside gAryAmpSubType gives sub-type 0.
    context.subType = settings.image().gIntCurCh >= 0 && settings.image().gIntCurCh < static_cast<int>(gAryAmpSubType.size())
                          ? gAryAmpSubType[static_cast<size_t>(settings.image().gIntCurCh)]
                          : 0;
    const FormScreenView view(windows.settingsWindow(), windows.currentSettingsPanel());
    // Mode 1 with a view evaluates every row's mark against the settings screen's controls.
    form->fill(buildSettingList(t, 1, settings.image().gTypParamImage, &view, context));
    // The window is shown and raised each time, so a second press brings the open window to the
    // front.
    form->show();
    form->raise();
}

} // namespace sfile
