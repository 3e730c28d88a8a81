#include "settings_files/settings_text.h"

#include "platform/codec.h"
#include "platform/vb_number.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace sfile {

QChar regionalDecimal()
{
    // Falls back to '.' when the locale reports no decimal point; otherwise its first character is
    // used.
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QString numberText(double value, QChar decimal)
{
    QString text = plat::vbStr(value);
    // Each '.' in the text is replaced by the given separator; with '.' the text is left as
    // produced.
    if (decimal != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimal);
    return text;
}

std::optional<double> parseNumber(const QString& valueText)
{
    // Only the first 100 characters count, and blanks around them are dropped.
    QString t = valueText.left(100).trimmed();
    // A single comma with no dot is read as the separator: "1,5" becomes "1.5". "1,000.5" and
    // "1,2,3" keep their commas and then fail the pattern.
    if (t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Accepts "5", "5.", ".5" and "-1.5e3"; rejects "", "1e", "abc" and "1 2".
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A text that fits the pattern can still overflow, such as "1e999", which converts to infinity
    // and is rejected.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parseWhole(const QString& valueText)
{
    const auto v = parseNumber(valueText);
    if (!v)
        return std::nullopt;
    // Half to even: 2.5 gives 2 and 3.5 gives 4. An empty result from the rounding gives no value.
    const auto r = plat::vbRoundHalfEven(*v);
    if (!r)
        return std::nullopt;
    return static_cast<double>(*r);
}

int ImportLines::findFirst(const QString& key) const
{
    // The scan starts at 1, because index 0 is the empty slot; 0 is therefore free to mean not
    // found.
    for (int i = 1; i <= count(); ++i)
        if (lines.at(i).startsWith(key))
            return i;
    return 0;
}

int ImportLines::findLast(const QString& key) const
{
    // Scanning backwards finds the later of repeated keys; for "AVERAGE=4" and "AVERAGE=8" it
    // returns the second.
    for (int i = count(); i >= 1; --i)
        if (lines.at(i).startsWith(key))
            return i;
    return 0;
}

QString ImportLines::valueText(int index, const QString& key) const
{
    // Index 0 and anything past count() give an empty string.
    if (index < 1 || index > count())
        return {};
    // Skips as many characters as the key has, assuming the line begins with it as findFirst and
    // findLast ensure; for "AVERAGE=8" and key "AVERAGE=" this gives "8".
    return lines.at(index).mid(key.size(), 100);
}

ImportLines splitImportLines(const QByteArray& bytes)
{
    QString text;
    // A UTF-8 byte-order mark selects UTF-8 and is dropped; anything else goes through
    // plat::fromAnsi.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = plat::fromAnsi(bytes);
    QStringList all;
    QString current;
    // A final break adds no empty line, while text after the last break is kept: "A\n" gives
    // ["A"], "A\nB" gives ["A","B"], and "A\n\n" gives ["A",""].
    bool pending = false;   // a line has begun (or a break has been seen before it)
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            all.append(current);
            current.clear();
            pending = false;
            // CR LF is taken as one break, not two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
            pending = true;
        }
    }
    if (pending)
        all.append(current);

    ImportLines out;
    out.lines.append(QString());   // line 1, empty for an empty file
    qsizetype i = 0;
    // Leading comment lines overwrite one another in line 1.
    while (i < all.size()) {
        out.lines[1] = all.at(i);
        ++i;
        if (!out.lines[1].startsWith(QLatin1Char('#')))
            break;
    }
    // The rest are appended as read, comment or not.
    for (; i < all.size(); ++i)
        out.lines.append(all.at(i));
    return out;
}

} // namespace sfile
