#include "platform/controls/tab_caption_wrap.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace ctl {

namespace {

int widest(const QString& text, const TextWidth& width)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, width(line));
    return w;
}

// The script of a character, as far as it makes words: Japanese is written without
// blanks, so a line may break between any two of its characters by the Unicode rules,
// also inside a word ("スケー" / "リング"). A caption breaks only where the script
// changes (after "自動" before "ヒステリシス"), at blanks and after punctuation.
enum class Script { Other, Katakana, Hiragana, Ideograph, Letter };

Script scriptOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x30FB)   // the middle dot between words
        return Script::Other;
    if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F))
        return Script::Katakana;
    if (u >= 0x3040 && u <= 0x309F)
        return Script::Hiragana;
    if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || u == 0x3005)
        return Script::Ideograph;
    if (c.isLetterOrNumber())
        return Script::Letter;
    return Script::Other;
}

bool insideWord(const QString& caption, qsizetype at)
{
    const Script before = scriptOf(caption.at(at - 1));
    return before != Script::Other && before == scriptOf(caption.at(at));
}

} // namespace

QString captionOnTwoLines(const QString& caption, const TextWidth& width)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, caption);
    QString best = caption;
    int bestWidth = -1;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < caption.size(); at = finder.toNextBoundary()) {
        if (insideWord(caption, at))
            continue;
        const QString first = caption.left(at).trimmed();
        const QString second = caption.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int w = std::max(width(first), width(second));
        if (bestWidth < 0 || w <= bestWidth) {
            bestWidth = w;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

QStringList fitCaptions(const QStringList& captions, const QList<int>& padding, int available, const TextWidth& width)
{
    QStringList shown = captions;
    QList<bool> broken(captions.size(), false);
    auto total = [&] {
        int sum = 0;
        for (qsizetype i = 0; i < shown.size(); ++i)
            sum += widest(shown.at(i), width) + (i < padding.size() ? padding.at(i) : 0);
        return sum;
    };
    // A caption no wider than the lines of those already broken is left whole: breaking
    // it gains little and reads badly.
    int brokenWidth = 0;
    while (total() > available) {
        qsizetype pick = -1;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (!broken.at(i) && widest(shown.at(i), width) > brokenWidth
                && (pick < 0 || widest(shown.at(i), width) > widest(shown.at(pick), width)))
                pick = i;
        if (pick < 0)
            break;
        broken[pick] = true;
        shown[pick] = captionOnTwoLines(captions.at(pick), width);
        if (shown.at(pick).contains(QLatin1Char('\n')))
            brokenWidth = std::max(brokenWidth, widest(shown.at(pick), width));
    }
    return shown;
}

} // namespace ctl
