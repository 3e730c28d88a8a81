/*
 * Typed text becomes the "#" block placed at the top of a saved file, or is folded back to one
 * line. The comment dialog's answer and text live in globals that resetCommentBlock returns to
 * cancelled and empty.
 */
#include "frame/core/comment_block.h"

int16_t gIntCommentChoice = CommentCancelled;
QString gStrComment;

namespace core {

QString commentBlock(const QString& typed)
{
    QString t = typed;
    // CR LF is folded first so that its CR does not become a second break. "a\r\nb" becomes
    // "a\nb", then "a\r\n#b", and finally "#a\r\n#b". Empty text gives "#".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n#"));
    return QLatin1Char('#') + t;
}

QString commentOnOneLine(const QString& block)
{
    QString line = block;
    // Only the breaks go: "#a\r\n#b" becomes "#a #b", keeping its "#" marks.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return line;
}

void resetCommentBlock()
{
    gIntCommentChoice = CommentCancelled;
    gStrComment.clear();
}

} // namespace core
