// The toolkit's own texts follow the language of the run.
#include "frame/startup/application_look.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Builds a fresh message box on each call, so the Cancel caption it returns comes from whatever
// toolkit translation is installed at that moment.
QString cancelText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

TEST(ApplicationLook, MessageBoxButtonsSpeakJapaneseOnlyInAJapaneseRun)
{
    ASSERT_TRUE(startup::installToolkitTranslation(true)) << "the toolkit's Japanese translation is not installed";
    EXPECT_NE(cancelText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    // The English run reports false, and the caption that follows must be the toolkit's own
    // English Cancel.
    EXPECT_FALSE(startup::installToolkitTranslation(false));
    EXPECT_EQ(cancelText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
}

} // namespace
