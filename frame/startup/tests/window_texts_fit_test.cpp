// Every window of the program, loaded in each language: its texts come from the language
// library without a missing id, the windows that read a Label ini section find theirs,
// and every caption fits the control that shows it, measured with the fonts the program
// gives its controls.
#include "frame/shell/tests/main_window_test_support.h"

#include "frame/core/language_library.h"
#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "link/param_image.h"
#include "frame/config/app_config_files.h"
#include "frame/config/label_ini.h"
#include "frame/core/control_text.h"
#include "link/defaults.h"
#include "link/link_state.h"
#include "monitoring/channel_header_hooks.h"
#include "frame/startup/screen_wiring.h"
#include "platform/controls/form.h"
#include "platform/controls/tab_strip.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/version_dialog.h"
#include "frame/startup/startup_window.h"
#include "monitoring/channel_wait_box.h"
#include "monitoring/digital_config_window.h"
#include "monitoring/digital_out_select_window.h"
#include "monitoring/graph_dialogs.h"
#include "monitoring/graph_option_dialog.h"
#include "monitoring/log_run_window.h"
#include "monitoring/log_time_dialog.h"
#include "monitoring/oneshot_viewer.h"
#include "monitoring/wave_comment_dialog.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "texts/form_texts.h"
#include "wizards/scaling_windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableWidget>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <memory>

using namespace mainwin_test;

namespace {

// The windows that apply their own section of the Label ini file when they load.
const QStringList& labelIniWindows()
{
    static const QStringList names = {QStringLiteral("frmMAIN"),   QStringLiteral("frmDigMain"),
                                      QStringLiteral("frmDigConfig"), QStringLiteral("frmLog"),
                                      QStringLiteral("frmOutSelect"), QStringLiteral("frmFolder"),
                                      QStringLiteral("frmDialogDouble"), QStringLiteral("frmCfgBank"),
                                      QStringLiteral("frmLogGrp")};
    return names;
}

QString oneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// The lines of a caption as the control draws them (CR LF and LF both break a line).
QStringList captionLines(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
}

// The width a caption needs on one line each (the widest of its lines).
int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : captionLines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The height of n lines of the font: the line spacing between them, a line's height for
// the last one.
int linesHeight(const QFontMetrics& metrics, int lines)
{
    return (lines - 1) * metrics.lineSpacing() + metrics.height();
}

// Whether the ink of a block of lines stays inside the control when the block stands in
// the room as the alignment puts it: the font's height holds blank room above and below
// the glyphs, which the control's edge may cut without cutting the text.
QString inkMisfit(const QFontMetrics& metrics, const QStringList& lines, const QRect& room, Qt::Alignment alignment,
                  int controlHeight)
{
    const int count = static_cast<int>(lines.size());
    const int block = linesHeight(metrics, count);
    int top = room.top() + (room.height() - block) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top();
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    int inkAbove = 0;
    int inkBelow = 0;
    for (const QString& line : lines) {
        const QRect ink = metrics.tightBoundingRect(line);
        inkAbove = std::min(inkAbove, ink.top());
        inkBelow = std::max(inkBelow, ink.bottom() + 1);
    }
    const int inkTop = top + metrics.ascent() + inkAbove;
    const int inkBottom = top + (count - 1) * metrics.lineSpacing() + metrics.ascent() + inkBelow;
    if (inkTop < 0 || inkBottom > controlHeight)
        return QStringLiteral("%1 line(s) need %2 px, the control is %3 px high").arg(count).arg(block).arg(controlHeight);
    return {};
}

// A page of a tab strip: a frame inside a sibling strip's rectangle whose index has a
// tab; the strip shows it when its tab is chosen.
bool isTabPage(const QWidget* frame)
{
    const QWidget* parent = frame->parentWidget();
    if (!parent)
        return false;
    const QVariant index = frame->property("Index");
    for (const ctl::TabStrip* strip : parent->findChildren<const ctl::TabStrip*>(Qt::FindDirectChildrenOnly))
        if (strip->geometry().contains(frame->geometry()) && (!index.isValid() || index.toInt() < strip->count()))
            return true;
    return false;
}

// A control the user can never see: hidden itself, or inside a container that is hidden
// and is not a page that a tab brings up (the pages hidden at load count like the one
// shown).
bool hiddenForGood(const QWidget* control)
{
    for (const QWidget* w = control; w && !w->isWindow() && !qobject_cast<const ctl::Form*>(w); w = w->parentWidget())
        if (w->isHidden() && (w == control || !isTabPage(w)))
            return true;
    return control->isHidden();
}

// Why a label's caption does not fit, or an empty text.
QString labelMisfit(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    QStringList lines = captionLines(label->text());
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  Qt::TextWordWrap | int(label->alignment()), label->text());
        if (needed.width() > room.width())
            return QStringLiteral("a word wider than the label (%1 > %2 px)").arg(needed.width()).arg(room.width());
        const int wrapped = 1 + std::max(0, (needed.height() - metrics.height()) / metrics.lineSpacing());
        while (lines.size() < wrapped)
            lines << lines.constLast();
    } else {
        const int width = widestLine(metrics, label->text());
        if (width > room.width())
            return QStringLiteral("%1 > %2 px wide").arg(width).arg(room.width());
    }
    return inkMisfit(metrics, lines, room, label->alignment(), label->height());
}

// The room the style leaves a button's caption: beside the indicator of a check box or
// an option button, inside the bevel of a push button.
QRect buttonTextRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(frame, 0, -frame, 0);
}

QString buttonMisfit(const QAbstractButton* button)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        const QSize hint = tool->sizeHint();
        if (hint.width() > tool->width())
            return QStringLiteral("%1 > %2 px wide").arg(hint.width()).arg(tool->width());
        return {};
    }
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const QFontMetrics metrics(button->font());
    const QRect room = buttonTextRoom(button);
    const int width = widestLine(metrics, text);
    if (width > room.width())
        return QStringLiteral("%1 > %2 px wide").arg(width).arg(room.width());
    return inkMisfit(metrics, captionLines(text), room, Qt::AlignVCenter, button->height());
}

// The name of the window a control shows in: the nearest form or window above it (the
// start-up window holds its connection dialog).
QString windowOf(const QWidget* control)
{
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const ctl::Form*>(w) || w->isWindow())
            return w->objectName();
    return QString();
}

// The container that cuts part of a control off (the control reaches past its edge),
// or an empty text.
QString cutBy(const QWidget* control)
{
    QRect rect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
        const QRect area(w->mapTo(control->window(), QPoint(0, 0)), w->size());
        // A control wholly outside its container is never seen, like a hidden one.
        if (!area.intersects(rect))
            return {};
        if (!area.contains(rect))
            return QStringLiteral("cut by %1 (%2 px outside)").arg(w->objectName()).arg(
                std::max({area.left() - rect.left(), rect.right() - area.right(), area.top() - rect.top(),
                          rect.bottom() - area.bottom()}));
        if (w->isWindow())
            break;
    }
    return {};
}

// Every caption of the window that does not fit: "window.control "text": why".
QStringList misfits(QWidget* window)
{
    QStringList out;
    auto note = [&](const QWidget* control, const QString& text, const QString& why) {
        if (!why.isEmpty())
            out << windowOf(control) + QLatin1Char('.') + control->objectName() + QStringLiteral(" \"") + oneLine(text) + QStringLiteral("\": ") + why;
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (hiddenForGood(label) || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText)
            continue;
        const QString why = labelMisfit(label);
        note(label, label->text(), why.isEmpty() ? cutBy(label) : why);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (hiddenForGood(button) || button->text().isEmpty())
            continue;
        const QString why = buttonMisfit(button);
        note(button, button->text(), why.isEmpty() ? cutBy(button) : why);
    }
    // Grid cells wrap their text inside the cell's margins; every line must show.
    for (QTableWidget* grid : window->findChildren<QTableWidget*>()) {
        if (hiddenForGood(grid))
            continue;
        // A grid sized to its rows must not run over a button beside it.
        for (QAbstractButton* button : grid->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (!hiddenForGood(button) && button->geometry().intersects(grid->geometry()))
                note(grid, button->text(), QStringLiteral("the grid runs over %1").arg(button->objectName()));
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* item = grid->item(r, c);
                if (!item || item->text().isEmpty() || grid->isRowHidden(r) || grid->isColumnHidden(c))
                    continue;
                // A cell without a font of its own shows the grid's; the grid line takes
                // the cell's last pixel column and row.
                const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
                const QFontMetrics metrics(font);
                const int line = grid->showGrid() ? 1 : 0;
                const QRect cell(0, 0, grid->columnWidth(c) - line, grid->rowHeight(r) - line);
                const QRect room = cell.adjusted(margin, 0, -margin, 0);
                // The cell breaks lines at word boundaries, a word too long for the cell
                // anywhere, as the grid's delegate does.
                QTextLayout layout(item->text(), font);
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                QStringList lines;
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(room.width());
                    lines << item->text().mid(line.textStart(), line.textLength());
                }
                layout.endLayout();
                const QString why = inkMisfit(metrics, lines, room, Qt::AlignVCenter, cell.height());
                if (!why.isEmpty())
                    note(grid, item->text(), QStringLiteral("cell %1,%2: ").arg(r).arg(c) + why);
            }
        }
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (hiddenForGood(bar))
            continue;
        // The pages of a strip stand below its tabs (the captions set the tabs' height).
        if (auto* strip = qobject_cast<ctl::TabStrip*>(bar)) {
            int tabsBottom = 0;
            for (int i = 0; i < bar->count(); ++i)
                tabsBottom = std::max(tabsBottom, bar->tabRect(i).bottom() + 1);
            for (QWidget* page : bar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (page != bar && isTabPage(page) && page->y() < bar->y() + tabsBottom)
                    note(page, QString(), QStringLiteral("the page covers the tabs of %1 (%2 px)")
                                              .arg(strip->objectName())
                                              .arg(bar->y() + tabsBottom - page->y()));
        }
        const QFontMetrics metrics(bar->font());
        auto* strip = qobject_cast<ctl::TabStrip*>(bar);
        // A strip that breaks captions draws every caption itself, centred in the whole
        // tab; it shows that it wraps by a broken caption.
        bool wrapping = false;
        for (int i = 0; strip && i < bar->count(); ++i)
            wrapping = wrapping || strip->shownCaption(i + 1) != bar->tabText(i);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            // A tab strip may break a caption onto two lines; it draws it centred in the
            // whole tab. A plain tab bar draws one line inside the style's padding.
            const QString shown = QString(strip ? strip->shownCaption(i + 1) : bar->tabText(i)).remove(QLatin1Char('&'));
            const QRect tab = bar->tabRect(i);
            // Where the style draws a one-line caption (and elides what does not fit).
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = tab;
            option.text = shown;
            option.shape = bar->shape();
            const int room = wrapping ? tab.width()
                                      : bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
            const int width = widestLine(metrics, shown);
            QString why;
            if (width > room)
                why = QStringLiteral("%1 > %2 px wide").arg(width).arg(room);
            else
                why = inkMisfit(metrics, captionLines(shown), QRect(0, 0, tab.width(), tab.height()), Qt::AlignVCenter,
                                tab.height());
            if (!why.isEmpty())
                note(bar, shown, QStringLiteral("tab %1: ").arg(i) + why);
        }
    }
    return out;
}

// The windows that their screens open themselves (dialogs, wizards, the start-up
// windows), made on their own; the others come from the screen registry.
struct OwnWindow {
    const char* name;
    std::function<QWidget*()> make;
};

wiz::MeasureSession& measureSession()
{
    static wiz::MeasureSession session;
    return session;
}

const std::vector<OwnWindow>& ownWindows()
{
    static const std::vector<OwnWindow> windows = {
        {"frmStartUp", [] { return new FrmStartUp(QStringList()); }},
        {"frmLoging", [] { return new FrmLoging; }},
        {"frmVersion", [] { return new FrmVersion; }},
        {"frmFolder", [] { return new FrmFolder; }},
        {"frmConfiguration", [] { return new FrmConfiguration; }},
        {"frmDigConfig", [] { return new FrmDigConfig; }},
        {"frmOutSelect",
         [] {
             static QString list;
             return new FrmOutSelect(list);
         }},
        {"frmConfirmation2", [] { return new FrmConfirmation2; }},
        {"frmDialog", [] { return new FrmDialog; }},
        {"frmDialogTime", [] { return new FrmDialogTime; }},
        {"frmGrpOption", [] { return new FrmGrpOption; }},
        {"frmGrpApp", [] { return new FrmGrpApp; }},
        {"frmWaveComment", [] { return new FrmWaveComment; }},
        {"frmLogGrp", [] { return new FrmLogGrp; }},
        {"frmComment", [] { return new FrmComment; }},
        {"frmBankNameChange", [] { return new FrmBankNameChange; }},
        {"frmSetteiImp", [] { return new FrmSetteiImp(0); }},
        {"frmSetteiImp2", [] { return new FrmSetteiImp(1); }},
        {"frmSetteiImp3", [] { return new FrmSetteiImp(2); }},
        {"frmSetteiImp4", [] { return new FrmSetteiImp(3); }},
        {"frmSetteiImp5", [] { return new FrmSetteiImp(4); }},
        {"frmSetteiImp6", [] { return new FrmSetteiImp(5); }},
        {"frmSetteiImp7", [] { return new FrmSetteiImp(6); }},
        {"frmScaling", [] { return new wiz::FrmScaling; }},
        {"frmScalingSub", [] { return new wiz::FrmScalingSub; }},
        {"frmScaling1", [] { return new wiz::FrmScaling1(measureSession()); }},
        {"frmScaling2", [] { return new wiz::FrmScaling2(measureSession()); }},
        {"frmScaling3", [] { return new wiz::FrmScaling3; }},
        {"frmScalingDialog",
         [] { return new wiz::FrmScalingDialog(wiz::ValueTarget::FirstPoint, QStringLiteral("frmScalingDialog"), QString()); }},
    };
    return windows;
}

// Names of the dispatcher whose routine stands ready for a window the program never
// opens: there is nothing to measure.
const QStringList& windowsNeverMade()
{
    static const QStringList names = {QStringLiteral("frmAMPSelect"), QStringLiteral("frmConfirmation"),
                                      QStringLiteral("frmDialogData")};
    return names;
}

class WindowTextsFit : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        for (const char* file : {"LabelENG.ini", "LabelJPN.ini", "AppConfigENG.ini", "AppConfigJPN.ini"}) {
            const QString name = QString::fromLatin1(file);
            ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/dist/files/") + name,
                                    programDir.path() + QLatin1Char('/') + name))
                << file;
        }
        MainWindowFixture::SetUp();
        english = GetParam();
        ASSERT_TRUE(loadLanguage(english));
        gLngEnglish = english ? 1 : 0;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gStrLabelFile = QStringLiteral("Label") + gStrLangCode + QStringLiteral(".ini");
        // The start-up window's routine is the first to run and names the interface font.
        gStrFontName = fncFenwickLoadResString(100);
        // The windows list what the application configuration holds.
        ASSERT_NE(fnkReadAppConfigIni(QStringLiteral("AppConfig") + gStrLangCode + QStringLiteral(".ini")), 0);
        // The output choice lists the connected channels.
        gDblChCount = 1;
        gStrDelimit = QStringLiteral(",");
    }
    void registerScreens() override { startup::registerScreens(); }

    // Loads one window (its load runs its texts; a window that is no form gets them from
    // the dispatcher) and notes what went wrong: a box (a text id the library lacks), a
    // missing Label section or a Label line that names no control, a caption that does
    // not fit.
    void checkWindow(const QString& name, QWidget* window, const std::function<void()>& load)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        const qsizetype boxesBefore = boxes.shown().size();
        load();
        // A window whose layout sizes it gets its size when it is shown.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* w : widgets)
            if (w->isWindow() && w->layout() && !w->testAttribute(Qt::WA_Resized))
                w->adjustSize();
        // Layouts that follow a caption (the tool bar's buttons) settle in posted events.
        QCoreApplication::sendPostedEvents();
        checked << name;
        for (qsizetype i = boxesBefore; i < boxes.shown().size(); ++i)
            problems << name + QStringLiteral(": box \"") + oneLine(boxes.shown().at(i).text) + QLatin1Char('"');
        if (labelIniWindows().contains(name))
            problems << labelSectionProblems(name, window);
        problems << misfits(window);
    }

    // The window's Label section exists and each of its lines names the window or one of
    // its controls (a line naming none would leave a caption in the design's words).
    QStringList labelSectionProblems(const QString& name, QWidget* window) const
    {
        const QStringList lines = plat::profileGetSection(name, plat::programFile(gStrLabelFile), 4096);
        if (lines.isEmpty())
            return {name + QStringLiteral(": no section in ") + gStrLabelFile};
        QStringList out;
        const QList<QObject*> controls = core::windowControls(window);
        for (const QString& line : lines) {
            const std::optional<LabelIniEntry> entry = cfg::parseLabelIniLine(line);
            if (!entry || entry->control == name)
                continue;
            const bool named = std::any_of(controls.begin(), controls.end(), [&](const QObject* c) {
                return c->objectName().compare(entry->control, Qt::CaseInsensitive) == 0 ||
                       c->objectName().startsWith(entry->control + QLatin1Char('('), Qt::CaseInsensitive);
            });
            if (!named)
                out << name + QStringLiteral(": the Label line \"") + line + QStringLiteral("\" names no control");
        }
        return out;
    }

    std::string report() const
    {
        return (english ? std::string("English, ") : std::string("Japanese, ")) + std::to_string(problems.size()) +
               " problems in " + checked.join(QLatin1Char(' ')).toStdString() + ":\n" +
               problems.join(QLatin1Char('\n')).toStdString();
    }

    bool english = false;
    QStringList problems;
    QStringList checked;
};

// The fonts the routines set must be the ones the program shows under X: measured with a
// fallback font the test would prove nothing.
TEST_P(WindowTextsFit, InterfaceFontIsInstalled)
{
    ASSERT_FALSE(gStrFontName.isEmpty());
    const QFont font(gStrFontName, gIntFontSize);
    EXPECT_EQ(QFontInfo(font).family(), gStrFontName) << "install the interface font (text 100)";
}

TEST_P(WindowTextsFit, EveryWindowShowsItsTextsWholeInItsLanguage)
{
    checkWindow(QStringLiteral("frmMAIN"), main, [this] { subApplyLabelIni(main); });
    for (const QString& name : texts::formTextWindowNames()) {
        if (!shell::screenRegistry().hasWindow(name))
            continue;
        const QString key = name == QStringLiteral("frmGrp_A") ? QStringLiteral("frmGrp_A#0") : name;
        ctl::Form* form = shell::screenWindow(key);
        ASSERT_NE(form, nullptr) << name.toStdString();
        checkWindow(name, form, [form] { form->load(); });
    }
    std::vector<std::unique_ptr<QWidget>> own;
    for (const OwnWindow& entry : ownWindows()) {
        const QString name = QString::fromLatin1(entry.name);
        own.emplace_back(entry.make());
        QWidget* window = own.back().get();
        if (auto* form = qobject_cast<ctl::Form*>(window))
            checkWindow(name, window, [form] { form->load(); });
        else
            checkWindow(name, window, [name] { subSetFormTexts(name); });
    }
    for (const QString& name : texts::formTextWindowNames())
        if (!checked.contains(name) && !windowsNeverMade().contains(name))
            problems << name + QStringLiteral(": not checked");
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The settings window and its side windows change captions and pages with the amplifier
// type of the channel: each type, chosen as the offline channel header chooses it.
TEST_P(WindowTextsFit, SettingsWindowsFitEveryAmplifierType)
{
    ChannelHeaderHooks& hooks = mon::channelHeaderHooks();
    for (int16_t type = 0; type <= 6; ++type) {
        gAryAmpType[static_cast<size_t>(gIntCurCh)] = type;
        fnkLoadDefaults(type);
        hooks.unloadSettings();
        for (const char* name : {"frmCfgSensor", "frmCfgSub"})
            if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
                form->unload();
        const QString suffix = QStringLiteral(" (type %1)").arg(type);
        checkWindow(QStringLiteral("frmCfg") + suffix, shell::screenWindow(QStringLiteral("frmCfg")), [&hooks] {
            hooks.reloadSettings();
            hooks.subSetInitializeItemData();
            hooks.cfg_SetteiAll();
            hooks.subSetHoldOptionText();
        });
        for (const char* name : {"frmCfgSensor", "frmCfgSub"}) {
            ctl::Form* form = shell::screenWindow(QString::fromLatin1(name));
            ASSERT_NE(form, nullptr) << name;
            checkWindow(QString::fromLatin1(name) + suffix, form, [form] { form->load(); });
        }
        // The teaching window lists the current settings of each page.
        FrmCfg* settings = cfgscr::settingsWindowIfCreated();
        ASSERT_NE(settings, nullptr);
        for (int page = 0; page < cfgscr::kPageCount; ++page) {
            ctl::Form* sensor = shell::screenWindow(QStringLiteral("frmCfgSensor"));
            checkWindow(QStringLiteral("frmCfgSensor") + suffix + QStringLiteral(" page %1").arg(page), sensor,
                        [settings, page] {
                            // The list shows only while a unit is connected; its rows come
                            // from the settings the window holds.
                            gLngOnline = 1;
                            settings->refreshList(page);
                            gLngOnline = 0;
                        });
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// Each screen opened as the user opens it: its windows placed and sized as the screen
// switch places them (a panel may be narrower than its design).
TEST_P(WindowTextsFit, ScreensShowTheirTextsWholeWhereTheyAreOpened)
{
    // The settings screen shows its teaching window only while a unit is connected.
    const std::pair<unsigned char, long> screens[] = {{ScreenMain, 0},     {ScreenGraph, 0},   {ScreenSettings, 0},
                                                      {ScreenSettings, 1}, {ScreenLogging, 0}};
    for (const auto& [mode, online] : screens) {
        gLngOnline = online;
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
        QCoreApplication::sendPostedEvents();
        for (const QString& name : texts::formTextWindowNames() + QStringList{QStringLiteral("frmGrp_A#0")}) {
            if (name == QStringLiteral("frmGrp_A") || !shell::formVisible(name))
                continue;
            ctl::Form* form = shell::screenIfCreated(name);
            if (!form)
                continue;
            checked << name + QStringLiteral(" (screen %1%2)").arg(mode).arg(online ? QStringLiteral(" online") : QString());
            problems << misfits(form);
        }
    }
    gLngOnline = 0;
    EXPECT_GT(checked.size(), 4);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
