#pragma once
// The reply parser: fed one byte at a time, it counts character positions after the
// frame start and fills the reply array as the bytes arrive.
//
// STX (02h) and ETX (03h) are recognised at any position, also inside raw data, and are
// neither stored nor counted. Once both have been seen the next byte is the block check
// character, whatever its value. Characters 0..3 are the header (only the fourth is kept
// in the reply text, but the check byte covers all four), 4 and 5 the end code, from 6 on the request and response codes and
// the data: hexadecimal pairs, or in raw mode one byte per character from position 14.
#include "link/link_types.h"

#include <QByteArray>
#include <QString>

namespace lnk {

struct ReplyParserOptions {
    bool raw = false;                // data from position 14 on are raw bytes
    int capacity = 40002;            // elements of the reply array while receiving
    bool bccOverWholeFrame = false;  // check over every byte after STX through ETX
};

class ReplyParser {
public:
    explicit ReplyParser(ReplyParserOptions options = {});

    // Starts over for a newly written frame: a fresh reply array of `capacity` zeros.
    void reset();
    // Starts over with other options.
    void reset(ReplyParserOptions options);
    // Takes one byte; true when it was the check byte, i.e. the frame is complete.
    bool feed(uint8_t byte);

    bool stxSeen() const { return stxSeen_; }
    bool etxSeen() const { return etxSeen_; }
    bool done() const { return done_; }
    const QString& endCode() const { return endCode_; }
    // The reply array: `capacity` elements until a complete reply with an end code other
    // than "11" shrinks it to the bytes stored (with the whole-frame check: only when the
    // check byte matched).
    const ByteArray& reply() const;
    // Hands the reply array to `into`, whose old storage the parser keeps for the next
    // frame (left empty here until then).
    void moveReplyTo(ByteArray& into)
    {
        reply();
        into.swap(reply_);
        reply_.clear();
    }
    int lastIndex() const { return lastIndex_; }
    // The reply characters: after a complete reply "000", the fourth header character,
    // the end code and everything after it up to ETX. A view of the parser's own text,
    // good until it takes the next byte or starts over.
    QByteArrayView replyText() const;
    // The reply text as characters (the ANSI reading of replyText()), put into `into`.
    // A complete reply of ASCII characters was widened as its bytes came, and is handed
    // over whole; the parser may keep into's old storage until it starts over.
    void takeReplyText(QString& into);
    // Whether the end code is the two characters a, b.
    bool endCodeIs(char a, char b) const
    {
        return endCode_.size() == 2 && endCode_.at(0) == QLatin1Char(a) && endCode_.at(1) == QLatin1Char(b);
    }
    // Response code (elements 2 and 3 as upper-case hex) of a complete "00"/"0F" reply
    // (with the whole-frame check: only when the check byte matched).
    const QString& responseCode() const
    {
        if (!hasResponseCode_)
            return noResponseCode();
        return normalResponse_ ? enmResponseCode::Normal : responseCode_;
    }
    // Whether the check byte matched (always true for end code "11", which is not checked).
    bool bccMatched() const { return bccMatched_; }
    // A character that is not a hexadecimal digit where a pair stands, more data than the
    // array holds, or a "00"/"0F" reply too short to carry a response code.
    bool malformed() const { return malformed_; }
    // Complete, well formed and with a matching check byte.
    bool intact() const { return done_ && !malformed_ && bccMatched_; }

private:
    void store(uint8_t value);

    ReplyParserOptions options_;
    // The bytes stored so far; filled up with zeros to `capacity` elements only when the
    // whole array is asked for before a reply shrank it (no frame is zeroed in advance).
    mutable ByteArray reply_;
    bool shrunk_ = false;
    static constexpr qsizetype kTextLead = 3;   // "000" in front of the received text
    QByteArray text_;
    bool textLeadShown_ = false;
    // text_ as characters, kept while every byte is ASCII; handed over by takeReplyText.
    QString wideText_;
    bool wideTextValid_ = true;
    QString endCode_;
    // Four characters once the first code was taken, written again in place for each
    // reply that carries one.
    QString responseCode_;
    bool hasResponseCode_ = false;
    bool normalResponse_ = false;   // the code is "0000": responseCode() gives the shared constant
    static const QString& noResponseCode();
    int position_ = 0;
    int lastIndex_ = -1;
    uint8_t highDigit_ = 0;
    uint8_t frameXor_ = 0;
    uint8_t leadXor_ = 0;   // the first three header characters
    uint8_t textXor_ = 0;   // the text after its "000": the fourth header character on
    bool stxSeen_ = false;
    bool etxSeen_ = false;
    bool done_ = false;
    bool bccMatched_ = true;
    bool malformed_ = false;
};

} // namespace lnk
