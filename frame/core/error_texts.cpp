/*
 * Maps English runtime descriptions to language-library texts, first by exact look-up in a fixed
 * table and then by a pattern for a missing control array element. The description is kept when
 * neither matches or the library gives no text. errorText loads an id's text and lets the link
 * fill its placeholders.
 */
#include "frame/core/error_texts.h"

#include "frame/core/language_library.h"
#include "lang/message_ids.h"
#include "link/link_texts.h"

#include <QRegularExpression>

namespace {

// The runtime's descriptions as the lower floors raise them, and the text of each.
struct KnownDescription {
    const char* english;
    long textId;
};
// Several descriptions share one text id, so out-of-range subscript, index, row and column errors
// all read the same in the language tables.
constexpr KnownDescription kKnownDescriptions[] = {
    {"Overflow", msg::kErrorOverflow},
    {"Subscript out of range", msg::kErrorIndexOutOfRange},
    {"Index out of bounds", msg::kErrorIndexOutOfRange},
    {"Invalid Row value", msg::kErrorIndexOutOfRange},
    {"Invalid Col value", msg::kErrorIndexOutOfRange},
    {"Division by zero", msg::kErrorDivisionByZero},
    {"Type mismatch", msg::kErrorTypeMismatch},
    {"Invalid property value", msg::kErrorInvalidPropertyValue},
    {"Form already displayed; can't show modally", msg::kErrorWindowAlreadyShown},
    {"Operation valid only when the port is open", msg::kPortNotOpen},
};

} // namespace

QString core::errorDescriptionText(const QString& description)
{
    for (const KnownDescription& known : kKnownDescriptions) {
        if (description == QLatin1String(known.english)) {
            const QString text = fncFenwickLoadResString(known.textId);
            // An empty text means no library is loaded or the id is missing, so the English
            // description is kept rather than showing an empty message.
            return text.isEmpty() ? description : text;
        }
    }
    static const QRegularExpression noElement(QStringLiteral("^Control array element '(-?\\d+)' doesn't exist$"));
    const QRegularExpressionMatch match = noElement.match(description);
    if (match.hasMatch()) {
        const QString text = fncFenwickLoadResString(msg::kErrorNoSuchControlElement);
        // The captured index fills %1, so "Control array element '-3' doesn't exist" gives the
        // language text with -3 in place of %1.
        return text.isEmpty() ? description : text.arg(match.captured(1));
    }
    return description;
}

QString core::errorText(long id, const QStringList& values)
{
    return lnk::filledDescription(fncFenwickLoadResString(id), id, values);
}
