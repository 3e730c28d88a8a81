#pragma once
// The model choice of the offline channel header: the distinct model labels of the
// model list (entries "label,type code"), the entry a chosen label stands for and the
// label that belongs to a type code.
#include <QString>
#include <QStringList>

namespace channelheader {

// The first comma field of an entry, trimmed.
QString entryLabel(const QString& entry);
// The type code of an entry (its second comma field, trimmed, as a number); -1 when
// the entry has none.
int entryTypeCode(const QString& entry);

// The labels of the list in list order, each once.
QStringList distinctLabels(const QStringList& modelList);

// Index of the first entry whose whole label equals label (not a part of it); -1 none.
int findEntryByLabel(const QStringList& modelList, const QString& label);

// Index, among distinctLabels, of the label of the first entry with that type code;
// -1 when no entry has it.
int labelIndexForType(const QStringList& modelList, int typeCode);

} // namespace channelheader
