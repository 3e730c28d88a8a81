#pragma once
// One-key access to ini files: the wrappers fnkReadIni / fnkWriteIni and clsIniFile.
#include <QString>
#include <QStringList>

// The value of key in section of the ini file at path; "" when the key is missing or
// empty or the read fails (reported through subReportError). At most bufferChars - 1
// CP932 bytes come back (126 with the default buffer).
QString fnkReadIni(const QString& section, const QString& key, const QString& path,
                   int bufferChars = 127);
// The same for values that hold folder paths: the whole value, never cut (a folder
// path may be longer than the buffer of fnkReadIni).
namespace core {
QString readIniFolder(const QString& section, const QString& key, const QString& path);
} // namespace core
// Writes key into Setting.INI (gStrSettingIni): -1 when written, 0 when the write failed
// or a run-time error was reported through subReportError.
int fnkWriteIni(const QString& section, const QString& key, const QString& value);

// One ini file, read and written a key at a time. Run-time errors reach the caller.
class clsIniFile {
public:
    clsIniFile();   // the program's own "<program>.ini" in the program folder

    // The base name; with FilePath the file is looked for in the program folder.
    void setFileName(const QString& name);
    QString FileName() const { return fileName_; }
    void setFilePath(bool inProgramFolder);
    bool FilePath() const { return filePath_; }

    // True and data set when the key holds a non-empty value (tabs kept); False and
    // data unchanged otherwise. At most 2047 CP932 bytes of a value are read.
    bool IRead(const QString& section, const QString& key, QString& data) const;
    // The value split at separator, tabs removed and every element trimmed of blanks:
    // the number of elements; -1 (data unchanged) when the key is missing or empty; 0
    // (data unchanged) when the value holds nothing but tabs. An empty separator is
    // replaced, in the caller's variable too, by the default separator: a double quote,
    // the delimiter gStrDelimit and another double quote.
    long IReads(const QString& section, const QString& key, QStringList& data, QString& separator) const;
    // Writes the key; true when it is on disk.
    bool IWrite(const QString& section, const QString& key, const QString& data) const;

private:
    void formFileName();

    QString baseName_;
    QString fileName_;
    bool filePath_ = true;
    QString defaultSeparator_;
};
