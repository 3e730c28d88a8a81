/*
 * Checks that an installed ScriptedMessageBoxes records each request and answers from its script,
 * then with the request's default button, and that resetMessageBoxService stops requests from
 * reaching it.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(ScriptedMessageBoxes, RecordsBoxesAndAnswersFromScriptThenDefault)
{
    ScriptedMessageBoxes boxes;
    setMessageBoxService(&boxes);
    boxes.answer(MbCancel);
    MessageBoxRequest r;
    r.text = QStringLiteral("first");
    r.buttons = MbButtons::RetryCancel;
    EXPECT_EQ(messageBoxService().show(r), MbCancel);
    r.text = QStringLiteral("second");
    EXPECT_EQ(messageBoxService().show(r), MbRetry);   // script used up: default button
    r.buttons = MbButtons::YesNo;
    // A default of 2 picks No, the second of Yes and No.
    r.defaultButton = 2;
    EXPECT_EQ(messageBoxService().show(r), MbNo);
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("first"));
    // Restores the service, so later tests are not answered by this script.
    resetMessageBoxService();
}

TEST(MessageBoxServiceReset, AnswersWithTheDefaultButtonAgain)
{
    ScriptedMessageBoxes boxes;
    setMessageBoxService(&boxes);
    boxes.answer(MbCancel);
    resetMessageBoxService();
    MessageBoxRequest r;
    r.buttons = MbButtons::OkCancel;
    EXPECT_EQ(messageBoxService().show(r), MbOk);
    EXPECT_TRUE(boxes.shown().isEmpty());
}
