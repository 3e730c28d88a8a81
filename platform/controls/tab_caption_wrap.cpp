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

} // namespace

QString captionOnTwoLines(const QString& caption, const TextWidth& width)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, caption);
    QString best = caption;
    int bestWidth = -1;
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < caption.size(); at = finder.toNextBoundary()) {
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
