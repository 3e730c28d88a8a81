// The program's boxes answer its exchanges: the command of the last exchange goes to the
// communication log beside the box's id and is forgotten, whether the link shows the box
// or a screen shows it by itself.
#include "app/program_hooks.h"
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
    startup::ProgramMessageBoxes programBoxes(boxes, link);   // as the program shows its boxes
    plat::setMessageBoxService(&programBoxes);
    link.image().gLngCommLog = 1;
    testsupport::linkFields(link).lastCommand = QStringLiteral("0601");
    fnkMessageBox(401, vbCritical);   // a screen's own box after the exchange
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    fnkMessageBox(401, vbCritical);   // nothing sent since: nothing to note
    testsupport::linkFields(link).lastCommand = QStringLiteral("0602");
    fnkMessageBox(525, vbCritical);   // a box that drops the command notes nothing
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    testsupport::linkFields(link).lastCommand = QStringLiteral("0603");
    lnk::linkMessageBox(link, 401, lnk::LinkMsg::Critical);
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    testsupport::linkFields(link).lastCommand = QStringLiteral("0501");
    lnk::linkReportError(link, QStringLiteral("C04A: 230F"));
    EXPECT_TRUE(testsupport::linkFields(link).lastCommand.isEmpty());
    link.image().gLngCommLog = 0;
    plat::setMessageBoxService(&boxes);
    ASSERT_EQ(boxes.shown().size(), 5);
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("C04A: 230F")));

    QFile log(lnk::commLogPath(link));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].trimmed().endsWith("[Msg] 401 0601")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].trimmed().endsWith("[Msg] 401 0603")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].trimmed().endsWith("[Msg] 432 0501")) << lines[2].toStdString();
}

} // namespace
