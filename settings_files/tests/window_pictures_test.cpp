// Pictures of the settings-file windows in both languages, for looking at their layout:
// written only when QEL_SHOT_DIR names a folder (the test then checks nothing else).
#include "link/amplifier.h"
#include "link/defaults.h"
#include "frame/core/language_library.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/startup_test_support.h"

#include <QPixmap>
#include <memory>

namespace {

using namespace sfile;

class WindowPictures : public sftest::SettingsFilesTest {};

// With QEL_SHOT_DIR unset the test is skipped; otherwise, for JPN then ENG, it saves the comment
// dialog, and for each type 0 to 6 the comparison and Setting List windows, as PNG files into that
// folder.
TEST_F(WindowPictures, WrittenOnRequest)
{
    const QString folder = qEnvironmentVariable("QEL_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "QEL_SHOT_DIR not set";
    for (const QString& lang : {QStringLiteral("JPN"), QStringLiteral("ENG")}) {
        const bool english = lang == QLatin1String("ENG");
        ASSERT_TRUE(startup_test::loadLanguage(english));
        // The interface font name comes from id 100 of the library just loaded and the size is 8
        // in English or 9 in Japanese, both set before any window of the round is built.
        gStrFontName = fncFenwickLoadResString(100);
        gIntFontSize = english ? 8 : 9;
        gLngEnglish = english ? 1 : 0;
        FrmComment comment;
        comment.load();
        comment.grab().save(QStringLiteral("%1/frmComment_%2.png").arg(folder, lang));
        comment.unload();
        for (int t = 0; t <= 6; ++t) {
            useType(t, 2);
            fnkLoadDefaults(amp(), static_cast<int16_t>(t));
            // The comparison works on a copy whose average is 16 against the file's AVERAGE=64, so
            // the picture shows a differing row; the context names channel 2, the channel useType
            // just set.
            typParamImage image = amp().image().gTypParamImage;
            image.lngAverage = 16;
            CompareContext context;
            context.channel = 2;
            context.channelType = t;
            const ImportLines lines = sftest::linesOf({"AVERAGE=64", "HOLD=1", "TIMER FUNCTION=1", "TIMER DATA=12"});
            FrmSetteiImp window(t, services());
            window.fill(fillCompareRows(t, lines, image, context), QStringLiteral("settings.txt"));
            // window.name() differs by type, so each type's picture gets its own file in each
            // language.
            window.grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, window.name(), lang));
            window.unload();
            FrmIchiran list(t);
            list.load();
            ListContext lc;
            lc.channelType = t;
            // The list is filled from the live image, not from the altered copy, with channel 0
            // and no comparison.
            list.fill(buildSettingList(t, 0, amp().image().gTypParamImage, nullptr, lc));
            list.grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, list.name(), lang));
            list.unload();
        }
    }
}

} // namespace
