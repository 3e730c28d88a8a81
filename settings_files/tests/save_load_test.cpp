// Save and Load Settings as a whole: dialogs, the file on disk, the checks, and what OK
// applies and records.
#include "frame/core/reason_texts.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_config.h"
#include "link/amplifier.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"
#include "test_support/plain_link.h"
#include "settings_files/file_writer.h"
#include "settings_files/import_state.h"
#include "settings_files/load_settings.h"
#include "settings_files/save_settings.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/emulator_port.h"
#include "test_support/startup_test_support.h"
#include "test_support/written_file_cuts.h"
#include "settings_files/file_layout.h"
#include "frame/core/language_library.h"
#include "platform/atomic_write.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

using namespace sfile;
using sftest::T;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SaveLoad : public sftest::SettingsFilesTest {
protected:
    void SetUp() override
    {
        SettingsFilesTest::SetUp();
    }
    void recordFileName(const QString& p) override { recorded.append(p); }
    void commitOpenPage() override
    {
        steps.append(QStringLiteral("page"));
        if (onCommit)
            onCommit();
    }
    void setMainCaption(const QString& p) override { captions.append(p); }
    void TearDown() override
    {
        if (link)
            subClosePort(*link);
        sim.reset();
        SettingsFilesTest::TearDown();
    }
    // The comment window answering with the choice (and the comment), the file dialog
    // with the path.
    struct ScriptedSave final : SaveDialogs {
        int choice;
        QString comment;
        QString path;
        ScriptedSave(int c, const QString& text, const QString& p) : choice(c), comment(text), path(p) {}
        void askComment() const override
        {
            gIntCommentChoice = static_cast<int16_t>(choice);
            if (choice == CommentAdded)
                gStrComment = core::commentBlock(comment);
        }
        QString askPath() const override { return path; }
    };
    static ScriptedSave dialogs(int choice, const QString& comment, const QString& path)
    {
        return ScriptedSave(choice, comment, path);
    }
    // The file dialog and the comparison window as the test sets them (unset: cancelled,
    // nothing shown).
    struct ScriptedLoad final : LoadDialogs {
        std::function<QString()> path;
        std::function<void(const CompareTable&, const QString&)> comparison;
        QString askPath() const override { return path ? path() : QString(); }
        void showComparison(const CompareTable& rows, const QString& p) const override
        {
            if (comparison)
                comparison(rows, p);
        }
    };
    // OK's question and progress as the test sets them (unset: declined, nothing shown).
    struct ScriptedApply final : ApplyUi {
        std::function<bool(int)> question;
        std::function<void(int)> percent;
        bool confirm(int channel) const override { return question && question(channel); }
        void progress(int p) const override
        {
            if (percent)
                percent(p);
        }
    };
    // Online on channel 1 of an emulated amplifier of the type.
    void online(int type, const std::vector<ampsim::FaultRule>& faults = {})
    {
        ampsim::SystemConfig config = testsupport::unitOf({type});
        config.faults = faults;
        sim = std::make_unique<testsupport::EmulatorOnPort>(config);
        ASSERT_TRUE(sim->started()) << sim->error();
        link.emplace(linkPort, lnk::LinkServices{linkRecorder, linkRecorder, plainLink, plainLink});
        useLink(*link);
        amp().image().gLngOnline = 1;
        useType(type, 1);
        ASSERT_TRUE(fnkOpenPort(*link, 1, QStringLiteral("38400,n,8,1")));
    }

    QTemporaryDir dir;
    QStringList steps;                 // the save's steps as the host and dialogs see them
    std::function<void()> onCommit;    // what the open page's edits do when taken over
    QStringList recorded;
    QStringList captions;
    QList<long> linkMessages;
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    // The link's boxes are noted and answered Cancel (the program ends); its ends counted.
    struct LinkRecorder final : lnk::LinkMessages, lnk::ProgramEnds {
        explicit LinkRecorder(SaveLoad& t) : t_(t) {}
        long messageBox(long id, long, const QString&, const QString&, const QString&) override
        {
            t_.linkMessages.append(id);
            return 2L;
        }
        QString resString(long) override { return {}; }
        void reportError(const QString& d) override { t_.plainLink.reportError(d); }
        void appEnd() override { ++t_.appEnds; }
        void endAtOnce() override { appEnd(); }
        void closeProgram(lnk::SystemImage&) override { lnk::linkAppEnd(*t_.link); }
        void closeProgramTold(lnk::SystemImage& state) override { closeProgram(state); }
        SaveLoad& t_;
    } linkRecorder{*this};
    testsupport::PlainLinkServices plainLink;
    plat::SerialPort linkPort;
    std::optional<lnk::Amplifier> link;
};

TEST_F(SaveLoad, AnOfflineSaveWritesTheImageWithItsComment)
{
    useType(2, 0);
    fnkLoadDefaults(amp(), 2);
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_EQ(exportSettings(2, dialogs(CommentAdded, QStringLiteral("line"), path), services()), SaveOutcome::Written);
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("#line\r\nINTENSITY MODE="));
    EXPECT_TRUE(bytes.contains("\r\nZERO RESET LEVEL=0\r\n"));
    EXPECT_TRUE(bytes.endsWith("SENSOR TYPE=1\r\n") || bytes.contains("\r\nSENSOR TYPE="));
    EXPECT_EQ(recorded, QStringList{path});
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("a.txt")});
}

// A name typed without an extension gets that of settings files, so that Load lists the
// file; a name with an extension of its own stays as chosen.
TEST_F(SaveLoad, ANameWithoutExtensionIsSavedAsASettingsFile)
{
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"plain", "plain.txt"}, {"upper.TXT", "upper.TXT"}, {"other.dat", "other.dat"}};
    for (const auto& c : cases) {
        const QString typed = dir.filePath(QLatin1String(c.typed));
        ASSERT_EQ(exportSettings(1, dialogs(CommentNone, {}, typed), services()), SaveOutcome::Written) << c.typed;
        const QString written = dir.filePath(QLatin1String(c.written));
        EXPECT_TRUE(QFile::exists(written)) << c.typed;
        EXPECT_EQ(recorded.last(), written) << c.typed;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plain"))));
}

// A save that cannot write names the user's file and the system's reason (a full disk,
// a pipe or a device in its place), never an unexpected error.
TEST_F(SaveLoad, AFailedSaveNamesTheFileAndTheSystemsReason)
{
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char* what;
        QString file;
        int injected;
        QString reason;
    } cases[] = {
        {"a full disk", dir.filePath(QStringLiteral("full.txt")), ENOSPC, core::systemReasonText(ENOSPC)},
        {"a pipe", pipe, 0, QStringLiteral("not written")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        messageInserts.clear();
        errors.clear();
        if (c.injected)
            plat::setWriteFaultHook([&c](plat::WriteStep step) { return step == plat::WriteStep::Sync ? c.injected : 0; });
        EXPECT_EQ(exportSettings(1, dialogs(CommentNone, {}, c.file), services()), SaveOutcome::Failed);
        plat::setWriteFaultHook(nullptr);
        EXPECT_TRUE(errors.isEmpty());
        ASSERT_EQ(messages, QList<long>{0});
        const QString text = messageInserts.first();
        EXPECT_TRUE(text.startsWith(fncFenwickLoadResString(msg::kFileNotWritten))) << text.toStdString();
        EXPECT_TRUE(text.contains(fncFenwickLoadResString(msg::kFileLabel) + c.file)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
    }
    EXPECT_TRUE(recorded.isEmpty());
}

// A save refused in a Japanese run gives the whole message in Japanese: the file's name
// after its label and why nothing was written (a folder in the file's place).
TEST_F(SaveLoad, AFailedSaveTellsItsReasonInTheLanguageOfTheRun)
{
    ASSERT_TRUE(startup_test::loadLanguage(false));
    gLngEnglish = 0;
    useType(1, 0);
    fnkLoadDefaults(amp(), 1);
    const QString folder = dir.filePath(QStringLiteral("Settings.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(exportSettings(1, dialogs(CommentNone, {}, folder), services()), SaveOutcome::Failed);
    ASSERT_EQ(messages, QList<long>{0});
    const QString text = messageInserts.first();
    EXPECT_EQ(text, fncFenwickLoadResString(msg::kFileNotWritten) + QLatin1Char('\n')
                        + fncFenwickLoadResString(msg::kFileLabel) + QDir::toNativeSeparators(folder) + QLatin1Char('\n')
                        + fncFenwickLoadResString(msg::kReasonLabel)
                        + QString::fromUtf8("書き込みませんでした: 通常のファイルではありません (デバイス、パイプ、"
                                            "ソケット、フォルダー)"));
    // No English word but the file's own name.
    EXPECT_FALSE(QString(text).remove(QDir::toNativeSeparators(folder)).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << text.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(recorded.isEmpty());
}

// Load names a pipe or a device in the file's place as what it is, and never waits on it.
TEST_F(SaveLoad, LoadNamesAPipeOrADeviceAsNoFile)
{
    useType(1, 1);
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    for (const QString& path : {pipe, zero}) {
        SCOPED_TRACE(path.toStdString());
        messages.clear();
        messageInserts.clear();
        ScriptedLoad d;
        d.path = [&] { return path; };
        d.comparison = [&](const CompareTable&, const QString&) { ADD_FAILURE() << "shown"; };
        EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Refused);
        EXPECT_EQ(messages, QList<long>{msg::kFileNotRegularNotRead});
        EXPECT_EQ(messageInserts, QStringList{path});
    }
}

TEST_F(SaveLoad, CancelledOrBlankEndsTheSaveWithoutTouchingAFile)
{
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    writeAll(path, "old");
    EXPECT_EQ(exportSettings(0, dialogs(CommentCancelled, {}, path), services()), SaveOutcome::Cancelled);
    EXPECT_EQ(exportSettings(0, dialogs(CommentNone, {}, QStringLiteral("  ")), services()), SaveOutcome::Cancelled);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_TRUE(recorded.isEmpty());
}

TEST_F(SaveLoad, AZeroResetReadThatEndsTheProgramLeavesTheOldFileWhole)
{
    online(1, {ampsim::FaultRule("0201C021", ampsim::FaultKind::Response, "1103")});
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    writeAll(path, "old");
    EXPECT_EQ(exportSettings(1, dialogs(CommentNone, {}, path), services()), SaveOutcome::ProgramEnds);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
    EXPECT_GE(appEnds, 1);
    EXPECT_TRUE(recorded.isEmpty());
}

TEST_F(SaveLoad, AnOnlineSaveCarriesTheAmplifiersZeroResetLevel)
{
    online(1);
    sim->withDevice([](ampsim::Device& d) { d.setParam(1, 0xC021, -120); });
    // The save reads through the amplifier it is handed, not one made since.
    testsupport::PlainLink later;
    const QString path = dir.filePath(QStringLiteral("b.txt"));
    ASSERT_EQ(exportSettings(1, dialogs(CommentNone, {}, path), services()), SaveOutcome::Written);
    EXPECT_TRUE(readAll(path).contains("\r\nZERO RESET LEVEL=-120\r\n"));
}

// The open page's pending edits are taken over first, before the comment is asked and
// before the amplifier is read for the file: an edit applied there is in the file, and
// a save cancelled at the comment has still taken it over.
TEST_F(SaveLoad, TheOpenPagesEditsAreTakenOverBeforeTheSave)
{
    online(2);
    onCommit = [this] { sim->withDevice([](ampsim::Device& d) { d.setParam(1, 0xC042, 1024); }); };
    struct StepDialogs final : SaveDialogs {
        QStringList& steps;
        int choice;
        QString path;
        StepDialogs(QStringList& s, int c, const QString& p) : steps(s), choice(c), path(p) {}
        void askComment() const override
        {
            steps.append(QStringLiteral("comment"));
            gIntCommentChoice = static_cast<int16_t>(choice);
        }
        QString askPath() const override
        {
            steps.append(QStringLiteral("path"));
            return path;
        }
    };
    const QString path = dir.filePath(QStringLiteral("edited.txt"));
    ASSERT_EQ(exportSettings(2, StepDialogs(steps, CommentNone, path), services()), SaveOutcome::Written);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("page"), QStringLiteral("comment"), QStringLiteral("path")}));
    EXPECT_TRUE(readAll(path).contains("\r\nAVERAGE=1024\r\n")) << readAll(path).toStdString();

    steps.clear();
    onCommit = nullptr;
    EXPECT_EQ(exportSettings(2, StepDialogs(steps, CommentCancelled, path), services()), SaveOutcome::Cancelled);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("page"), QStringLiteral("comment")}));
}

TEST_F(SaveLoad, LoadRefusesAndShowsByItsChecks)
{
    useType(1, 2);
    const QString path = dir.filePath(QStringLiteral("c.txt"));
    writeAll(path, "#comment\r\nAVERAGE=8\r\nAMP TYPE=2\r\n");
    int shown = 0;
    ScriptedLoad d;
    d.path = [&] { return path; };
    d.comparison = [&](const CompareTable&, const QString&) { ++shown; };
    EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Refused);
    EXPECT_EQ(messages, QList<long>{527});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(gIntImportLineCount, 2);
    EXPECT_EQ(gAryImportLines.at(1), QStringLiteral("AVERAGE=8"));

    writeAll(path, "AVERAGE=abc\r\nAMP TYPE=1\r\n");
    EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Refused);
    EXPECT_EQ(errors.size(), 1);

    writeAll(path, "AVERAGE=8\r\nAMP TYPE=1\r\n");
    QString shownPath;
    d.comparison = [&](const CompareTable& rows, const QString& p) {
        ++shown;
        shownPath = p;
        EXPECT_EQ(rows.rows[1].file.text, QStringLiteral("8") + T(1036));
    };
    EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Shown);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownPath, path);

    d.path = [&] { return dir.filePath(QStringLiteral("c.txt.bak")); };
    EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Cancelled);
}

// A file far larger than any settings file is refused unread, with a message naming it.
TEST_F(SaveLoad, LoadRefusesAFileFarTooLarge)
{
    useType(1, 0);
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    writeAll(path, "AVERAGE=8\r\nAMP TYPE=1\r\n");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(50 * 1024 * 1024));
    }
    int shown = 0;
    ScriptedLoad d;
    d.path = [&] { return path; };
    d.comparison = [&](const CompareTable&, const QString&) { ++shown; };
    EXPECT_EQ(importSettings(amp(), 1, d, *this), LoadOutcome::Refused);
    EXPECT_EQ(messages, QList<long>{1995});
    EXPECT_EQ(messageInserts, QStringList{path});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(gIntImportLineCount, 0);
}

TEST_F(SaveLoad, OfflineOkAppliesToTheImageAndRecordsNothing)
{
    useType(1, 0);
    setImportLines(sftest::linesOf({"AVERAGE=8"}));
    ScriptedApply ui;
    EXPECT_EQ(applyLoadedFile(1, QStringLiteral("/x.txt"), ui, services()), ApplyOutcome::AppliedOffline);
    EXPECT_EQ(amp().image().gTypParamImage.lngAverage, 8);
    EXPECT_TRUE(recorded.isEmpty());
    EXPECT_TRUE(captions.isEmpty());
}

TEST_F(SaveLoad, OnlineOkRecordsTheFileOnlyWhenTheApplyCompleted)
{
    online(6);
    setImportLines(sftest::linesOf({"AVERAGE=8"}));
    ScriptedApply ui;
    int channelAsked = 0;
    ui.question = [&](int ch) {
        channelAsked = ch;
        return false;
    };
    EXPECT_EQ(applyLoadedFile(6, QStringLiteral("/x.txt"), ui, services()), ApplyOutcome::Declined);
    EXPECT_EQ(channelAsked, 1);
    EXPECT_TRUE(sim->commands().empty());

    QList<int> progress;
    testsupport::PlainLink later;   // the apply writes through the amplifier it is handed
    ui.question = [](int) { return true; };
    ui.percent = [&](int p) { progress.append(p); };
    EXPECT_EQ(applyLoadedFile(6, QStringLiteral("/x.txt"), ui, services()), ApplyOutcome::AppliedOnline);
    EXPECT_EQ(progress, (QList<int>{50, 55, 60, 65, 70, 78, 83, 88, 93, 100}));
    EXPECT_EQ(recorded, QStringList{QStringLiteral("/x.txt")});
    EXPECT_EQ(captions, QStringList{QStringLiteral("/x.txt")});
    EXPECT_EQ(amp().image().gTypParamImage.lngAverage, 8);   // read back from the amplifier

    sim->addFault(ampsim::FaultRule("0202C042", ampsim::FaultKind::Response, "230F"));
    recorded.clear();
    EXPECT_EQ(applyLoadedFile(6, QStringLiteral("/y.txt"), ui, services()), ApplyOutcome::Failed);
    EXPECT_TRUE(recorded.isEmpty());
    EXPECT_TRUE(messages.contains(2514));
}

} // namespace

// A file the save wrote (with a comment block, values below 1, negative and large), cut
// at every length, is refused by a message naming it, or loaded with the lines of the
// whole file: a cut that drops keys of the type's layout, or stops inside a line, never
// reaches the comparison window. On channel 2, the types whose layouts end differently:
// type 0 (a file without AMP TYPE counts as type 0), type 2 (the longest) and type 6
// (AMP TYPE last).
TEST_F(SaveLoad, AWrittenFileCutAtEveryByteIsRefusedByNameOrLoadedWhole)
{
    const QString path = dir.filePath(QStringLiteral("cut.txt"));
    for (const int t : {0, 2, 6}) {
        SCOPED_TRACE("type " + std::to_string(t));
        useType(t, 2);
        fnkLoadDefaults(amp(), static_cast<int16_t>(t));
        int n = 0;
        for (const FileKey* key : fileLayout(t))
            if (key->field.f64 && key->special == Special::None && key->factor == Factor::None) {
                ++n;   // below 1, negative, and the largest a value of the line takes
                amp().image().gTypParamImage.*(key->field.f64) = (n % 2 ? -1 : 1) * (n % 5 ? 0.0625 * n : 65535);
            }
        FileExtras extras;
        extras.ampTypeCode = t;
        extras.zeroResetLevel = -32768;
        extras.withComment = true;
        extras.commentBlock = QStringLiteral("#first\r\n#");
        const QByteArray whole = composeSettingsFile(t, amp().image().gTypParamImage, extras);

        ScriptedLoad d;
        d.path = [&] { return path; };
        const cuts::Reader read = [&](const QByteArray& bytes) {
            writeAll(path, bytes);
            messages.clear();
            messageInserts.clear();
            errors.clear();
            resetImportState();
            cuts::Read r;
            const LoadOutcome outcome = importSettings(amp(), t, d, *this);
            r.refused = outcome != LoadOutcome::Shown;
            r.refusal = (messageInserts + errors).join(QLatin1Char('|'));
            for (int i = 1; i <= gIntImportLineCount; ++i)
                r.model += gAryImportLines.at(i) + QLatin1Char('\n');
            return r;
        };
        const cuts::Read asWritten = read(whole);
        ASSERT_FALSE(asWritten.refused) << asWritten.refusal.toStdString();
        ASSERT_EQ(gIntImportLineCount, fileLineCount(t));
        const cuts::Summary s = cuts::cutEverywhere(whole, read, asWritten.model, path);
        EXPECT_EQ(s.faultCount, 0) << s.faults.join(QLatin1Char('\n')).toStdString();
        // All but the one without the LF of the last CR LF.
        EXPECT_EQ(s.refused, whole.size() - 1);
    }
}
