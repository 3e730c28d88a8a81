#pragma once
// Narrow characters: every full-width character of a text in its half-width form, as the
// Japanese code page knows the two (letters, digits and signs, the ideographic blank,
// katakana with their voicing marks, and the katakana punctuation). Characters without a
// half-width form (kanji, hiragana, ヰ, ヶ and the like) stay as they are.
#include <QString>

namespace sfile {
QString narrowText(const QString& text);
} // namespace sfile
