// The comment block shared by the comment dialogs.
#include "frame/core/comment_block.h"

#include <gtest/gtest.h>

namespace {

TEST(CommentBlock, EveryTypedLineBecomesOneHashLine)
{
    struct Case {
        const char* typed;
        const char* block;
    };
    const Case cases[] = {
        {"", "#"},
        {"one", "#one"},
        {"ab\r\ncd", "#ab\r\n#cd"},
        {"one\r\n\r\nthree", "#one\r\n#\r\n#three"},
        // Bare LF and CR breaks are normalised first, so no line escapes the "#".
        {"one\ntwo\rthree", "#one\r\n#two\r\n#three"},
        {"end\n", "#end\r\n#"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::commentBlock(QString::fromLatin1(c.typed)), QString::fromLatin1(c.block)) << c.typed;
}

TEST(CommentBlock, OneLineFormAndReset)
{
    EXPECT_EQ(core::commentOnOneLine(QStringLiteral("#ab\r\n#cd")), QStringLiteral("#ab #cd"));
    gIntCommentChoice = CommentAdded;
    gStrComment = QStringLiteral("#x");
    core::resetCommentBlock();
    EXPECT_EQ(gIntCommentChoice, CommentCancelled);
    EXPECT_TRUE(gStrComment.isEmpty());
}

} // namespace
