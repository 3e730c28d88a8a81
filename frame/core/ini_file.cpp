/*
 * Wraps the platform profile functions for access to one key at a time. fnkReadIni and fnkWriteIni
 * report errors through subReportError and return "" or 0, while clsIniFile lets errors reach the
 * caller. Every value read is cut at its first NUL. clsIniFile derives fileName_ from the base
 * name and the program-folder flag, and rebuilds it whenever either changes.
 */
#include "frame/core/ini_file.h"

#include "frame/core/app_info.h"
#include "frame/core/common_helpers.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"

#include <exception>

namespace {

// The text up to its first NUL character (the end of the text in a profile buffer).
QString upToNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

constexpr int kReadBuffer = 2048;

} // namespace

QString fnkReadIni(const QString& section, const QString& key, const QString& path, int bufferChars)
{
    try {
        return upToNul(plat::profileGetString(section, key, QString(), path, bufferChars));
    } catch (const std::exception& e) {
        subReportError(e);
        return QString();
    }
}

QString core::readIniFolder(const QString& section, const QString& key, const QString& path)
{
    return fnkReadIni(section, key, path, 0);
}

int fnkWriteIni(const QString& section, const QString& key, const QString& value)
{
    try {
        // The write's boolean becomes -1 for written and 0 for failed.
        return plat::profileWriteString(section, key, value, gStrSettingIni) ? -1 : 0;
    } catch (const std::exception& e) {
        subReportError(e);
        return 0;
    }
}

clsIniFile::clsIniFile()
    : baseName_(core::programName() + QStringLiteral(".ini")),
      defaultSeparator_(QLatin1Char('"') + gStrDelimit + QLatin1Char('"'))
{
    formFileName();
}

void clsIniFile::formFileName()
{
    // With FilePath set, which is the default, the base name is joined to the program folder;
    // otherwise it is used as given.
    fileName_ = filePath_ ? plat::joinPath(plat::programDir(), baseName_) : baseName_;
}

void clsIniFile::setFileName(const QString& name)
{
    baseName_ = name;
    formFileName();
}

void clsIniFile::setFilePath(bool inProgramFolder)
{
    filePath_ = inProgramFolder;
    formFileName();
}

bool clsIniFile::IRead(const QString& section, const QString& key, QString& data) const
{
    const QString text = plat::profileGetString(section, key, QString(), fileName_, kReadBuffer);
    // An empty read means the key is missing or empty, and data is then left unchanged.
    if (text.isEmpty())
        return false;
    data = upToNul(text);
    return true;
}

long clsIniFile::IReads(const QString& section, const QString& key, QStringList& data, QString& separator) const
{
    // The separator is an in-out argument: an empty one is replaced in the caller's variable as
    // well.
    if (separator.isEmpty())
        separator = defaultSeparator_;
    QString text = plat::profileGetString(section, key, QString(), fileName_, kReadBuffer);
    if (text.isEmpty())
        return -1;
    text = upToNul(text);
    // Tabs are removed before splitting, so a value holding only tabs returns 0 and leaves data
    // unchanged.
    text.remove(QLatin1Char('\t'));
    if (text.isEmpty())
        return 0;
    // With the default separator, the value "a","b" splits into "a and b", the outer quotes
    // staying with the elements.
    QStringList parts = text.split(separator);
    for (QString& part : parts)
        part = core::trimSpaces(part);
    data = parts;
    return static_cast<long>(parts.size());
}

bool clsIniFile::IWrite(const QString& section, const QString& key, const QString& data) const
{
    return plat::profileWriteString(section, key, data, fileName_);
}
