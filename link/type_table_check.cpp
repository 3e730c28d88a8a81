#include "link/type_table_check.h"

#include "platform/codec.h"
#include "platform/ini_profile_text.h"

#include <QStringList>

#include <algorithm>

namespace lnk {

namespace {

const char* const kSections[] = {"AMP_TYPE", "AMP_BIN_TYPE", "IFU_BIN_TYPE", "IFU_TYPE", "IFU_DEFINE"};

// A value without blanks, full-width blanks and tabs, as the main program takes it.
QString cleaned(QString value)
{
    value.remove(QLatin1Char(' '));
    value.remove(QChar(0x3000));
    value.remove(QLatin1Char('\t'));
    return value;
}

// The last line when the file stops without its line end; empty otherwise.
QString lastLineWithoutLineEnd(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r'))
        return {};
    const qsizetype start = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1;
    return plat::trimBlanks(plat::fromAnsi(bytes.mid(start)));
}

} // namespace

TypeTableLack typeTableLack(const QByteArray& bytes, bool wholeTable)
{
    const plat::IniText text = plat::IniText::fromBytes(bytes);
    const auto hasRows = [](const plat::IniText::Section* section) {
        return section && std::any_of(section->entries.begin(), section->entries.end(),
                                      [](const auto& e) { return e.hasEquals && !e.value.isEmpty(); });
    };
    // Every line of the table ends with its line end: a last line without one was cut
    // inside. The main program reads [AMP_TYPE] alone, so only a cut in it counts there.
    if (const QString line = lastLineWithoutLineEnd(bytes); !line.isEmpty()) {
        const bool inAmpTypes = !text.sections().empty()
            && text.sections().back().name.compare(QLatin1String("AMP_TYPE"), Qt::CaseInsensitive) == 0;
        if (wholeTable || inAmpTypes || text.sections().empty())
            return {TypeTableLack::LineCut, line.left(40)};
    }
    for (const char* name : kSections) {
        if (!hasRows(text.findSection(QLatin1String(name))))
            return {TypeTableLack::MissingSection, QLatin1Char('[') + QLatin1String(name) + QLatin1Char(']')};
        if (!wholeTable)
            return {};
    }
    // What the updater looks up through the tables is there: the [AMP_TYPE] row of every
    // image's type code, and the name of every interface-unit id.
    const plat::IniText::Section* ampTypes = text.findSection(QStringLiteral("AMP_TYPE"));
    for (const plat::IniText::Entry& entry : text.findSection(QStringLiteral("AMP_BIN_TYPE"))->entries) {
        if (!entry.hasEquals || entry.value.isEmpty())
            continue;
        const QString code = cleaned(entry.value.split(QLatin1Char(',')).first());
        const plat::IniText::Entry* row = text.findKey(*ampTypes, code);
        if (!row || !row->hasEquals || row->value.isEmpty())
            return {TypeTableLack::MissingEntry, QStringLiteral("[AMP_TYPE] ") + code};
    }
    const plat::IniText::Section* defines = text.findSection(QStringLiteral("IFU_DEFINE"));
    for (const char* name : {"IFU_BIN_TYPE", "IFU_TYPE"}) {
        for (const plat::IniText::Entry& entry : text.findSection(QLatin1String(name))->entries) {
            if (!entry.hasEquals || entry.value.isEmpty())
                continue;
            const QString id = plat::trimBlanks(entry.value.split(QLatin1Char(',')).first());
            const plat::IniText::Entry* defined = text.findKey(*defines, id);
            if (!defined || !defined->hasEquals || defined->value.isEmpty())
                return {TypeTableLack::MissingEntry, QStringLiteral("[IFU_DEFINE] ") + id};
        }
    }
    return {};
}

} // namespace lnk
