// The comparison and Setting List windows of every amplifier type, filled with values as
// Load Settings and the Setting List fill them, in each language: every caption and
// every cell shows its text whole, each group box carries the caption of its group, the
// windows keep at least their design size, and a Setting List opened over a settings
// window that matches the settings marks no row.
#include "app/cross_screen_hooks.h"
#include "test_support/main_window_test_support.h"
#include "app/tests/row_window_test_support.h"
#include "test_support/text_fit.h"

#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "app/tests/program_screens_of_test.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/system_image.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "platform/controls/option_array.h"
#include "settings_files/compare_rows.h"
#include "settings_files/compare_window.h"
#include "settings_files/file_writer.h"
#include "settings_files/list_rows.h"
#include "settings_files/list_window.h"
#include "settings_files/settings_files_registration.h"
#include "settings_files/settings_text.h"
#include "app/tests/quiet_settings_files_services.h"
#include "test_support/program_graph_model.h"

#include <QFileInfo>
#include <memory>

using namespace mainwin_test;

namespace {

// The design sizes (outer frame, twips) of the comparison and list windows, types 0..6.
constexpr std::pair<int, int> kCompareSizes[] = {{6660, 6570}, {6720, 8415}, {11895, 5415}, {6720, 5970},
                                                 {11895, 5835}, {11895, 5415}, {6555, 7125}};
constexpr std::pair<int, int> kListSizes[] = {{5520, 6405}, {5610, 8400}, {10920, 5325}, {5595, 5955},
                                              {6150, 9840}, {6105, 7680}, {6390, 6720}};

// The caption each group box carries (box, text id; 0: no caption, -1: an empty caption).
using BoxCaptions = std::vector<std::pair<int, long>>;

const BoxCaptions kMeasureToThresholds = {{1, 1903}, {2, 1904}, {3, 609}, {4, 1905},
                                          {5, 1906}, {6, 1907}, {7, 1908}, {8, 1902}};

BoxCaptions compareCaptions(int type)
{
    switch (type) {
    case 0:
        return {{1, 2502}, {2, 2503}, {3, 0}, {4, 0}, {5, 0}, {6, 2504}, {7, 2505}, {8, 0}};
    case 4: {
        BoxCaptions c = kMeasureToThresholds;
        c.push_back({9, 936});
        return c;
    }
    case 6:
        return {{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {5, -1}, {6, 1006}, {7, 1007}, {8, 960}};
    default:
        return kMeasureToThresholds;
    }
}

BoxCaptions listCaptions(int type)
{
    switch (type) {
    case 0:
        return {{1, 1903}, {2, 1904}, {3, 0}, {4, 1905}, {5, 1906}, {6, 1907}, {7, 1908}, {8, 1902}};
    case 4:
        return {{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {5, 1005}, {6, 1006}, {7, 1007}, {8, 936}, {9, 1902}};
    case 5:
        return {{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {5, 1005}, {6, 1006}, {7, 1007}, {9, 1902}};
    case 6:
        return {{1, 1001}, {2, 1002}, {3, 1003}, {4, 1004}, {5, 1005}, {6, 1006}, {7, 1007}, {8, 960}};
    default:
        return kMeasureToThresholds;
    }
}

// The group captions of the type-6 comparison window as its users read them: every
// full-width character in its half-width form (Japanese, English).
QString narrowCaption(long id)
{
    struct Narrow {
        long id;
        const char* japanese;
        const char* english;
    };
    static const Narrow kNarrow[] = {
        {1001, "測定", "Measurement"},
        {1002, "出力", "Output"},
        {1003, "ﾎｰﾙﾄﾞ･ﾄﾘｶﾞ", "Hold / Trigger"},
        {1004, "ｽｹｰﾘﾝｸﾞ", "Scaling"},
        {1006, "表示", "Display"},
        {1007, "特殊機能", "Special Functions"},
        {960, "ﾊﾟｰﾃｨｸﾙ設定", "Particle"},
    };
    for (const Narrow& n : kNarrow)
        if (n.id == id)
            return QString::fromUtf8(gLngEnglish != 0 ? n.english : n.japanese);
    return QStringLiteral("(no narrow caption for %1)").arg(id);
}

std::vector<rowwin::ExpectedCaption> expected(const BoxCaptions& boxes, bool narrow)
{
    std::vector<rowwin::ExpectedCaption> out;
    for (const auto& [box, id] : boxes) {
        QString caption;
        if (id > 0)
            caption = narrow ? narrowCaption(id) : fncFenwickLoadResString(id);
        out.push_back({box, id != 0, caption});
    }
    return out;
}

class SettingsFileWindowsFit : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        english = GetParam();
        ASSERT_TRUE(loadLanguage(english));
        gLngEnglish = english ? 1 : 0;
        gStrFontName = fncFenwickLoadResString(100);
        amp().image().gDblChCount = 2;
        amp().image().gIntCurCh = 0;
        savedType = amp().image().gAryAmpType[0];
    }
    void TearDown() override
    {
        // The type and image of the offline channel go back as the other tests find them.
        amp().image().gAryAmpType[0] = savedType;
        fnkLoadDefaults(amp(), savedType);
        amp().image().gDblChCount = 1;
        MainWindowFixture::TearDown();
    }
    void registerScreens() override { program.registerOver(amp()); }
    apptest::ProgramScreensOfTest program;

    // The Setting List reaches the program's windows as the program hands them in.
    startup::SettingsScreenWindows windows;
    sftest::QuietServices messages;

    // The channel's image of the type, with its monitor focus on the voltage output at
    // its initial points, so that the verdict reads its longest texts; the file holds the
    // defaults (current output) with every key.
    sfile::ImportLines useType(int type)
    {
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = static_cast<int16_t>(type);
        fnkLoadDefaults(amp(), static_cast<int16_t>(type));
        sfile::FileExtras extras;
        extras.ampTypeCode = type;
        const QByteArray file = sfile::composeSettingsFile(type, amp().image().gTypParamImage, extras);
        amp().image().gTypParamImage.dblMonitorFocusOutput1 = 109;
        amp().image().gTypParamImage.dblMonitorFocusOutput2 = 101;
        return sfile::splitImportLines(file);
    }

    void checkFilled(ctl::Form& window, const QString& what, const BoxCaptions& captions, bool narrow,
                     std::pair<int, int> design)
    {
        problems << textfit::misfits(&window) << textfit::overlaps(&window);
        problems << rowwin::captionProblems(&window, expected(captions, narrow));
        // The window keeps at least its design size (offscreen the frame adds nothing).
        const QWidget& w = window;
        if (w.width() * 15 < design.first || w.height() * 15 < design.second)
            problems << QStringLiteral("%1: %2 x %3 px, smaller than its design").arg(what).arg(w.width()).arg(w.height());
        checked << what;
    }

    std::string report() const
    {
        return (english ? std::string("English, ") : std::string("Japanese, ")) + std::to_string(problems.size()) +
               " problems in " + checked.join(QLatin1Char(' ')).toStdString() + ":\n" +
               problems.join(QLatin1Char('\n')).toStdString();
    }

    bool english = false;
    int16_t savedType = 0;
    QStringList problems;
    QStringList checked;
};

TEST_P(SettingsFileWindowsFit, FilledComparisonWindowsShowEveryTextWholeUnderTheirGroups)
{
    for (int type = 0; type <= 6; ++type) {
        const sfile::ImportLines lines = useType(type);
        sfile::CompareContext context;
        context.channel = 2;
        context.channelCount = 2;
        context.channelType = type;
        const sfile::CompareTable rows = sfile::fillCompareRows(type, lines, amp().image().gTypParamImage, context);
        auto window = std::make_unique<FrmSetteiImp>(type, sftest::quietServices());
        window->fill(rows, QStringLiteral("settings of the line.txt"));
        checkFilled(*window, window->name(), compareCaptions(type), type == 6, kCompareSizes[type]);
        window->unload();
    }
    EXPECT_EQ(checked.size(), 7);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

TEST_P(SettingsFileWindowsFit, FilledSettingListsShowEveryTextWholeUnderTheirGroups)
{
    for (int type = 0; type <= 6; ++type) {
        useType(type);
        sfile::showSettingList(amp(), type, windows, messages);
        FrmIchiran* window = sfile::settingListWindow(type);
        ASSERT_NE(window, nullptr) << type;
        checkFilled(*window, window->name(), listCaptions(type), false, kListSizes[type]);
        window->back->click();
    }
    EXPECT_EQ(checked.size(), 7);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The verdicts of the monitor focus are the longest values these windows show: a value
// cell of each window holds each of them whole.
TEST_P(SettingsFileWindowsFit, ValueCellsHoldEveryMonitorFocusVerdict)
{
    for (int type = 0; type <= 5; ++type) {
        useType(type);
        auto window = std::make_unique<FrmSetteiImp>(type, sftest::quietServices());
        sfile::CompareTable rows;
        rows.ampType = type;
        rows.rows.resize(static_cast<size_t>(sfile::compareRowCount(type)) + 1);
        for (long id : {630L, 631L, 632L}) {
            for (sfile::CompareRow& row : rows.rows)
                row.current.text = row.file.text = fncFenwickLoadResString(id);
            window->fill(rows, QStringLiteral("a.txt"));
            problems << textfit::misfits(window.get()) << textfit::overlaps(window.get());
        }
        checked << window->name();
        window->unload();
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// A Setting List opened over the settings window laid out from the very settings it
// lists shows no row as changed.
TEST_P(SettingsFileWindowsFit, ASettingListOverAnUnchangedSettingsWindowMarksNoRow)
{
    startup::ProgramChannelHeaderSettings hooks;
    for (int type = 0; type <= 6; ++type) {
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = static_cast<int16_t>(type);
        fnkLoadDefaults(amp(), static_cast<int16_t>(type));
        ASSERT_NE(shell::screenWindow(QStringLiteral("frmCfg")), nullptr);
        hooks.unloadSettings();
        hooks.reloadSettings();
        hooks.subSetInitializeItemData();
        hooks.cfg_SetteiAll();
        hooks.subSetHoldOptionText();
        // Offline the window leaves two controls apart from the image: the calculation
        // choice without a selection, the clamp box enabled while the reset function is
        // off. Put them as a screen equal to the image shows them.
        QWidget* cfg = shell::screenIfCreated(QStringLiteral("frmCfg"));
        if (auto* calc = qobject_cast<ctl::OptionButton*>(
                core::findControl(cfg, QStringLiteral("optEnzan"), amp().image().gTypParamImage.lngCalculationFunction)))
            calc->setChecked(true);
        if (auto* clamp = qobject_cast<QWidget*>(core::findControl(cfg, QStringLiteral("txtSetNum"))))
            clamp->setEnabled(amp().image().gTypParamImage.lngResetFunction != 0);
        sfile::showSettingList(amp(), type, windows, messages);
        FrmIchiran* window = sfile::settingListWindow(type);
        ASSERT_NE(window, nullptr) << type;
        for (int r : window->lblItem.indexes())
            if (r > 0 && window->lblField(r)->backColor() == 0xFFFFu)
                problems << QStringLiteral("%1 row %2 \"%3\" marked").arg(window->name()).arg(r).arg(window->lblItem(r)->caption());
        checked << window->name();
        window->back->click();
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsFileWindowsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
