#pragma once
// Shared set-up of the settings-file tests: the link offline on one channel of a type,
// the English language library of the build loaded, recorded message boxes and error
// reports, and every global of the settings files at its start.
#include "frame/core/core_reset.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/link_reset.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/message_box.h"
#include "settings_files/import_state.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/value_texts.h"
#include "test_support/startup_test_support.h"
#include "test_support/plain_link.h"
#include "test_support/qt_print.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>


namespace sftest {

// The text of an id in the language library loaded (a failure when it lacks the id).
// The fixture loads the English library: in it the ids the tests tell apart have texts
// of their own ("OK" of 204 against "Setting" of 569; the Japanese library gives both
// the same word).
inline QString T(long id)
{
    QString text;
    if (!core::resTextExists(id, &text)) {
        ADD_FAILURE() << "the language library has no text " << id;
        return QStringLiteral("<no text %1>").arg(id);
    }
    return text;
}

// Message boxes answered from a script (OK when it runs out) and recorded by their text.
class RecordingBoxes : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override
    {
        shown.append(request.text);
        if (answers.isEmpty())
            return plat::MbOk;
        return answers.takeFirst();
    }
    QStringList shown;
    QList<int> answers;
};

// The fixture is every service the settings files are handed: messages answered and
// recorded, errors and ends recorded, the rest doing nothing; a test fixture overrides
// what else it watches and hands services() to the routine under test.
class SettingsFilesTest : public ::testing::Test,
                          public sfile::FileMessages,
                          public sfile::MainWindowFile,
                          public sfile::SettingsScreenLink,
                          public sfile::MainScreens,
                          public sfile::SettingsScreenWindows {
protected:
    void SetUp() override
    {
        // The program services as at start and the English language library (a test that
        // wants the other language loads it).
        core::resetCoreLibrary();
        plat::setMessageBoxService(&boxes);
        ASSERT_TRUE(startup_test::loadLanguage(true));
        sfile::resetImportState();
        core::resetCommentBlock();
        lnk::resetLinkLibrary();
        amp().image().gLngOnline = 0;
        amp().image().gDblChCount = 1;
        gLngEnglish = 1;
        useType(0, 1);
    }
    void TearDown() override
    {
        core::resetLanguageLibrary();
        sfile::resetImportState();
        lnk::resetLinkEnds(plain_.amp().image());
        plat::setMessageBoxService(nullptr);
    }
    // The current channel `channel` (and the offline element 0) of amplifier type t.
    void useType(int t, int channel)
    {
        amp().image().gAryAmpType.assign(static_cast<size_t>(channel) + 1, static_cast<int16_t>(t));
        gAryAmpSubType.assign(static_cast<size_t>(channel) + 1, 0);
        amp().image().gIntCurCh = static_cast<int16_t>(channel);
    }

    long messageBox(long id, long, const QString& insert) override
    {
        messages.append(id);
        messageInserts.append(insert);
        return answers.isEmpty() ? 1L : answers.takeFirst();
    }
    void reportError(const QString& d) override { errors.append(d); }
    void appEnd() override { ++appEnds; }
    void recordFileName(const QString&) override {}
    void setMainCaption(const QString&) override {}
    void commitOpenPage() override {}
    void refreshCurrentSettings() override {}
    void refreshScreens() override {}
    void clearLiveGraph() override {}
    void intensityModeWritten(int32_t, int32_t) override {}
    QWidget* settingsWindow() override { return nullptr; }
    QWidget* currentSettingsPanel() override { return nullptr; }

    // The services as the program hands them in: all of them this fixture, with the
    // fixture's plain link unless a test hands in a link of its own (useLink).
    const sfile::SettingsFilesServices& services() const { return *services_; }
    lnk::Amplifier& amp() const { return *amp_; }
    // The link must outlive its use by the services.
    void useLink(lnk::Amplifier& amp)
    {
        amp_ = &amp;
        services_.emplace(amp, *this, *this, *this, *this, *this, amp);
    }

    RecordingBoxes boxes;
    QList<long> messages;         // message ids shown, in order
    QStringList messageInserts;
    QList<long> answers;          // answers of the coming message boxes (OK when none)
    QStringList errors;
    int appEnds = 0;

private:
    testsupport::PlainLink plain_;
    lnk::Amplifier* amp_ = &plain_.amp();   // the amplifier the services hand in
    std::optional<sfile::SettingsFilesServices> services_{std::in_place, plain_.amp(), *this, *this, *this, *this, *this, plain_.amp()};
};

// Lines of a file as the load keeps them.
inline sfile::ImportLines linesOf(const QStringList& lines)
{
    return sfile::splitImportLines(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

} // namespace sftest
