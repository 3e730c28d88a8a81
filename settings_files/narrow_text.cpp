#include "settings_files/narrow_text.h"

namespace {

// Katakana U+30A1 to U+30FA, each with its half-width base (the character itself when it
// has none) and its voicing mark: 0 none, 1 ﾞ, 2 ﾟ.
constexpr char16_t kFullKana[] = u"ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶヷヸヹヺ";
constexpr char16_t kHalfKana[] = u"ｧｱｨｲｩｳｪｴｫｵｶｶｷｷｸｸｹｹｺｺｻｻｼｼｽｽｾｾｿｿﾀﾀﾁﾁｯﾂﾂﾃﾃﾄﾄﾅﾆﾇﾈﾉﾊﾊﾊﾋﾋﾋﾌﾌﾌﾍﾍﾍﾎﾎﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖﾗﾘﾙﾚﾛヮﾜヰヱｦﾝｳヵヶﾜヸヹｦ";
constexpr char kKanaMark[] = "000000000001010101010101010101010100101010000001201201201201200000000000000000000001001001";
constexpr char16_t kFirstKana = u'\u30A1';
constexpr int kKanaCount = sizeof(kFullKana) / sizeof(kFullKana[0]) - 1;
static_assert(sizeof(kHalfKana) == sizeof(kFullKana) && sizeof(kKanaMark) == kKanaCount + 1);

// Punctuation of the Japanese script and its half-width form.
constexpr struct {
    char16_t full;
    char16_t half;
} kSigns[] = {
    {u'\u3000', u' '},      // ideographic blank
    {u'\u3001', u'\uFF64'}, // 、
    {u'\u3002', u'\uFF61'}, // 。
    {u'\u300C', u'\uFF62'}, // 「
    {u'\u300D', u'\uFF63'}, // 」
    {u'\u309B', u'\uFF9E'}, // ゛
    {u'\u309C', u'\uFF9F'}, // ゜
    {u'\u30FB', u'\uFF65'}, // ・
    {u'\u30FC', u'\uFF70'}, // ー
    {u'\uFFE0', u'\u00A2'}, // ￠
    {u'\uFFE1', u'\u00A3'}, // ￡
    {u'\uFFE2', u'\u00AC'}, // ￢
    {u'\uFFE3', u'\u00AF'}, // ￣
    {u'\uFFE4', u'\u00A6'}, // ￤
    {u'\uFFE5', u'\u00A5'}, // ￥
};

} // namespace

QString sfile::narrowText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\uFF01' && u <= u'\uFF5E') {
            // Full-width letters, digits and signs: the ASCII character of the same place.
            out += QChar(static_cast<char16_t>(u - 0xFF01 + 0x21));
            continue;
        }
        if (u >= kFirstKana && u < kFirstKana + kKanaCount) {
            const int i = u - kFirstKana;
            out += QChar(kHalfKana[i]);
            if (kKanaMark[i] == '1')
                out += QChar(u'\uFF9E');
            else if (kKanaMark[i] == '2')
                out += QChar(u'\uFF9F');
            continue;
        }
        QChar narrow = c;
        for (const auto& sign : kSigns)
            if (sign.full == u)
                narrow = QChar(sign.half);
        out += narrow;
    }
    return out;
}
