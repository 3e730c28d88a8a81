#pragma once
// The whole program started against the emulator as its entry starts it: the language
// libraries and the delivered files of the build in a program folder of the test's own,
// a Setting.INI naming COM1 and the language, every box answered with its positive
// button and the file dialogs by a script; the main window found. The run's screens,
// with their timers, go with the test.
#include "app/program_startup_steps.h"
#include "app/tests/detection_test_support.h"
#include "frame/shell/shell_reset.h"
#include "frame/startup/startup_window.h"
#include "monitoring/digital/digital_reset.h"
#include "monitoring/graph/graph_reset.h"
#include "monitoring/logging/log_reset.h"
#include "monitoring/shared/shared_reset.h"
#include "monitoring/wave/wave_reset.h"
#include "platform/controls/file_dialogs.h"
#include "test_support/program_graph_model.h"

#include <QApplication>
#include <QMainWindow>
#include <QStringList>
#include <memory>

namespace detecttest {

class ProgramRun : public DetectionFixture {
protected:
    // The system the emulator presents and the language of the run (ENGLISH, JAPANESE).
    virtual ampsim::SystemConfig systemConfig() const { return ampsim::defaultConfig(); }
    virtual QByteArray language() const { return QByteArrayLiteral("ENGLISH"); }
    // Changes the delivered files of the program folder before the start.
    virtual void prepareProgramFolder() {}

    void SetUp() override
    {
        DetectionFixture::SetUp();
        copyBuiltProgramFiles(language());
        prepareProgramFolder();
        documents = std::make_unique<startup_test::ScopedEnv>("QEL_DOCUMENTS_DIR", folder.path());
        runtime = std::make_unique<startup_test::ScopedEnv>("QEL_RUNTIME_DIR", folder.path());
        plat::setMessageBoxService(&yes);
        ctl::setFileDialogService(&files);
        sim = std::make_unique<testsupport::EmulatorOnPort>(systemConfig(), 1);
        ASSERT_TRUE(sim->started()) << sim->error();
        // The screens and the view file's tables are registered before the start, as the
        // program's entry registers them: the view file read at the start fills the
        // digital display's cells.
        registerProgramScreens();
        steps = std::make_unique<ProgramStartupSteps>(link, monitoring);
        start = std::make_unique<FrmStartUp>(link, *steps, QStringList{});
        start->load();
        ASSERT_EQ(end.ends, 0) << yes.texts.join(QLatin1Char('|')).toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w) && w->isVisible())
                main = w;
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override
    {
        ctl::resetFileDialogService();
        plat::setMessageBoxService(&boxes);
        // The run's main window goes now, with its screens and their timers. Left to
        // deleteLater it would outlive the test (no event loop runs at this level to
        // delete it): its digital display would go on polling in the next test, until an
        // event loop there deleted it from under its own poll.
        shell::resetShellLibrary();
        // A graph run, its wave and a logging run of the test end with it.
        mon::resetMonitoringSharedLibrary(testsupport::programGraphModel());
        mon::resetGraphLibrary(testsupport::programGraphModel());
        mon::resetWaveLibrary();
        mon::resetLoggingLibrary();
        mon::resetDigitalLibrary();
        DetectionFixture::TearDown();
    }

    std::unique_ptr<startup_test::ScopedEnv> documents;
    std::unique_ptr<startup_test::ScopedEnv> runtime;
    std::unique_ptr<ProgramStartupSteps> steps;
    std::unique_ptr<FrmStartUp> start;
    QWidget* main = nullptr;
    YesBoxes yes;
    ctl::ScriptedFileDialogs files;
};

} // namespace detecttest
