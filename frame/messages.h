#pragma once
// Message boxes, texts of the language library and of the program's own string table,
// the error reporter and the ends of the program.
#include <QString>
#include <QVariant>
#include <exception>

// Styles of the message box (the original runtime's values; icon + buttons + default).
enum MsgStyle : long {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
// Answers.
enum MsgAnswer : long { vbOK = 1, vbCancel = 2, vbRetry = 4, vbYes = 6, vbNo = 7 };

// Text of the language library by id; "" when missing.
QString fncFenwickLoadResString(long id);
// Own string table text (id + gIntResOffset); "@ERROR@" when missing.
QString fnkLoadAppString(int id);

// Composes and shows a message by id (0 = insert1 is the text). Returns the answer, 0
// when no box was shown.
long fnkMessageBox(long id, long style = vbOKOnly, const QString& insert1 = {},
                   const QString& insert2 = {}, const QString& insert3 = {});
// Shows a literal text ("\n" pairs become line breaks, in place).
long fnkMessageBoxText(QString& prompt, long style);

// Reports the error being handled (message 432 with its description). Call it from a
// catch block; the description comes from the exception.
void subReportError(const std::exception& error);
void subReportError(const QString& description);

// Orderly end of the program (language library freed, then the end). Returns to its
// caller, which must return at once; the program ends when control is back in the
// event loop.
void subAppEnd();
void subFreeResourceEnd();

// The byte-limited head of a text (CP932 bytes, up to its first NUL).
QString fnkAnsiCut(const QString& text, long byteLimit);
