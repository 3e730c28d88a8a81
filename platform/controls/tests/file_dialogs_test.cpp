#include "platform/controls/file_dialogs.h"
#include "platform/vb_error.h"

#include <gtest/gtest.h>

using namespace ctl;

TEST(FileDialogs, FilterInTheOriginalFormBecomesQtFilters)
{
    struct Case { const char* vb; const char* qt; };
    const Case cases[] = {
        {"Text file|*.txt", "Text file (*.txt)"},
        {"Text (*.txt)|*.txt|All files (*.*)|*.*", "Text (*.txt);;All files (*.*)"},
        {"Bank files|*.ini;*.pos", "Bank files (*.ini *.pos)"},
        {"", ""},
        {"Dangling description", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtFilterFromVb(QString::fromUtf8(c.vb)), QString::fromUtf8(c.qt)) << c.vb;
}

TEST(FileDialogs, CommonDialogPassesItsPropertiesAndTakesTheAnswer)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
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
    dialogs.answerCancel();
    EXPECT_FALSE(cdl.showOpen());
    cdl.cancelError = true;
    try {
        cdl.showOpen();   // script used up: cancel
        ADD_FAILURE() << "no cancel error";
    } catch (const plat::VbError& e) {
        EXPECT_EQ(e.number(), plat::kErrCancel);
    }
    EXPECT_EQ(cdl.fileName, QStringLiteral("old.ini"));
    EXPECT_FALSE(dialogs.requests()[0].save);
    resetFileDialogService();
}

TEST(FileDialogs, FolderPickerAnswersFromScript)
{
    ScriptedFileDialogs dialogs;
    setFileDialogService(&dialogs);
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
