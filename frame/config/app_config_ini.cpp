// Key reads and whole-file writes of the configuration files.
#include "frame/config/app_config_ini.h"

#include "frame/core/ini_file.h"
#include "frame/core/reason_texts.h"
#include "platform/atomic_write.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile.h"
#include "platform/ini_profile_text.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"

#include <QFile>
#include <QFileInfo>

namespace cfgini {

namespace {

// Line breaks in a value would start new lines in the file; they become blanks.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
} // namespace

namespace {
// One-key access to the file at an absolute path.
clsIniFile fileAt(const QString& path)
{
    clsIniFile ini;
    ini.setFilePath(false);
    ini.setFileName(path);
    return ini;
}
} // namespace

bool readKey(const QString& path, const QString& section, const QString& key, QString& value)
{
    return fileAt(path).IRead(section, key, value);
}

int readList(const QString& path, const QString& section, const QString& key, QStringList& values)
{
    QString separator = QStringLiteral(",");
    return static_cast<int>(fileAt(path).IReads(section, key, values, separator));
}

int32_t toLong(const QString& text)
{
    return plat::vbCLngOrThrow(plat::vbVal(text));
}

int32_t toLongStrict(const QString& text)
{
    const QString t = text.trimmed();
    if (!plat::vbIsNumeric(t))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return plat::vbCLngOrThrow(plat::vbVal(t));
}

IniWriter::IniWriter(const QString& path, bool keep) : path_(path), keep_(keep)
{
    if (keep_) {
        // A file of megabytes or a device in the file's place is not merged back: the
        // file is written with the writer's keys alone.
        const plat::GuardedRead read = plat::readGuarded(path_);
        if (read.ok)
            original_ = read.bytes;
    }
}

void IniWriter::set(const QString& section, const QString& key, const QString& value)
{
    for (Section& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (qsizetype i = 0; i < s.keys.size(); ++i) {
            if (s.keys[i].compare(key, Qt::CaseInsensitive) == 0) {
                s.values[i] = oneLine(value);
                return;
            }
        }
        s.keys << key;
        s.values << oneLine(value);
        return;
    }
    sections_.append(Section{section, {key}, {oneLine(value)}});
}

int IniWriter::entryCount() const
{
    int count = 0;
    for (const Section& section : sections_)
        count += static_cast<int>(section.keys.size());
    return count;
}

QByteArray IniWriter::ownSections() const
{
    const plat::IniText old = plat::IniText::fromBytes(original_);
    QStringList lines;
    for (const Section& s : sections_) {
        const plat::IniText::Section* found = old.findSection(s.name);
        if (!found)
            continue;
        for (int i = found->headerLine; i < found->endLine; ++i)
            lines << old.lines().at(i);
    }
    return lines.isEmpty() ? QByteArray() : plat::toAnsi(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

bool IniWriter::commit()
{
    QByteArray bytes;
    if (keep_) {
        // Merge into the file's own sections as they stand: keys that are not set again
        // keep their lines; other sections and lines before the first section go.
        plat::IniText text = plat::IniText::fromBytes(ownSections());
        for (const Section& s : sections_)
            for (qsizetype i = 0; i < s.keys.size(); ++i)
                text.setValue(s.name, s.keys[i], s.values[i]);
        bytes = text.toBytes();
    } else {
        QString out;
        for (const Section& s : sections_) {
            out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
            for (qsizetype i = 0; i < s.keys.size(); ++i)
                out += s.keys[i] + QLatin1Char('=') + s.values[i] + QLatin1String("\r\n");
        }
        bytes = plat::toAnsi(out);
    }
    const plat::WriteResult written = plat::writeFileAtomically(path_, bytes);
    failure_ = core::reasonText(written.failure);
    return bool(written);
}

bool isProtectedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.isDir())
        return true;
    // The read-only attribute is the owner's missing write permission (a check of our
    // own access would pass every file for a privileged user).
    return !(info.permissions() & QFileDevice::WriteOwner) || info.isHidden();
}

} // namespace cfgini
