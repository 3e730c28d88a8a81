#include "settings_files/list_window.h"

#include "link/param_image.h"
#include "link/read_all.h"
#include "link/link_hooks.h"
#include "link/link_state.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "settings_files/file_layout.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/screen_view.h"
#include "settings_files/settings_files_hooks.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_layout.h"
#include "settings_files/window_support.h"
#include "settings_files/window_texts.h"
#include "texts/form_texts.h"

#include <QPointer>
#include <algorithm>
#include <array>

using namespace sfile;

namespace {

constexpr int kBoxWidth = 110;
constexpr int kItemWidth = 121;   // 1815 twips
constexpr int kValueWidth = 167;  // 2505 twips
// Types 4 and 6 have wider item labels (1930 and 1995 twips); their columns widen with them.
int itemWidthOf(int type)
{
    return type == 4 ? 1930 / 15 : type == 6 ? 1995 / 15 : kItemWidth;
}

int columnWidthOf(int type)
{
    return kBoxWidth + itemWidthOf(type) + kValueWidth + 12;
}

std::array<QPointer<FrmIchiran>, 7>& openLists()
{
    static std::array<QPointer<FrmIchiran>, 7> lists;
    return lists;
}

} // namespace

QString listWindowName(int t)
{
    return t == 0 ? QStringLiteral("frmIchiran") : QStringLiteral("frmIchiran%1").arg(t + 1);
}

FrmIchiran::FrmIchiran(int t)
    : ctl::Form(listWindowName(t)), type_(t)
{
    setCaption(QStringLiteral("Setting List"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    build();
    onLoad = [this] {
        sfile::installFormTextRoutines();
        subSetFormTexts(objectName());
        widenItemColumn();
        centerOnScreen();
    };
    back->onClick = [this] { unload(); };
}

void FrmIchiran::build()
{
    const int rows = listRowCount(type_);
    const std::vector<RowGroup> groups = listGroups(type_);
    const int itemWidth = itemWidthOf(type_);
    const int columnWidth = columnWidthOf(type_);
    int columns = 1;
    for (const RowGroup& g : groups)
        columns = std::max(columns, g.column + 1);
    const QString itemName = type_ == 0 ? QStringLiteral("lbl002") : QStringLiteral("lblItem");
    const QString valueName = type_ == 0 ? QStringLiteral("lbl003") : QStringLiteral("lblField");
    for (int r = 0; r <= rows; ++r) {
        lblItem.add(r, rowLabel(itemName, this, 0, 0, itemWidth))->hide();
        lblField.add(r, rowLabel(valueName, this, 0, 0, kValueWidth))->hide();
    }
    const auto placeRow = [&](int r, int x, int y) {
        lblItem(r)->move(x + kBoxWidth, y);
        lblField(r)->move(x + kBoxWidth + itemWidth, y);
        lblItem(r)->show();
        lblField(r)->show();
    };
    placeRow(0, 8, kHeaderTop);
    setHeaderRowCaptions(lblItem(0), lblField(0));
    std::vector<int> y(static_cast<size_t>(columns), kFirstRowTop);
    int bottom = kFirstRowTop;
    for (const RowGroup& g : groups) {
        const int x = 8 + g.column * columnWidth;
        int& top = y[static_cast<size_t>(g.column)];
        auto* box = lblDisp1.add(g.box, new ctl::Label(type_ == 0 ? QStringLiteral("lbl001") : QStringLiteral("lblDisp1"),
                                                       QString(), this));
        box->setBorderStyle(1);
        box->setBackColor(isThresholdBox(type_, g.box, true) ? 0xFF00u : 0xFFFF00u);
        box->setGeometry(x, top, kBoxWidth, static_cast<int>(g.rows.size()) * kRowPitch + 1);
        box->lower();
        for (int r : g.rows) {
            placeRow(r, x, top);
            top += kRowPitch;
        }
        bottom = std::max(bottom, top);
        const int caption = groupCaptionIndex(type_, g.box, true);
        if (caption < 0)
            continue;
        const QString name = type_ == 0 ? QStringLiteral("Label%1").arg(caption == 0 ? 1 : caption + 1) : QStringLiteral("lblDisp");
        auto* label = new ctl::Label(name, QString(), this);
        if (type_ != 0)
            lblDisp.add(caption, label);
        label->setBackStyle(0);
        label->setWordWrap(true);
        label->setGeometry(x + 3, box->y() + 1, kBoxWidth - 6, std::max(kRowPitch, box->height() - 2));
    }
    for (int i = 0; i < static_cast<int>(listCaptionIds(type_).size()); ++i)
        if (type_ != 0 && !lblDisp.hasIndex(i))
            lblDisp.add(i, new ctl::Label(QStringLiteral("lblDisp"), QString(), this))->hide();
    const int width = 16 + columns * columnWidth - 12;
    if (type_ == 0) {
        ctl::ControlArray<ctl::CommandButton> modoru;
        back = modoru.add(0, new ctl::CommandButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), this));
    } else {
        back = new ctl::CommandButton(QStringLiteral("cmdBack"), QStringLiteral("Back"), this);
    }
    back->setGeometry(width - 8 - 75, bottom + 10, 75, 25);
    setFixedSize(width, bottom + 45);
}

void FrmIchiran::widenItemColumn()
{
    sfile::widenItemColumn(this, lblItem, kBoxWidth, columnWidthOf(type_));
}

void FrmIchiran::markRow(int row, bool on)
{
    if (!lblItem.hasIndex(row))
        return;
    const ctl::VbColor color = on ? 0xFFFFu : ctl::kVbWindowBackground;
    lblItem(row)->setBackColor(color);
    lblField(row)->setBackColor(color);
}

void FrmIchiran::fill(const ListTable& table)
{
    for (int r = 1; r < static_cast<int>(table.rows.size()); ++r) {
        const ListRow& row = table.rows[static_cast<size_t>(r)];
        if (!row.written || !lblField.hasIndex(r))
            continue;
        if (type_ == 0)
            lblItem(r)->setCaption(row.itemId ? text(row.itemId) : QString());
        if (row.valueColor != CellColor::Window)
            paintCell(lblField(r), row.valueColor);
        lblField(r)->setCaption(row.value);
        if (row.marked)
            markRow(r, true);
    }
    if (type_ == 0) {
        for (int r : {22, 23}) {
            applyUiFont(lblItem(r), true);
            applyUiFont(lblField(r), true);
        }
    }
}

void subSetFormTexts_frmIchiran(FrmIchiran& form)
{
    const int t = form.ampType();
    form.setCaption(text(1900));
    applyUiFont(&form, false);
    form.back->setCaption(text(1901));
    applyUiFont(form.back, false);
    if (t == 0) {
        const std::pair<const char*, long> captions[] = {{"Label1", 1902}, {"Label2", 1903}, {"Label3", 1904},
                                                         {"Label4", 1905}, {"Label5", 1906}, {"Label8", 1907},
                                                         {"Label9", 1908}};
        for (const auto& [name, id] : captions) {
            if (auto* label = form.findChild<ctl::Label*>(QLatin1String(name))) {
                label->setCaption(text(id));
                applyUiFont(label, false);
            }
        }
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
        form.lblDisp(i)->setCaption(captions[static_cast<size_t>(i)] ? text(captions[static_cast<size_t>(i)]) : QString());
        if (i <= 7)
            applyUiFont(form.lblDisp(i), false);
    }
    const std::vector<long> items = listItemIds(t);
    for (int r = 1; r < static_cast<int>(items.size()); ++r)
        if (items[static_cast<size_t>(r)])
            form.lblItem(r)->setCaption(text(items[static_cast<size_t>(r)]));
    for (int r = 0; r <= listRowCount(t); ++r) {
        applyUiFont(form.lblItem(r), false);
        applyUiFont(form.lblField(r), false);
    }
}

namespace sfile {

FrmIchiran* settingListWindow(int t)
{
    if (t < 0 || t > 6)
        return nullptr;
    FrmIchiran* form = openLists()[static_cast<size_t>(t)];
    return form && form->loaded() ? form : nullptr;
}

void showSettingList(int t)
{
    if (t < 0 || t > 6)
        return;
    // The window comes from the screen registry when the program has one, else it is
    // kept here; either way the same window is filled again while it is open.
    QPointer<FrmIchiran>& slot = openLists()[static_cast<size_t>(t)];
    if (!slot && settingsFilesHooks().screenWindow)
        slot = qobject_cast<FrmIchiran*>(settingsFilesHooks().screenWindow(listWindowName(t)));
    if (!slot)
        slot = new FrmIchiran(t);
    FrmIchiran* form = slot;
    form->load();
    // Marks of an earlier fill go first.
    const int firstUnmarked = t == 6 ? 0 : 1;
    const int lastUnmarked = t == 0 ? 21 : listRowCount(t);
    for (int r = firstUnmarked; r <= lastUnmarked; ++r)
        form->markRow(r, false);
    ListContext context;
    context.clampUnitOutput1 = gTypParamImage.dblMonitorFocusOutput1;   // before the re-read
    context.decimal = regionalDecimal();
    if (!fnkReadAllSettings()) {
        endProgram();
        return;
    }
    if (lnk::endRequested)
        return;
    context.subType = gIntCurCh >= 0 && gIntCurCh < static_cast<int>(gAryAmpSubType.size())
                          ? gAryAmpSubType[static_cast<size_t>(gIntCurCh)]
                          : 0;
    const auto& find = settingsFilesHooks().findWindow;
    const FormScreenView view(find ? find(QStringLiteral("frmCfg")) : nullptr,
                              find ? find(QStringLiteral("frmCfgSensor")) : nullptr);
    form->fill(buildSettingList(t, 1, gTypParamImage, &view, context));
    form->show();
    form->raise();
}

} // namespace sfile
