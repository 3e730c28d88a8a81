#pragma once
// A file the program wrote, cut short at a given length, must be refused by its reader
// with a message that names the file, or read back exactly as the whole file reads. The
// tests cut a small whole file at every length; the fuzz targets cut the file written
// from their input at one length the input chooses. Header only, without the test
// framework, so that both can use it.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace cuts {

// What a reader made of a file: refused with the text it showed, or the values it read
// as one text, field by field, for comparing.
struct Read {
    bool refused = false;
    QString refusal;
    QString model;
};

using Reader = std::function<Read(const QByteArray& bytes)>;

// Empty when the read of whole cut to `at` bytes is refused naming `name`, or gives
// asWritten; otherwise what went wrong.
inline QString judgeCut(const QByteArray& whole, qsizetype at, const Reader& read, const QString& asWritten,
                        const QString& name)
{
    const QByteArray cut = whole.left(at);
    const Read r = read(cut);
    const QString where = QStringLiteral("cut after %1 of %2 bytes, ending \"%3\": ")
                              .arg(at)
                              .arg(whole.size())
                              .arg(QString::fromLatin1(cut.right(24).toPercentEncoding(" =[]_-.,:/")));
    if (r.refused)
        return r.refusal.contains(name) ? QString() : where + QStringLiteral("refused without naming the file: ") + r.refusal;
    if (r.model == asWritten)
        return {};
    // The first line that differs, to say what the cut lost.
    const QStringList got = r.model.split(QLatin1Char('\n'));
    const QStringList want = asWritten.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        if (got.value(i) != want.value(i))
            return where + QStringLiteral("read as whole, but \"%1\" instead of \"%2\"").arg(got.value(i), want.value(i));
    return where + QStringLiteral("read as whole, but not as written");
}

// The length a fuzz input cuts the file written from it at: 0 .. wholeSize - 1, spread by
// a hash of the input so that every length is met.
inline qsizetype cutPlace(const char* data, qsizetype size, qsizetype wholeSize)
{
    if (wholeSize <= 0)
        return 0;
    uint64_t h = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i)
        h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    return static_cast<qsizetype>(h % static_cast<uint64_t>(wholeSize));
}

// Whether a cut at `at` falls at a line end of whole (after its CR, LF or CR LF), or
// leaves nothing.
inline bool atLineEnd(const QByteArray& whole, qsizetype at)
{
    return at == 0 || whole.at(at - 1) == '\n' || (at < whole.size() && whole.at(at) == '\n');
}

struct Summary {
    QStringList faults;   // at most a few, each as judgeCut says it
    int faultCount = 0;
    int refused = 0;
    int untold = 0;       // lengths the caller says no reader can tell from a whole file
};

// Cuts whole at every length 0 .. size - 1. untold, when given, names the lengths at
// which a cut file cannot be told from a whole one the format allows: they may read
// otherwise.
inline Summary cutEverywhere(const QByteArray& whole, const Reader& read, const QString& asWritten, const QString& name,
                             const std::function<bool(qsizetype)>& untold = {})
{
    Summary s;
    for (qsizetype at = 0; at < whole.size(); ++at) {
        const Read r = read(whole.left(at));
        if (r.refused && r.refusal.contains(name)) {
            ++s.refused;
            continue;
        }
        if (untold && untold(at) && !r.refused) {
            ++s.untold;
            continue;
        }
        const QString fault = judgeCut(whole, at, [&r](const QByteArray&) { return r; }, asWritten, name);
        if (fault.isEmpty())
            continue;
        if (++s.faultCount <= 5)
            s.faults << fault;
    }
    return s;
}

} // namespace cuts
