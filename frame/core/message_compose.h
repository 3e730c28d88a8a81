#pragma once
// The text of a message box by id: the language text of the id, or a text composed
// from several language texts, the program title, the inserts and a few globals.
// Pure: every text comes through MessageTexts, so the compositions are testable over a
// fake table.
#include <QString>

class MessageTexts {
public:
    virtual ~MessageTexts() = default;
    virtual QString language(long id) const = 0;   // language text by id
    virtual QString own(int id) const = 0;         // own text by (Japanese) id

    QString checkContext;                    // gStrCheckContext
    QString firmAmpLine;                     // gStrFirmAmpLine
    QString firmIfuLine;                     // gStrFirmIfuLine
};

struct ComposedMessage {
    QString title;
    QString text;
    bool show = true;    // false: no box, the answer is 0
};

namespace core {
ComposedMessage composeMessage(long id, const QString& insert1, const QString& insert2,
                               const QString& insert3, const MessageTexts& texts);
} // namespace core
