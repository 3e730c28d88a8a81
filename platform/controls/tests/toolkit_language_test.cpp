// The toolkit's own texts follow the language of the run.
#include "platform/controls/toolkit_language.h"

#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Builds an Ok/Cancel message box and reads the text Qt gives its Cancel button, which follows the
// installed translation.
QString cancelText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

TEST(ToolkitLanguage, MessageBoxButtonsSpeakJapaneseOnlyInAJapaneseRun)
{
    ASSERT_TRUE(ctl::installToolkitTranslation(true)) << "the toolkit's Japanese translation is not installed";
    // The '&' mnemonic marker is removed before comparing. Passing false returns false and brings
    // back the English text.
    EXPECT_NE(cancelText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_FALSE(ctl::installToolkitTranslation(false));
    EXPECT_EQ(cancelText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
}

} // namespace
