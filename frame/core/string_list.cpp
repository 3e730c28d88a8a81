/*
 * Splits lines into fields and reads text files into lines. On a bad index or a missing file it
 * raises plat::VbError carrying the automation error base plus the class's code. Both classes take
 * their separator from gStrDelimit when built. A clsStringList creates its own clsArrayData only
 * when first asked and hands it the list's separator. GetArrayValue splits one stored line into
 * it, and a later setSeprater on the list passes the new separator on.
 */
#include "frame/core/string_list.h"
#include "platform/file_size_guard.h"

#include "frame/core/globals_text.h"
#include "frame/core/file_reader.h"
#include "platform/paths.h"
#include "platform/vb_error.h"

namespace {

[[noreturn]] void raise(int code, const QString& source, const QString& description)
{
    throw plat::VbError(plat::kAutomationErrorBase + code, description, source);
}

} // namespace

// ---------------------------------------------------------------------------------

clsArrayData::clsArrayData() : separator_(gStrDelimit) {}

int clsArrayData::SetArrayValue(const QString& text)
{
    // Earlier fields are dropped on every call, so a reused clsArrayData never mixes two lines.
    fields_.clear();
    if (separator_.isEmpty()) {
        // Nothing to split at: the whole text is one field.
        fields_.append(text);
    } else {
        // After a separator the next field starts one character on, so the other
        // characters of a longer separator begin the next field.
        qsizetype start = 0;
        for (;;) {
            const qsizetype at = text.indexOf(separator_, start);
            if (at < 0) {
                fields_.append(text.mid(start));
                break;
            }
            fields_.append(text.mid(start, at - start));
            // Worked example with separator ",," on "a,,b": the match at 1 gives "a", the search
            // resumes at 2, finds no ",," and the last field is ",b".
            start = at + 1;
        }
    }
    itemCount_ = static_cast<long>(fields_.size());
    return static_cast<int>(itemCount_);
}

QString clsArrayData::Items(long index) const
{
    if (index < 0 || index >= fields_.size())
        raise(kErrItem, QStringLiteral("clsArrayData"), QStringLiteral("Field index out of range"));
    return fields_[index];
}

int clsArrayData::CheckValue(const QString& value) const
{
    return static_cast<int>(fields_.indexOf(value));
}

void clsArrayData::setSeprater(const QString& separator)
{
    if (separator != separator_)
        separator_ = separator;
}

// ---------------------------------------------------------------------------------

clsStringList::clsStringList() : separator_(gStrDelimit) {}

clsStringList::~clsStringList() = default;

void clsStringList::LoadFromFile(const QString& file)
{
    if (!plat::fileExists(file))
        raise(kErrFileNotFound, QStringLiteral("clsStringList"), QStringLiteral("File not found: ") + file);
    // The old lines are dropped only after the file is found, so a missing file leaves the list as
    // it was.
    itemCount_ = 0;
    lines_.clear();
    fileName_ = file;
    clsFilein reader;
    reader.setFileName(file);
    reader.setLimits(plat::kMaxTextFileBytes, plat::kMaxTextFileBytes);
    reader.OpenFile();
    // itemCount_ counts the lines read, one per ReadData call, until the reader reports the end.
    while (!reader.EofData()) {
        lines_.append(reader.ReadData());
        ++itemCount_;
    }
    reader.CloseFile();
}

QString clsStringList::Items(long index) const
{
    if (index < 0 || index >= lines_.size())
        raise(kErrItem, QStringLiteral("clsStringList"), QStringLiteral("Line index out of range"));
    return lines_[index];
}

long clsStringList::IndexOfValue(const QString& key) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].startsWith(key))
            return static_cast<long>(i);
    return -1;
}

QString clsStringList::Value(const QString& key) const
{
    const long i = IndexOfValue(key);
    if (i < 0)
        return QString();
    // Worked example: key "Name" on the line "Name=abc" gives "abc". The one character skipped is
    // not checked, so a line "Names=x" would give "=x".
    return lines_[i].mid(key.size() + 1);
}

clsArrayData& clsStringList::ArrayData()
{
    // Created on first use and given the list's separator, so GetArrayValue and the callers of
    // ArrayData share one field list that each split replaces.
    if (!arrayData_) {
        arrayData_ = std::make_unique<clsArrayData>();
        arrayData_->setSeprater(separator_);
    }
    return *arrayData_;
}

int clsStringList::GetArrayValue(long index)
{
    if (index < 0 || index >= lines_.size())
        raise(kErrItem, QStringLiteral("clsStringList"), QStringLiteral("Line index out of range"));
    return ArrayData().SetArrayValue(lines_[index]);
}

void clsStringList::setSeprater(const QString& separator)
{
    if (separator == separator_)
        return;
    separator_ = separator;
    // ArrayData creates the field list if there is none yet; the new list already has the new
    // separator, and this call then leaves it unchanged.
    ArrayData().setSeprater(separator);
}
