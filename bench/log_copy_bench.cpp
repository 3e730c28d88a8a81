// Saving the logging file under a name the user chose, for a file as large as a long run
// leaves: the program's copy (written beside the target and renamed over it whole)
// against a plain copy of the same file by a bare read/write loop in 64 KiB pieces, each
// in a child process of its own so that each one's peak resident memory is its own
// (wait4). The two take turns for ROUNDS rounds, each judged by its least peak.
//
//     log_copy_bench --work DIR [--megabytes 100] [--rounds 2] [--no-target]
//
// Prints both peaks and times and, as its last line,
// "log-copy-extra-kib: <program's peak over the plain copy's>". Target: at most 4096 KiB
// over the plain copy whatever the file's size (exit 3 above it, not with --no-target).
// Exit 1 when a copy failed or its bytes differ from the source: nothing was measured.
#include "monitoring/logging/log_files.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long kMaxExtraKiB = 4096;
constexpr qint64 kPiece = 64 * 1024;

// A logging file of about megabytes MB: rows of a run, a piece at a time.
bool makeSource(const QString& path, qint64 megabytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 size = megabytes * 1024 * 1024;
    QByteArray piece;
    qint64 row = 0;
    for (qint64 written = 0; written < size;) {
        piece.clear();
        while (piece.size() < kPiece) {
            piece += QByteArray::number(row) + ",2026/12/15,12:00:00," + QByteArray::number(row * 7 % 1000) + ","
                + QByteArray::number(row * 13 % 997) + "\r\n";
            ++row;
        }
        if (f.write(piece) != piece.size())
            return false;
        written += piece.size();
    }
    return f.flush();
}

// The anchor: the least a copy can do, a read/write loop without a temporary.
bool plainCopy(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray piece(static_cast<qsizetype>(kPiece), '\0');
    for (;;) {
        const qint64 n = in.read(piece.data(), kPiece);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(piece.constData(), n) != n)
            return false;
    }
    return out.flush() && ::fsync(out.handle()) == 0;
}

bool sameBytes(const QString& a, const QString& b)
{
    QFile x(a);
    QFile y(b);
    if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) || x.size() != y.size())
        return false;
    while (!x.atEnd()) {
        if (x.read(kPiece) != y.read(kPiece))
            return false;
    }
    return true;
}

struct Copy {
    bool ok = false;
    long peakKiB = 0;
    double seconds = 0;
};

// One copy in a child; its peak resident memory from wait4.
template <typename Work>
Copy inChild(Work work)
{
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) < 0)
        return {};
    Copy c;
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    c.peakKiB = usage.ru_maxrss;
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString work;
    qint64 megabytes = 100;
    int rounds = 2;
    bool target = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--work") == 0 && i + 1 < argc)
            work = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--megabytes") == 0 && i + 1 < argc)
            megabytes = std::max<qint64>(1, std::atoll(argv[++i]));
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--no-target") == 0)
            target = false;
    }
    if (work.isEmpty()) {
        std::fprintf(stderr, "usage: log_copy_bench --work DIR [--megabytes N] [--rounds N] [--no-target]\n");
        return 2;
    }
    const QString source = work + QStringLiteral("/QLTLoggingdata.csv");
    const QString saved = work + QStringLiteral("/saved.csv");
    const QString plain = work + QStringLiteral("/plain.csv");
    if (!makeSource(source, megabytes)) {
        std::fprintf(stderr, "log-copy: the source file could not be written\n");
        return 1;
    }
    Copy bestProgram;
    Copy bestPlain;
    for (int round = 0; round < rounds; ++round) {
        // The target exists, as when the user saves over an earlier copy.
        {
            QFile earlier(saved);
            if (earlier.open(QIODevice::WriteOnly | QIODevice::Truncate))
                earlier.write("an earlier copy\r\n");
        }
        const Copy program = inChild([&] {
            return logfiles::copyLogFile(source, saved).outcome == logfiles::CopyResult::Copied;
        });
        const Copy bare = inChild([&] { return plainCopy(source, plain); });
        if (!program.ok || !sameBytes(source, saved)) {
            std::fprintf(stderr, "log-copy: the program's copy failed or differs from the file: nothing was measured\n");
            return 1;
        }
        if (!bare.ok || !sameBytes(source, plain)) {
            std::fprintf(stderr, "log-copy: the plain copy failed: nothing was measured\n");
            return 1;
        }
        std::printf("round %d: program %ld KiB %.3f s, plain copy %ld KiB %.3f s\n", round + 1, program.peakKiB,
                    program.seconds, bare.peakKiB, bare.seconds);
        if (round == 0 || program.peakKiB < bestProgram.peakKiB)
            bestProgram = program;
        if (round == 0 || bare.peakKiB < bestPlain.peakKiB)
            bestPlain = bare;
    }
    const long extra = bestProgram.peakKiB - bestPlain.peakKiB;
    std::printf("file: %lld MiB\n", static_cast<long long>(QFile(source).size() / (1024 * 1024)));
    std::printf("program's copy: %ld KiB peak, %.3f s\n", bestProgram.peakKiB, bestProgram.seconds);
    std::printf("plain copy: %ld KiB peak, %.3f s\n", bestPlain.peakKiB, bestPlain.seconds);
    std::printf("log-copy-extra-kib: %ld\n", extra);
    if (target && extra > kMaxExtraKiB) {
        std::fprintf(stderr, "log-copy: the copy took more than %ld KiB over the plain copy\n", kMaxExtraKiB);
        return 3;
    }
    return 0;
}
