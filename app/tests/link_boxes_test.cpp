// The program's link shows its boxes as the answers to its exchanges: the command under
// way goes to the communication log and is forgotten. A box a screen shows by itself
// answers no exchange.
#include "app/tests/detection_test_support.h"

#include "frame/core/messages.h"
#include "link/comm_log.h"
#include "test_support/link_fields.h"

#include <QFile>

using detecttest::DetectionFixture;

namespace {

class LinkBoxes : public DetectionFixture {};

TEST_F(LinkBoxes, TheLinksBoxesAndReportsAnswerTheProgramsExchange)
{
    gLngCommLog = 1;
    testsupport::linkFields(link).lastCommand = QStringLiteral("0601");
    fnkMessageBox(401, vbCritical);   // a screen's own box
    EXPECT_EQ(testsupport::linkFields(link).lastCommand, QStringLiteral("0601"));
    lnk::linkMessageBox(link, 401, lnk::LinkMsg::Critical);
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    testsupport::linkFields(link).lastCommand = QStringLiteral("0501");
    lnk::linkReportError(link, QStringLiteral("C04A: 230F"));
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    gLngCommLog = 0;
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("C04A: 230F")));

    QFile log(lnk::commLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].trimmed().endsWith("[Msg] 401 0601")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].trimmed().endsWith("[Msg] 432 0501")) << lines[1].toStdString();
}

} // namespace
