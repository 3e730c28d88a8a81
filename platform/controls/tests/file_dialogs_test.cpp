/*
 * Tests the file dialog layer. It checks how pipe-separated filters become Qt filter strings, how
 * CommonDialog hands its properties to a scripted dialog service and takes back its answer or
 * cancel, how the scripted folder picker answers, and how the real Qt dialogs' lists are spoken to
 * assistive tools. Each scripted test installs a local ScriptedFileDialogs with
 * setFileDialogService and resets the service before that object goes out of scope.
 */
#include "platform/controls/control_util.h"
#include "platform/controls/file_dialogs.h"
#include "platform/vb_error.h"
#include "test_support/qt_print.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ctl;

TEST(FileDialogs, FilterInTheOriginalFormBecomesQtFilters)
{
    struct Case { const char* vb; const char* qt; };
    // Each description|pattern pair becomes "description (patterns)", with pairs joined by ";;"
    // and ";" between patterns turned into spaces. A description with no pattern yields nothing,
    // so "Dangling description" gives "".
    const Case cases[] = {
        {"Text file|*.txt", "Text file (*.txt)"},
        {"Text (*.txt)|*.txt|All files (*.*)|*.*", "Text (*.txt);;All files (*.*)"},
        {"Bank files|*.ini;*.pos", "Bank files (*.ini *.pos)"},
        {"", ""},
        {"Dangling description", ""},
        // The end mark "||" of a filter is no file type of its own.
        {"Bin File (*.bin)|*.bin||", "Bin File (*.bin)"},
        {"Text|*.txt|All|*.*||", "Text (*.txt);;All (*.*)"},
        {"||", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtFilterFromVb(QString::fromUtf8(c.vb)), QString::fromUtf8(c.qt)) << c.vb;
}

TEST(FileDialogs, CommonDialogPassesItsPropertiesAndTakesTheAnswer)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
    // The scripted answer is a path plus filter index 2. fileTitle is expected to be the path's
    // last part, "set1.txt".
    dialogs.answerFile(QStringLiteral("/data/set1.txt"), 2);
    CommonDialog cdl(QStringLiteral("cdlFile"));
    cdl.dialogTitle = QStringLiteral("Save Settings");
    cdl.filter = QStringLiteral("Text|*.txt|All|*.*");
    cdl.initDir = QStringLiteral("/data");
    cdl.flags = kCdlOverwritePrompt | kCdlHideReadOnly;
    ASSERT_TRUE(cdl.showSave());
    EXPECT_EQ(cdl.fileName, QStringLiteral("/data/set1.txt"));
    EXPECT_EQ(cdl.fileTitle, QStringLiteral("set1.txt"));
    EXPECT_EQ(cdl.filterIndex, 2);
    ASSERT_EQ(dialogs.requests().size(), 1);
    const FileDialogRequest& r = dialogs.requests()[0];
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.title, QStringLiteral("Save Settings"));
    EXPECT_EQ(r.initDir, QStringLiteral("/data"));
    EXPECT_EQ(r.flags, kCdlOverwritePrompt | kCdlHideReadOnly);
    resetFileDialogService();
}

TEST(FileDialogs, CancelIsFalseOrTheCancelErrorAndKeepsTheFileName)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
    CommonDialog cdl(QStringLiteral("cdlImp"));
    cdl.fileName = QStringLiteral("old.ini");
    // The first showOpen takes this cancel and returns false. The second finds the script used up,
    // which also counts as a cancel, and with cancelError set it throws kErrCancel instead of
    // returning.
    dialogs.answerCancel();
    EXPECT_FALSE(cdl.showOpen());
    cdl.cancelError = true;
    try {
        cdl.showOpen();   // script used up: cancel
        // Reached only if showOpen returned without throwing.
        ADD_FAILURE() << "no cancel error";
    } catch (const plat::VbError& e) {
        EXPECT_EQ(e.number(), plat::kErrCancel);
    }
    // Neither cancel touched fileName.
    EXPECT_EQ(cdl.fileName, QStringLiteral("old.ini"));
    EXPECT_FALSE(dialogs.requests()[0].save);
    resetFileDialogService();
}

TEST(FileDialogs, FolderPickerAnswersFromScript)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
    // Answers are queued and taken in order: the first pickFolder gets the folder, the second gets
    // the cancel and returns nullopt.
    dialogs.answerFolder(QStringLiteral("/home/u/data"));
    dialogs.answerFolderCancel();
    EXPECT_EQ(fileDialogService().pickFolder(QStringLiteral("Data Folder"), QStringLiteral("/")), QStringLiteral("/home/u/data"));
    EXPECT_EQ(fileDialogService().pickFolder({QStringLiteral("Logging Data"), QStringLiteral("Browse"), QStringLiteral("/tmp")}),
              std::nullopt);
    ASSERT_EQ(dialogs.folderRequests().size(), 2);
    EXPECT_EQ(dialogs.folderRequests()[1].caption, QStringLiteral("Browse"));
    EXPECT_EQ(dialogs.folderRequests()[1].initialFolder, QStringLiteral("/tmp"));
    resetFileDialogService();
}

// The dialogs as the program shows them (open and save, and the folder picker): their
// folder list and their file-type list are spoken by their labels, each saying the entry
// it shows as its value; a filter that ends in "||" offers its own file types only.
TEST(FileDialogs, TheDialogsListsAreSpokenByTheirLabelsWithTheirEntryAsValue)
{
    struct Heard {
        QString list, label, name, value;
    };
    QList<Heard> heard;
    QStringList types;
    // The zero-delay timer is queued before the modal dialog opens, so it fires inside the
    // dialog's own event loop. It records each visible list with its label's text, minus the
    // access key, and the list's accessible name and value. It then rejects the dialog so the call
    // returns as cancelled.
    const auto listen = [&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const struct {
                const char* label;
                const char* list;
            } pairs[] = {{"lookInLabel", "lookInCombo"}, {"fileTypeLabel", "fileTypeCombo"}};
            for (const auto& pair : pairs) {
                auto* label = dialog->findChild<QLabel*>(QLatin1String(pair.label));
                auto* list = dialog->findChild<QComboBox*>(QLatin1String(pair.list));
                // Lists that are absent or hidden are not recorded, so only lists the user would
                // see count toward the four.
                if (!label || !list || !list->isVisible())
                    continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
                heard << Heard{QLatin1String(pair.list), stripAccessKey(label->text()).simplified(),
                               iface->text(QAccessible::Name), iface->text(QAccessible::Value)};
                // The file types are taken only once, from the first dialog that shows a type
                // list.
                if (qstrcmp(pair.list, "fileTypeCombo") == 0 && types.isEmpty())
                    for (int i = 0; i < list->count(); ++i)
                        types << list->itemText(i);
            }
            dialog->reject();
        });
    };
    QtFileDialogService dialogs;
    FileDialogRequest open;
    open.title = QStringLiteral("Loading file");
    open.filter = QStringLiteral("Bin File (*.bin)|*.bin||");
    open.initDir = QDir::tempPath();
    listen();
    EXPECT_TRUE(dialogs.runFileDialog(open).cancelled);
    FolderRequest folder{QStringLiteral("Data Folder"), QString(), QDir::tempPath()};
    listen();
    EXPECT_EQ(dialogs.pickFolder(folder), std::nullopt);

    // The "||" ending adds no entry of its own, so the open dialog offers its one file type only.
    EXPECT_EQ(types, QStringList{QStringLiteral("Bin File (*.bin)")});
    ASSERT_EQ(heard.size(), 4);   // each dialog's two lists
    for (const Heard& h : heard) {
        EXPECT_FALSE(h.label.isEmpty()) << h.list.toStdString();
        EXPECT_EQ(h.name, h.label) << h.list.toStdString();
        EXPECT_FALSE(h.value.isEmpty()) << h.list.toStdString();
        EXPECT_NE(h.name, h.value) << h.list.toStdString();
    }
    // heard[1] is the open dialog's file-type list, because pairs puts the folder list first.
    EXPECT_EQ(heard[1].value, QStringLiteral("Bin File (*.bin)"));
}
