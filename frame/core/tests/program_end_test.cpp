/*
 * Tests the program-end closers. Each test starts and ends with the end state reset, registers
 * closers that append their names to ran, and calls core::endProcessNow. It then checks which
 * closers ran, in what order and how often.
 */
#include "frame/core/program_end.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override { core::resetProgramEndForTest(); }
    void TearDown() override
    {
        // Each kept id is unregistered before the reset, because every closer added through add
        // captures this and must not outlive the fixture.
        for (int id : ids)
            core::unregisterCloser(id);
        core::resetProgramEndForTest();
    }
    void add(const QString& name)
    {
        // The id goes into ids so that TearDown can unregister it.
        ids.append(core::registerCloser(name, [this, name] { ran.append(name); }));
    }

    QList<int> ids;
    QStringList ran;
};

// The program registers leaving the event loops first: it must run after the open files
// and the port are closed, so the closers run last registered first.
TEST_F(ProgramEndTest, ClosersRunOnceLastRegisteredFirst)
{
    add(QStringLiteral("event loops"));
    add(QStringLiteral("serial port"));
    add(QStringLiteral("logging run"));
    EXPECT_FALSE(core::programEnding());
    core::endProcessNow();
    EXPECT_TRUE(core::programEnding());
    EXPECT_EQ(ran, (QStringList{QStringLiteral("logging run"), QStringLiteral("serial port"), QStringLiteral("event loops")}));
    core::endProcessNow();
    // ran still holds three names here, so the second end runs none of the closers again.
    EXPECT_EQ(ran.size(), 3) << "a second end runs nothing again";
}

TEST_F(ProgramEndTest, AnUnregisteredCloserDoesNotRunAndAFailingOneStopsNoOther)
{
    add(QStringLiteral("first"));
    add(QStringLiteral("gone"));
    // takeLast also drops the id from ids, so TearDown does not unregister it a second time.
    core::unregisterCloser(ids.takeLast());
    // The id of the throwing closer is kept for TearDown too. Its exception must not keep "first",
    // registered before it, from running after it.
    ids.append(core::registerCloser(QStringLiteral("failing"), [] { throw std::runtime_error("disk gone"); }));
    add(QStringLiteral("last"));
    core::endProcessNow();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("last"), QStringLiteral("first")}));
}

} // namespace
