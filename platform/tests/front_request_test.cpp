// A second start's request to the running program: the listener beside the lock runs its
// answer once per request, a socket left by a killed run does not stop the next one, and
// without a listener the request reports that nobody runs.
#include "platform/front_request.h"
#include "platform/process.h"
#include "platform/testsupport/scoped_env.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using plat::testsupport::ScopedEnv;

class FrontRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(lock.tryLock());
    }
    // Lets events run until the count is reached or a second has passed.
    void waitFor(const int& count, int wanted)
    {
        QDeadlineTimer deadline(1000);
        while (count < wanted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QTemporaryDir dir;
    ScopedEnv env{"QEL_RUNTIME_DIR", QFile::encodeName(dir.path())};
    plat::SingleInstanceLock lock{QStringLiteral("QelMonitor")};
};

TEST_F(FrontRequestTest, EachRequestRunsTheAnswerOnce)
{
    const QString path = plat::frontRequestPath(lock);
    EXPECT_EQ(path, lock.path() + QStringLiteral(".front"));
    int requests = 0;
    plat::FrontRequests listener(path, [&] { ++requests; });
    ASSERT_TRUE(listener.listen());
    EXPECT_TRUE(plat::askToComeToFront(path));
    waitFor(requests, 1);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(plat::askToComeToFront(path));
    EXPECT_TRUE(plat::askToComeToFront(path));
    waitFor(requests, 3);
    EXPECT_EQ(requests, 3);
    // Only the user who runs the program may reach it.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
}

TEST_F(FrontRequestTest, NobodyListeningIsReported)
{
    EXPECT_FALSE(plat::askToComeToFront(plat::frontRequestPath(lock), 200));
}

// A killed run leaves its socket file behind: the next run listens there all the same.
TEST_F(FrontRequestTest, SocketLeftByAKilledRunIsReplaced)
{
    const QString path = plat::frontRequestPath(lock);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(stale, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(native.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(stale);   // the file stays, nobody listens
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(plat::askToComeToFront(path, 200));

    int requests = 0;
    plat::FrontRequests listener(path, [&] { ++requests; });
    ASSERT_TRUE(listener.listen());
    EXPECT_TRUE(plat::askToComeToFront(path));
    waitFor(requests, 1);
    EXPECT_EQ(requests, 1);
}

} // namespace
