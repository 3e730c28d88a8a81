#pragma once
// Characters for the tests of texts that go into the system's CP932 files: characters the
// code page gives back as they were (Japanese, a double-byte kanji of the vendor rows, a
// circled digit) and characters it does not (no CP932 form at all, or a form that reads
// back as another character: "¥" comes back as a backslash).
#include <QString>
#include <QStringList>

namespace testsupport {

inline QStringList heldByCodePage()
{
    return {QStringLiteral("x"), QString::fromUtf8("デ"), QString::fromUtf8("髙"), QString::fromUtf8("①")};
}

inline QStringList notHeldByCodePage()
{
    return {QString::fromUtf8("é"), QString::fromUtf8("ü"), QString::fromUtf8("ß"), QString::fromUtf8("€"),
            QString::fromUtf8("¥")};
}

} // namespace testsupport
