// Sondrel's windows in each language, with the longest texts they show while they are
// used: the main window's rows with the longest unit names and versions, the progress
// window's messages, the language window. Each text is drawn whole in its room, clear of
// the other controls, and each title whole in a desktop's title bar.
#include "platform/testsupport/scoped_env.h"
#include "test_support/text_fit.h"
#include "tools/ampsim/ampsim.h"
#include "updater/form_texts.h"
#include "updater/frm_language.h"
#include "updater/frm_main.h"
#include "updater/frm_startup.h"
#include "updater/frm_wait.h"
#include "updater/tests/updater_test_support.h"
#include "updater/updater_globals.h"

#include <QCoreApplication>
#include <memory>

namespace upd::testing {
namespace {

class SondrelTextsFit : public UpdaterTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        UpdaterTest::SetUp();
        runtime_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_RUNTIME_DIR", dir_.path().toLocal8Bit());
        const std::string path = sim_.start();
        ASSERT_FALSE(path.empty());
        com_ = std::make_unique<plat::testsupport::ScopedEnv>("QEL_COM1", QByteArray::fromStdString(path));
        writeProgramFile(QStringLiteral("Setting.INI"),
                         QStringLiteral("[OPERATION]\nLanguage=%1\n[IFU]\nCOM=1\n")
                             .arg(GetParam() ? QStringLiteral("ENGLISH") : QStringLiteral("JAPANESE")));
    }

    // Measures a window as it shows, each problem with the state it showed in.
    void look(QWidget* window, const QString& state)
    {
        QCoreApplication::sendPostedEvents();
        window->grab();
        for (const QString& problem : textfit::misfits(window) + textfit::overlaps(window))
            problems << state + QStringLiteral(": ") + problem;
    }

    ampsim::Emulator sim_;
    std::unique_ptr<plat::testsupport::ScopedEnv> runtime_;
    std::unique_ptr<plat::testsupport::ScopedEnv> com_;
    QStringList problems;
};

TEST_P(SondrelTextsFit, EveryWindowShowsItsLongestTextsWhole)
{
    FrmStartUp startUp(amp(), noLanguageWindow_);
    startUp.load();
    ASSERT_EQ(ends_, 0) << boxTexts().join(QLatin1Char('|')).toStdString();
    FrmMain* main = startUp.mainWindow();
    ASSERT_NE(main, nullptr);
    look(main, QStringLiteral("frmMain as identified"));

    // The longest names of TYPE.INI, versions at their longest.
    gStrAmpModel = QStringLiteral("KS-MV6-H");
    gStrAmpVersion = QStringLiteral("10.000");
    gStrIfuName = QStringLiteral("KS-CU02");
    gStrIfuVersion = QStringLiteral("10.000");
    gStrImageName = QStringLiteral("KQ-MV1-R");
    gStrImageVersion = QStringLiteral("10.000");
    main->subSetAllVersion();
    look(main, QStringLiteral("frmMain with the longest rows"));

    main->setProgressMessage(progressMessage(gStrImageName, gStrImageVersion, GetParam()));
    FrmWait* wait = main->waitWindow();
    ASSERT_NE(wait, nullptr);
    wait->show();
    look(wait, QStringLiteral("frmWait while updating"));
    main->setProgressMessage(GetParam() ? QStringLiteral("Verification...") : QStringLiteral("ベリファイ中..."));
    look(wait, QStringLiteral("frmWait while verifying"));
    main->unloadProgress();
    main->hide();

    FrmLanguage language(amp());
    language.load();
    language.show();
    look(&language, QStringLiteral("frmLanguage"));
    language.hide();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SondrelTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
} // namespace upd::testing
