#pragma once
// A text file as a list of lines (clsStringList) and one line as a list of fields
// (clsArrayData). Errors are raised as plat::VbError numbered from the automation
// error base.
#include <QString>
#include <QStringList>
#include <memory>

namespace plat { class VbError; }

// One delimited line split into fields.
class clsArrayData {
public:
    static constexpr int kErrItem = 1009;   // bad index or failed split (+ automation base)

    clsArrayData();

    // Splits text at every separator: n separators give n + 1 fields, an empty text one
    // empty field. Returns the number of fields (also the new ItemCount).
    int SetArrayValue(const QString& text);
    QString Items(long index) const;
    // Index of the first field equal to value (case-sensitive), -1 when none.
    int CheckValue(const QString& value) const;
    long ItemCount() const { return itemCount_; }
    void setSeprater(const QString& separator);
    QString Seprater() const { return separator_; }
    // Empties the fields; ItemCount keeps its value.
    void Clear() { fields_.clear(); }

private:
    QString separator_;
    QStringList fields_;
    long itemCount_ = 0;
};

// A text file as lines.
class clsStringList {
public:
    static constexpr int kErrItem = 1009;          // bad index (+ automation base)
    static constexpr int kErrFileNotFound = 1010;  // missing file (+ automation base)

    clsStringList();
    ~clsStringList();

    // Reads every line of file (CP932; CR LF, LF or CR line ends). An empty file gives
    // one empty line.
    void LoadFromFile(const QString& file);
    QString Items(long index) const;
    // Index of the first line that starts with key (case-sensitive; the character after
    // it is not examined), -1 when none.
    long IndexOfValue(const QString& key) const;
    // For the first line that starts with key: the text after the key and one more
    // character (the separator); "" when no line matches.
    QString Value(const QString& key) const;
    // Splits line index into the list's own clsArrayData (see ArrayData) and returns the
    // number of fields.
    int GetArrayValue(long index);
    clsArrayData& ArrayData();

    void setSeprater(const QString& separator);
    QString Seprater() const { return separator_; }
    long ItemCount() const { return itemCount_; }
    QString FileName() const { return fileName_; }
    // Empties the lines; ItemCount keeps its value.
    void Clear() { lines_.clear(); }

private:
    QString fileName_;
    QString separator_;
    QStringList lines_;
    long itemCount_ = 0;
    std::unique_ptr<clsArrayData> arrayData_;
};
