/*
 * Tests the conversion between QString and a legacy double-byte "ANSI" encoding, and the
 * byte-limited cuts built on it. Encoding turns characters the encoding lacks into '?', and
 * decoding turns broken byte sequences into U+FFFD. ansiLeft and fnkAnsiCut trim a text to a byte
 * budget without splitting a double-byte character. Each test runs a table of cases under
 * SCOPED_TRACE, so a failure names its case.
 */
#include "platform/codec.h"

#include <gtest/gtest.h>

using namespace plat;

namespace {

// Each case must survive both directions, so the text and the bytes have to map onto each other
// exactly.
struct CodecCase {
    const char* name;
    QString text;
    QByteArray bytes;
};

} // namespace

TEST(Codec, ConvertsBothWaysForMappableTexts)
{
    // The control-byte and embedded-NUL cases pass an explicit length of 3, because a plain C
    // string would stop at the NUL.
    const CodecCase cases[] = {
        {"ascii", QStringLiteral("Key=Value 1.5"), QByteArray("Key=Value 1.5")},
        {"backslash and tilde stay ascii", QStringLiteral("C:\\a~b"), QByteArray("C:\\a~b")},
        {"kanji", QStringLiteral("日本語"), QByteArray("\x93\xfa\x96\x7b\x8c\xea")},
        {"hiragana", QStringLiteral("あい"), QByteArray("\x82\xa0\x82\xa2")},
        {"half-width katakana", QStringLiteral("ｱｲｳ"), QByteArray("\xb1\xb2\xb3")},
        {"mixed", QStringLiteral("aあｱ"), QByteArray("a\x82\xa0\xb1")},
        {"control bytes", QString::fromLatin1("\x01\x03\x7f", 3), QByteArray("\x01\x03\x7f", 3)},
        {"nul inside", QString::fromLatin1("a\0b", 3), QByteArray("a\0b", 3)},
        {"empty", QString(), QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toAnsi(c.text), c.bytes);
        EXPECT_EQ(fromAnsi(c.bytes), c.text);
        // ansiLength must equal the encoded size, so callers can size a buffer without encoding
        // first.
        EXPECT_EQ(ansiLength(c.text), c.bytes.size());
        // Into a text that held something longer before.
        QString into = QStringLiteral("an earlier, longer text");
        // The output overload must replace the whole earlier content; a leftover tail of the
        // longer text would fail the comparison.
        fromAnsi(c.bytes, into);
        EXPECT_EQ(into, c.text);
    }
}

TEST(Codec, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toAnsi(QStringLiteral("aéb")), QByteArray("a?b"));
    // The emoji is a surrogate pair, two QChars, yet it yields a single '?'. Replacement counts
    // characters, not UTF-16 units.
    EXPECT_EQ(toAnsi(QStringLiteral("x\U0001F600y")), QByteArray("x?y"));   // one '?' per character
    EXPECT_EQ(toAnsi(QStringLiteral("日é本")), QByteArray("\x93\xfa?\x96\x7b"));
    // The '?' that stands in for é counts as one byte.
    EXPECT_EQ(ansiLength(QStringLiteral("aéb")), 3);
}

TEST(Codec, InvalidBytesBecomeReplacementCharacters)
{
    const QChar bad(0xFFFD);
    // A lead byte at the very end, then a lead byte followed by a byte that cannot trail.
    EXPECT_EQ(fromAnsi(QByteArray("ab\x82")), QStringLiteral("ab") + bad);
    EXPECT_EQ(fromAnsi(QByteArray("\x82\x20z")), QString(bad) + QStringLiteral(" z"));
    // The complete pair decodes normally, and only the trailing lone lead byte becomes U+FFFD.
    EXPECT_EQ(fromAnsi(QByteArray("\x82\xa0\x82")), QStringLiteral("あ") + bad);
    // Into a text: ASCII in front of the first invalid byte is not left half converted.
    QString into = QStringLiteral("old");
    fromAnsi(QByteArray("ab\x82"), into);
    EXPECT_EQ(into, QStringLiteral("ab") + bad);
}

TEST(Codec, AnsiLeftNeverSplitsADoubleByteCharacter)
{
    struct Case {
        QString text;
        int maxBytes;
        QString expected;
    };
    // A limit of zero or below gives an empty text. For "aあい" with 4, 'a' takes byte 1 and あ bytes
    // 2–3. い would need bytes 4–5, so the result is "aあ".
    const Case cases[] = {
        {QStringLiteral("aあい"), 0, QString()},
        {QStringLiteral("aあい"), -3, QString()},
        {QStringLiteral("aあい"), 1, QStringLiteral("a")},
        {QStringLiteral("aあい"), 2, QStringLiteral("a")},            // あ would need bytes 2 and 3
        {QStringLiteral("aあい"), 3, QStringLiteral("aあ")},
        {QStringLiteral("aあい"), 4, QStringLiteral("aあ")},
        {QStringLiteral("aあい"), 5, QStringLiteral("aあい")},
        {QStringLiteral("aあい"), 99, QStringLiteral("aあい")},
        {QStringLiteral("ｱｲｳ"), 2, QStringLiteral("ｱｲ")},             // half-width: one byte each
        {QStringLiteral("a\U0001F600b"), 2, QStringLiteral("a\U0001F600")},   // pair kept whole ('?')
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.maxBytes));
        EXPECT_EQ(ansiLeft(c.text, c.maxBytes), c.expected);
    }
}

TEST(Codec, AnsiCutStopsAtTheFirstNulAndKeepsDoubleByteCharactersWhole)
{
    const QChar nul(0);
    struct Case {
        QString text;
        // The limit is a long, so values past the int range, such as 0x100000000, are taken whole
        // rather than truncated.
        long byteLimit;
        QString expected;
    };
    // For "あい" plus a NUL with a limit of 3, い would need bytes 3–4, so only あ is kept before the
    // limit or the NUL is reached.
    const Case cases[] = {
        {QStringLiteral("aあい"), 0, QString()},
        {QStringLiteral("aあい"), -1, QString()},
        {QStringLiteral("aあい"), 2, QStringLiteral("a")},               // あ needs bytes 2 and 3
        {QStringLiteral("aあい"), 3, QStringLiteral("aあ")},
        {QStringLiteral("aあい"), 5, QStringLiteral("aあい")},
        {QStringLiteral("aあい"), 0x100000000L, QStringLiteral("aあい")},   // beyond an int
        {QStringLiteral("ab") + nul + QStringLiteral("cd"), 10, QStringLiteral("ab")},
        {QStringLiteral("あ") + nul + QStringLiteral("い"), 2, QStringLiteral("あ")},
        {QStringLiteral("あい") + nul, 3, QStringLiteral("あ")},
        {QString(nul) + QStringLiteral("abc"), 10, QString()},
        {QStringLiteral("ｱｲｳ"), 2, QStringLiteral("ｱｲ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + std::to_string(c.byteLimit));
        EXPECT_EQ(fnkAnsiCut(c.text, c.byteLimit), c.expected);
    }
}
