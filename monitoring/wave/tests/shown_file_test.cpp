// A wave file saved or loaded is named in the comment of the main window the panel's
// reach gives (by default the one handed over to the shell), and of no other main window
// that happens to exist.
#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_registry.h"
#include "monitoring/wave/wave_state.h"
#include "platform/controls/mdi_main_form.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct CommentedWindow final : ctl::MdiMainForm, shell::MainWindowAccess {
    CommentedWindow() : ctl::MdiMainForm(QStringLiteral("frmMAIN")) { show(); }
    ctl::MdiMainForm& mainForm() override { return *this; }
    void placeLogo(int) override {}
    void repaintToolbar() override {}
    void resetGraphOptionMenu(bool) override {}
    void subSetComment(QString& text) override { comments << text; }
    void subFrmUnload(ctl::Form*) override {}
    QStringList comments;
};

struct ReachOf final : shell::MainWindowReach {
    explicit ReachOf(shell::MainWindowAccess& window) : window_(window) {}
    shell::MainWindowAccess* mainWindow() override { return &window_; }
    shell::MainWindowAccess& window_;
};

TEST(ShownFile, TheCommentGoesToTheMainWindowReachedOnly)
{
    CommentedWindow reached;
    CommentedWindow other;
    ReachOf reach(reached);
    wave::MainWindowFile shown(reach);
    shown.setComment(QStringLiteral("#a wave"));
    EXPECT_EQ(reached.comments, QStringList{QStringLiteral("#a wave")});
    EXPECT_TRUE(other.comments.isEmpty());

    // By default, the main window handed over to the shell; none once it went.
    shell::attachRegistryToMainWindow(&other);
    wave::MainWindowFile handedOver;
    handedOver.setComment(QStringLiteral("#b"));
    EXPECT_EQ(other.comments, QStringList{QStringLiteral("#b")});
    EXPECT_EQ(reached.comments.size(), 1);
    shell::attachRegistryToMainWindow(nullptr);
    handedOver.setComment(QStringLiteral("#c"));
    EXPECT_EQ(other.comments.size(), 1);
}

} // namespace
