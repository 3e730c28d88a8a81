/*
 * Reads an ini file into memory, answers key lookups from that copy, and writes values or whole
 * sections straight to files through the profile API. LoadFile fills sections_ with upper-cased
 * names and keys with trimmed values. SelectSection sets the current section that GetValue and
 * GetValues read, so it must follow a successful load. Failures are kept in errNumber_ and
 * errDescription_, and the int methods return -1 for success and 0 for failure. Writes do not
 * update the loaded copy.
 */
#include "frame/core/ctrl_ini_file.h"

#include "frame/core/error_texts.h"
#include "lang/message_ids.h"

#include "platform/ini_profile.h"
#include "platform/ini_profile_text.h"
#include "platform/paths.h"
#include "platform/vb_error.h"

#include <exception>

namespace {

// Buffer sizes handed to the profile reads, one for the section-name list and one for each
// section's lines.
constexpr int kNamesBuffer = 4096;
constexpr int kSectionBuffer = 8192;

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void clsCtrlIniFile::recordError(long number, const QString& description)
{
    errNumber_ = number;
    errDescription_ = description;
}

int clsCtrlIniFile::LoadFile()
{
    try {
        // State is cleared first, so a failed load leaves no stale section selected.
        sections_.clear();
        currentIndex_ = -1;
        currentName_.clear();
        if (!plat::fileExists(fileName_)) {
            recordError(plat::kErrFileNotFound, core::errorText(msg::kFileNotFoundNamed, {fileName_}));
            return 0;
        }
        const QStringList names = plat::profileGetSectionNames(fileName_, kNamesBuffer);
        if (names.isEmpty()) {
            recordError(plat::kErrSubscriptOutOfRange, core::errorText(msg::kIniFileNoSection, {fileName_}));
            return 0;
        }
        bool complete = true;
        for (const QString& rawName : names) {
            const QString name = plat::trimBlanks(rawName);
            const QStringList lines = plat::profileGetSection(name, fileName_, kSectionBuffer);
            // An empty section aborts the load at once, while the sections read before it stay in
            // sections_.
            if (lines.isEmpty()) {
                recordError(plat::kErrSubscriptOutOfRange, core::errorText(msg::kIniSectionEmpty, {name}));
                return 0;
            }
            Section section;
            // GetSectionValue compares names exactly, so it finds a section only when the name is
            // given in upper case.
            section.name = name.toUpper();
            for (const QString& line : lines) {
                const qsizetype eq = line.indexOf(QLatin1Char('='));
                Key k;
                k.key = plat::trimBlanks(eq < 0 ? line : line.left(eq));
                if (!k.key.startsWith(QLatin1Char(';')) && eq < 0) {
                    // A line without "=" ends its section: it stays as a key without a
                    // value and the rest of the section is not read.
                    section.keys.push_back(k);
                    recordError(plat::kErrSubscriptOutOfRange, core::errorText(msg::kIniLineWithoutEquals, {name}));
                    complete = false;
                    break;
                }
                // Values are taken only for real keys. A ';' line keeps its text before any '=' as
                // its key.
                if (eq >= 0 && !k.key.startsWith(QLatin1Char(';')))
                    k.value = plat::trimBlanks(line.mid(eq + 1));
                section.keys.push_back(k);   // a ";" comment line keeps an empty value
            }
            sections_.push_back(std::move(section));
        }
        // A broken line still lets the later sections load, but the whole load then reports
        // failure.
        if (!complete)
            return 0;
        return -1;
    } catch (const std::exception& e) {
        recordError(plat::kErrPathNotFound, QString::fromUtf8(e.what()));
        return 0;
    }
}

void clsCtrlIniFile::SelectSection(const QString& name)
{
    for (size_t i = 0; i < sections_.size(); ++i) {
        // The match ignores case, so "general" selects the stored "GENERAL". An unknown name
        // clears the selection.
        if (sameName(sections_[i].name, name)) {
            currentIndex_ = static_cast<long>(i);
            currentName_ = name;
            return;
        }
    }
    currentIndex_ = -1;
    currentName_.clear();
}

QString clsCtrlIniFile::GetValue(const QString& key, int& found, const QString& def)
{
    found = 0;
    // Without a selected section, the lookup records an error and returns def with found still 0.
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<long>(sections_.size())) {
        recordError(plat::kErrSubscriptOutOfRange, core::errorText(msg::kIniNoSectionSelected));
        return def;
    }
    for (const Key& k : sections_[static_cast<size_t>(currentIndex_)].keys) {
        if (sameName(k.key, key)) {
            // found uses -1 for true, and the first matching key wins.
            found = -1;
            return k.value;
        }
    }
    return def;
}

int clsCtrlIniFile::GetValues(const QString& key, const QString& delimiter, QStringList& values)
{
    values.clear();
    // The previous error is saved and errNumber_ cleared, so that a new error from GetValue can be
    // told apart. On success the old error is put back.
    const long errorBefore = errNumber_;
    const QString errorTextBefore = errDescription_;
    errNumber_ = 0;
    int found = 0;
    const QString value = GetValue(key, found, QString());
    const bool failed = errNumber_ != 0;
    if (!failed) {
        errNumber_ = errorBefore;
        errDescription_ = errorTextBefore;
    }
    // -1 means no section or no key, and 0 means an empty value; otherwise the result is the
    // number of parts. Example: value "a|b|c" with "|" gives 3.
    if (failed || found == 0)
        return -1;
    if (value.isEmpty())
        return 0;   // nothing to split: no element
    values = delimiter.isEmpty() ? QStringList{value} : value.split(delimiter);
    return static_cast<int>(values.size());
}

QString clsCtrlIniFile::GetSectionValue(const QString& section, const QString& key)
{
    for (const Section& s : sections_) {
        // Section and key are compared in exact case on the loaded copy, and only the first
        // section with that name is searched.
        if (s.name != section)
            continue;
        for (const Key& k : s.keys)
            if (k.key == key)
                return k.value;
        break;
    }
    // When nothing is found, kErrNotFound is recorded and "" is returned.
    recordError(kErrNotFound, core::errorText(msg::kIniKeyNotFound, {section, key}));
    return QString();
}

int clsCtrlIniFile::WriteValue(const QString& section, const QString& key, const QString& value)
{
    try {
        return plat::profileWriteString(section, key, value, fileName_) ? -1 : 0;
    } catch (const std::exception& e) {
        recordError(plat::kErrPermissionDenied, QString::fromUtf8(e.what()));
        return 0;
    }
}

int clsCtrlIniFile::WriteSection(const QString& file, const QString& section, const QStringList& keys,
                                 const QStringList& values)
{
    try {
        // Keys and values are paired by position, so lists of different lengths are rejected
        // before anything is written.
        if (keys.size() != values.size()) {
            recordError(kErrNotFound, core::errorText(msg::kIniKeysValuesDiffer));
            return 0;
        }
        QStringList entries;
        for (qsizetype i = 0; i < keys.size(); ++i)
            entries.append(keys[i] + QLatin1Char('=') + values[i]);
        // The section is written to the file passed in, not to fileName_.
        return plat::profileWriteSection(section, entries, file) ? -1 : 0;
    } catch (const std::exception& e) {
        recordError(plat::kErrPermissionDenied, QString::fromUtf8(e.what()));
        return 0;
    }
}
