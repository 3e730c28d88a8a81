/*
 * Holds an ini file as two parallel line lists, the decoded text and the raw bytes, plus an index
 * of sections and their entries built from the text. fromBytes splits the bytes at line ends,
 * decodes each line and builds the index, and toBytes joins the raw lines with CR LF. Edits go
 * through insertLine, setLine and removeLines, which change both lists at the same position so
 * that they stay aligned. After an edit the index must match the lines again, either through
 * reindex or, in setValue, by shifting later line numbers in place.
 */
#include "platform/ini_profile_text.h"

#include "platform/codec.h"

namespace plat {

namespace {

bool isBlank(QChar c)
{
    // Only space and tab count as blanks; other whitespace such as a form feed stays part of the
    // text.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // For "  a\t", begin stops at 2 and end drops from 4 to 3, giving "a"; an all-blank text gives
    // an empty result.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

IniText IniText::fromBytes(const QByteArray& bytes)
{
    // Split the bytes, not the text: CR and LF never occur inside a CP932 character,
    // and a line that no edit touches is written back byte for byte, even where it
    // holds bytes that are not valid CP932.
    IniText t;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        // A lone CR, a lone LF and CR LF each end one line; CR LF is taken as a pair so it leaves
        // no empty line between.
        if (c == '\n' || c == '\r') {
            t.raw_.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last line end is a line of its own, and a final line end adds no empty line:
    // "a\r\nb\r\n" and "a\nb" both give two lines.
    if (start < n)
        t.raw_.append(bytes.mid(start));
    t.lines_.reserve(t.raw_.size());
    for (const QByteArray& line : t.raw_)
        t.lines_.append(fromAnsi(line));
    // The index is built from lines_, so it must come after every line is decoded.
    t.reindex();
    return t;
}

QByteArray IniText::toBytes() const
{
    QByteArray all;
    for (const QByteArray& line : raw_) {
        all += line;
        // Every line, the last one too, gets CR LF, so "a\nb" is written back as "a\r\nb\r\n" and
        // an empty text gives no bytes.
        all += "\r\n";
    }
    return all;
}

void IniText::insertLine(qsizetype at, const QString& line)
{
    lines_.insert(at, line);
    // A new line's bytes are the encoding of its text, stored at the same position in raw_.
    raw_.insert(at, toAnsi(line));
}

void IniText::setLine(qsizetype at, const QString& line)
{
    // A line written with the text it holds keeps its bytes: bytes that are not valid
    // CP932 (decoded as U+FFFD) or a double-byte character with two codes would not
    // come back from the text.
    if (lines_[at] == line)
        return;
    lines_[at] = line;
    raw_[at] = toAnsi(line);
}

void IniText::removeLines(qsizetype at, qsizetype count)
{
    // Both lists lose the same range, so position i still names the same line in each; the section
    // index is left stale for the caller to rebuild.
    lines_.remove(at, count);
    raw_.remove(at, count);
}

bool IniText::parseEntry(const QString& line, int index, Entry& entry)
{
    const QString t = trimBlanks(line);
    // Header lines and blank lines are not entries; any other line is, so "; note" becomes an
    // entry whose key is the whole line.
    if (t.isEmpty() || t.startsWith(QLatin1Char('[')))
        return false;
    // The first "=" splits the line: "a = b=c" gives key "a" and value "b=c".
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    // Reset first, because setValue passes an entry that already holds the old key and value.
    entry = Entry();
    if (eq >= 0) {
        entry.key = trimBlanks(t.left(eq));
        entry.value = trimBlanks(t.mid(eq + 1));
        entry.hasEquals = true;
    } else {
        entry.key = t;
    }
    entry.line = index;
    return true;
}

void IniText::reindex()
{
    sections_.clear();
    for (int i = 0; i < lines_.size(); ++i) {
        const QString t = trimBlanks(lines_[i]);
        // A header closes the section before it at this line. The name runs to the first "]", or
        // to the line's end without one: "[ Main ]x" and "[Main" both give "Main".
        if (t.startsWith(QLatin1Char('['))) {
            if (!sections_.empty())
                sections_.back().endLine = i;
            Section s;
            qsizetype close = t.indexOf(QLatin1Char(']'));
            s.name = trimBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
            s.headerLine = i;
            // Starting at the header makes a section with no entries take new keys right after its
            // header.
            s.lastContentLine = i;
            sections_.push_back(std::move(s));
            continue;
        }
        // Lines before the first header stay in the file but belong to no section, so no lookup
        // finds them.
        if (sections_.empty())
            continue;   // lines before the first section
        Entry e;
        if (!parseEntry(lines_[i], i, e))
            continue;   // blank line
        Section& s = sections_.back();
        s.entries.push_back(std::move(e));
        // Blank lines do not move lastContentLine, so keys added later go before the blank lines
        // that end a section.
        s.lastContentLine = i;
    }
    // The last section runs to the end of the file.
    if (!sections_.empty())
        sections_.back().endLine = static_cast<int>(lines_.size());
}

int IniText::findSectionIndex(const QString& name) const
{
    const QString wanted = trimBlanks(name);
    for (size_t i = 0; i < sections_.size(); ++i)
        if (sameName(sections_[i].name, wanted))
            return static_cast<int>(i);
    return -1;
}

const IniText::Section* IniText::findSection(const QString& name) const
{
    const int i = findSectionIndex(name);
    return i < 0 ? nullptr : &sections_[static_cast<size_t>(i)];
}

const IniText::Entry* IniText::findKey(const Section& section, const QString& key) const
{
    const QString wanted = trimBlanks(key);
    // An empty key finds nothing, even though a line such as "=x" yields an entry with an empty
    // key.
    if (wanted.isEmpty())
        return nullptr;
    for (const Entry& e : section.entries)
        if (sameName(e.key, wanted))
            return &e;
    return nullptr;
}

QStringList IniText::sectionNames() const
{
    QStringList names;
    for (const Section& s : sections_) {
        bool seen = false;
        // Each name is compared with every name kept so far, so of "Main" and "MAIN" only the
        // first spelling is listed.
        for (const QString& n : names)
            seen = seen || sameName(n, s.name);
        if (!seen)
            names.append(s.name);
    }
    return names;
}

void IniText::appendSectionHeader(const QString& name)
{
    if (!lines_.isEmpty() && !trimBlanks(lines_.back()).isEmpty())
        insertLine(lines_.size(), QString());   // a blank line between sections
    insertLine(lines_.size(), QLatin1Char('[') + trimBlanks(name) + QLatin1Char(']'));
}

// Writing key by key is the common edit and files may hold thousands of keys: the index
// is updated in place here instead of being rebuilt from every line.
void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    // The key is trimmed but the value is written as given; the stored entry's value is trimmed by
    // parseEntry.
    const QString line = trimBlanks(key) + QLatin1Char('=') + value;
    const int si = findSectionIndex(section);
    if (si < 0) {
        appendSectionHeader(section);
        const int header = static_cast<int>(lines_.size()) - 1;
        insertLine(lines_.size(), line);
        // The previous last section ended at the old line count, so the blank separator stays in
        // it. With 10 lines, the blank goes to 10, the header to 11 and the key to 12, and the
        // previous section's endLine moves from 10 to 11.
        if (!sections_.empty())
            sections_.back().endLine = header;
        Section s;
        s.name = trimBlanks(section);
        s.headerLine = header;
        Entry e;
        parseEntry(line, header + 1, e);
        s.entries.push_back(std::move(e));
        s.lastContentLine = header + 1;
        s.endLine = static_cast<int>(lines_.size());
        sections_.push_back(std::move(s));
        return;
    }
    Section& s = sections_[static_cast<size_t>(si)];
    const QString wanted = trimBlanks(key);
    // Only the first matching key is rewritten; later duplicates in the section keep their lines.
    for (Entry& e : s.entries) {
        if (sameName(e.key, wanted)) {
            setLine(e.line, line);
            parseEntry(line, e.line, e);
            return;
        }
    }
    // With a header at 4, entries at 5 and 6, a blank at 7 and the next header at 8, the key goes
    // to 7. This section's endLine moves from 8 to 9, and the next header moves to 9.
    const int at = s.lastContentLine + 1;
    insertLine(at, line);
    Entry e;
    parseEntry(line, at, e);
    s.entries.push_back(std::move(e));
    s.lastContentLine = at;
    ++s.endLine;
    // Only later sections shift, because every earlier section ends before the inserted line.
    for (size_t i = static_cast<size_t>(si) + 1; i < sections_.size(); ++i) {
        Section& later = sections_[i];
        ++later.headerLine;
        ++later.lastContentLine;
        ++later.endLine;
        for (Entry& le : later.entries)
            ++le.line;
    }
}

bool IniText::removeKey(const QString& section, const QString& key)
{
    const Section* s = findSection(section);
    if (!s)
        return false;
    const Entry* e = findKey(*s, key);
    if (!e)
        return false;
    // Removing a line moves every later line up by one, so the index is rebuilt from all lines.
    removeLines(e->line, 1);
    reindex();
    return true;
}

bool IniText::removeSection(const QString& section)
{
    const Section* s = findSection(section);
    if (!s)
        return false;
    // This removes the header and everything up to the next header, blank lines included; a later
    // section with the same name stays.
    removeLines(s->headerLine, s->endLine - s->headerLine);
    reindex();
    return true;
}

void IniText::replaceSection(const QString& section, const QStringList& lines)
{
    const int si = findSectionIndex(section);
    if (si < 0) {
        appendSectionHeader(section);
        for (const QString& line : lines)
            insertLine(lines_.size(), line);
    } else {
        const Section& s = sections_[static_cast<size_t>(si)];
        const bool followed = s.endLine < lines_.size();
        const int first = s.headerLine + 1;
        // The header stays, and every line up to the next section's header or the file's end goes.
        removeLines(first, s.endLine - first);
        QStringList insert = lines;
        if (followed)
            insert.append(QString());   // keep the next section apart
        for (int i = 0; i < insert.size(); ++i)
            insertLine(first + i, insert[i]);
    }
    // The new lines may hold anything, headers too, so the index is rebuilt from all lines.
    reindex();
}

} // namespace plat
