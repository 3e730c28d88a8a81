/*
 * Parses model list entries of the form label,type code and maps between combo labels and entries.
 * A label is the trimmed first field and a type code the numeric second field. Duplicate labels
 * keep their first position.
 */
#include "monitoring/channel_header/channel_model_choice.h"

#include "platform/vb_number.h"

namespace channelheader {

QString entryLabel(const QString& entry)
{
    return entry.section(QLatin1Char(','), 0, 0).trimmed();
}

int entryTypeCode(const QString& entry)
{
    // An entry without a comma, such as KQ-MV1, has no type code and gives -1.
    if (!entry.contains(QLatin1Char(',')))
        return -1;
    const QString field = entry.section(QLatin1Char(','), 1, 1).trimmed();
    if (!plat::vbIsNumeric(field))
        return -1;
    // The numeric value is truncated to int, so "2" gives 2.
    return static_cast<int>(plat::vbVal(field));
}

QStringList distinctLabels(const QStringList& modelList)
{
    QStringList labels;
    for (const QString& entry : modelList) {
        const QString label = entryLabel(entry);
        if (!labels.contains(label))
            labels.append(label);
    }
    return labels;
}

int findEntryByLabel(const QStringList& modelList, const QString& label)
{
    const QString wanted = label.trimmed();
    for (int i = 0; i < modelList.size(); ++i) {
        if (entryLabel(modelList[i]) == wanted)
            return i;
    }
    return -1;
}

int labelIndexForType(const QStringList& modelList, int typeCode)
{
    for (const QString& entry : modelList) {
        if (entryTypeCode(entry) == typeCode)
            return static_cast<int>(distinctLabels(modelList).indexOf(entryLabel(entry)));
    }
    return -1;
}

} // namespace channelheader
