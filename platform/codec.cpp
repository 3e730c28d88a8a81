#include "platform/codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace plat {
namespace {

// One conversion descriptor per direction and thread (the emulator and the tests use
// the codec from other threads; iconv descriptors carry state and must not be shared).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between UTF-8 and CP932");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t get()
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);   // back to the initial state
        return cd_;
    }

private:
    iconv_t cd_;
};

iconv_t toAnsiCd()
{
    thread_local Converter c("CP932", "UTF-8");
    return c.get();
}

iconv_t fromAnsiCd()
{
    thread_local Converter c("UTF-8", "CP932");
    return c.get();
}

[[gnu::hot]]
bool isAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Length of the UTF-8 sequence that starts with lead (1 for a stray byte).
int utf8SequenceLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

// CP932 bytes of one character (a code point given as UTF-8); '?' when unmappable.
int ansiBytesOfCodePoint(const QString& oneChar)
{
    return static_cast<int>(toAnsi(oneChar).size());
}

} // namespace

QByteArray toAnsi(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    QByteArray in = text.toUtf8();
    QByteArray out;
    out.resize(in.size() * 2 + 8);
    iconv_t cd = toAnsiCd();
    char* src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {   // cannot happen with the size above, but stay safe
            qsizetype used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = static_cast<size_t>(out.size() - used);
            continue;
        }
        // EILSEQ (no CP932 form) or EINVAL (a broken sequence at the end): one '?'
        // for the character, then go on after it.
        if (dstLeft == 0) {
            qsizetype used = dst - out.data();
            out.resize(out.size() + 16);
            dst = out.data() + used;
            dstLeft = static_cast<size_t>(out.size() - used);
        }
        *dst++ = '?';
        --dstLeft;
        size_t skip = static_cast<size_t>(utf8SequenceLength(static_cast<unsigned char>(*src)));
        if (skip > srcLeft)
            skip = srcLeft;
        src += skip;
        srcLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(dst - out.data());
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    if (isAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out;
    out.resize(in.size() * 3 + 8);
    iconv_t cd = fromAnsiCd();
    char* src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    static const char replacement[] = "\xEF\xBF\xBD";   // U+FFFD in UTF-8
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != static_cast<size_t>(-1))
            break;
        const int err = errno;
        if (err == E2BIG || dstLeft < 3) {
            qsizetype used = dst - out.data();
            out.resize(out.size() * 2 + 16);
            dst = out.data() + used;
            dstLeft = static_cast<size_t>(out.size() - used);
            if (err == E2BIG)
                continue;
        }
        // An invalid byte, or a lead byte without its trail byte at the end: U+FFFD for
        // the one byte, then go on with the next.
        for (int i = 0; i < 3; ++i)
            *dst++ = replacement[i];
        dstLeft -= 3;
        ++src;
        --srcLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(dst - out.data());
    return QString::fromUtf8(out);
}

[[gnu::hot]]
void fromAnsi(QByteArrayView bytes, QString& into)
{
    const qsizetype n = bytes.size();
    // ASCII, the usual case, widens in one pass over storage the text already has; the
    // first byte above 0x7F sends the whole text through the full conversion.
    into.resize(n);
    char16_t* to = reinterpret_cast<char16_t*>(into.data());
    const char* from = bytes.data();
    for (qsizetype i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(from[i]);
        if (byte >= 0x80) {
            into = fromAnsi(bytes.toByteArray());
            return;
        }
        to[i] = byte;
    }
}

int ansiLength(const QString& text)
{
    if (isAscii(text))
        return static_cast<int>(text.size());
    return static_cast<int>(toAnsi(text).size());
}

QString firstCharacterNotInAnsi(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        if (text[i].unicode() >= 0x80) {
            const QString one = text.mid(i, len);
            if (fromAnsi(toAnsi(one)) != one)
                return one;
        }
        i += len;
    }
    return {};
}

QString ansiLeft(const QString& text, int maxBytes)
{
    if (maxBytes <= 0)
        return QString();
    if (text.size() <= maxBytes && ansiLength(text) <= maxBytes)
        return text;
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character.
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()
                         && text[i + 1].isLowSurrogate()) ? 2 : 1;
        int charBytes = text[i].unicode() < 0x80 ? 1 : ansiBytesOfCodePoint(text.mid(i, len));
        if (bytes + charBytes > maxBytes)
            break;
        bytes += charBytes;
        i += len;
    }
    return text.left(i);
}

} // namespace plat

QString fnkAnsiCut(const QString& text, long byteLimit)
{
    const qsizetype nul = text.indexOf(QChar(0));
    const QString head = nul >= 0 ? text.left(nul) : text;
    if (byteLimit <= 0)
        return QString();
    return plat::ansiLeft(head, static_cast<int>(std::min<long>(byteLimit, 0x7fffffff)));
}
