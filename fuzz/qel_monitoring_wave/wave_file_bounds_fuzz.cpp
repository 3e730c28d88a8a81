// Feeds arbitrary bytes as a file to the bounded line reader of the wave files, with
// bounds taken from the input: every line handed back is within the line bound, the file
// read within the file bound, and a bound is said to be met only when the bytes exceed
// it. Every line handed back is what a plain split of the bytes gives. The file lives in a
// folder under /dev/shm, removed at exit.
#include "frame/core/file_reader.h"
#include "platform/codec.h"
#include "platform/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QString filePath()
{
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/wave-bounds-XXXXXX"));
    }();
    return dir->filePath(QStringLiteral("wave.dat"));
}

// The lines of the bytes and the longest one, as the reader splits them (CR LF, LF, CR).
QList<QByteArray> splitLines(const QByteArray& bytes, qsizetype& longest)
{
    QList<QByteArray> lines;
    longest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        longest = std::max(longest, i - start);
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size()) {
        lines.append(bytes.mid(start));
        longest = std::max(longest, bytes.size() - start);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QString path = filePath();
    // The first two bytes choose the bounds (0: none).
    const qsizetype maxLine = data[0] % 64;
    const qint64 maxFile = data[1] % 2 == 0 ? 0 : data[1] * 4;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        out.write(bytes);
    }
    qsizetype longest = 0;
    QList<QByteArray> expected = splitLines(bytes, longest);
    // A reader stops at an empty last line: the end of the file.
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    const bool lineOver = maxLine > 0 && longest > maxLine;
    const bool fileOver = maxFile > 0 && bytes.size() > maxFile;

    clsFilein in;
    in.setFileName(path);
    in.setLimits(maxLine, maxFile);
    QStringList lines;
    bool refused = false;
    try {
        in.OpenFile();
        for (;;) {
            const QString line = in.ReadData();
            if (in.EofData() && line.isEmpty())
                break;
            lines.append(line);
            if (in.EofData())
                break;
        }
        in.CloseFile();
    } catch (const plat::VbError&) {
        refused = true;
    }
    if (refused) {
        // Only a bound the bytes exceed may end the reading.
        if (in.boundMet() == clsFilein::Bound::None)
            abort();
        if (in.boundMet() == clsFilein::Bound::Line && !lineOver)
            abort();
        if (in.boundMet() == clsFilein::Bound::File && !fileOver)
            abort();
        return 0;
    }
    if (lineOver || fileOver)
        abort();   // a bound was exceeded and not met
    if (lines.size() != expected.size())
        abort();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i] != plat::fromAnsi(expected[i]))
            abort();
    return 0;
}
