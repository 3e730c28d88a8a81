#include "platform/file_size_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FileSizeGuard, RefusesOnlyWhatIsLargerThanTheLimitOrHasNoEnd)
{
    QTemporaryDir dir;
    const auto make = [&dir](const char* name, qint64 size) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.resize(size));
        return path;
    };
    const struct {
        QString path;
        qint64 limit;
        bool refused;
    } cases[] = {
        {make("empty.txt", 0), 100, false},
        {make("at.txt", 100), 100, false},
        {make("over.txt", 101), 100, true},
        {make("big.txt", plat::kMaxTextFileBytes + 1), plat::kMaxTextFileBytes, true},
        {make("usual.txt", 20 * 1024), plat::kMaxTextFileBytes, false},
        {dir.filePath(QStringLiteral("missing.txt")), 100, false},
        {dir.path(), 100, false},
        {QStringLiteral("/dev/zero"), 100, true},
        {QString(), 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::tooLargeToRead(c.path, c.limit), c.refused) << c.path.toStdString();
}
