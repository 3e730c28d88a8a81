#pragma once
// The comment block that the comment dialogs make (the settings files' and the wave
// save's): their answer and the "#" lines written at the top of a saved file.
#include <QString>
#include <cstdint>

// Answer of a comment dialog.
enum enmCommentChoice : int16_t { CommentCancelled = -1, CommentNone = 0, CommentAdded = 1 };
extern int16_t gIntCommentChoice;
// The comment lines, each beginning "#", joined by CR LF; "" without a comment.
extern QString gStrComment;

namespace core {
// The typed text as a comment block: every line break (CR LF, LF or CR) becomes CR LF
// and every line begins with "#", so no line of the text can escape the block.
QString commentBlock(const QString& typed);
// The comment block as one line: its CR LF pairs replaced by blanks.
QString commentOnOneLine(const QString& block);
// The globals of this file back to their starting values.
void resetCommentBlock();
} // namespace core
