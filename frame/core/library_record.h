#pragma once
// The record the build writes beside a language library ("<library>.sum": its size in
// bytes and its SHA-256). A block of the library damaged after the build (a bad sector,
// an update that crashed) leaves its headers whole, so the loader takes it and the texts
// come out missing or wrong; comparing the whole file with the record finds it first.
#include <QString>

namespace core {

// Why the library at path differs from its record, in English (the words of the
// language tables are in the library that failed); empty when it matches.
QString libraryRecordMismatch(const QString& path);

} // namespace core
