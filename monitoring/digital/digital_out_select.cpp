/*
 * Models the output check list apart from any window. It keeps one row per output, ticked or
 * clear, and rows at or beyond the connected count always stay clear. The list is read from and
 * written back to a delimited list of output numbers, and okPressed and cancelledList decide what
 * the dialog's buttons make of it.
 */
#include "monitoring/digital/digital_out_select.h"

#include "platform/vb_number.h"

#include <QStringList>

namespace digital {

OutSelection::OutSelection(int rowCount, int connected, const QString& selectOutList, const QString& delimiter)
    : ticked_(static_cast<size_t>(rowCount < 0 ? 0 : rowCount), false),
      connected_(connected < 0 ? 0 : connected),
      delimiter_(delimiter.isEmpty() ? QStringLiteral(",") : delimiter)
{
    if (selectOutList.isEmpty())
        return;
    const QStringList fields = selectOutList.split(delimiter_);
    // Rows match fields in the form plat::vbStr writes them, which is also how selectionText
    // writes them; for example "0,2" with four rows and two connected ticks only row 0, because
    // row 2 is locked.
    for (int row = 0; row < rowCount; ++row) {
        const QString number = plat::vbStr(static_cast<int64_t>(row));
        if (fields.contains(number))
            setTicked(row, true);
    }
}

void OutSelection::setTicked(int row, bool on)
{
    if (row < 0 || row >= rowCount())
        return;
    ticked_[row] = on && !locked(row);
}

void OutSelection::tickAll()
{
    for (int row = 0; row < rowCount(); ++row)
        setTicked(row, true);
}

void OutSelection::clearAll()
{
    for (int row = 0; row < rowCount(); ++row)
        ticked_[row] = false;
}

QString OutSelection::selectionText() const
{
    QString list;
    for (int row = 0; row < rowCount(); ++row) {
        if (!ticked_[row])
            continue;
        if (!list.isEmpty())
            list += delimiter_;
        list += plat::vbStr(static_cast<int64_t>(row));
    }
    return list;
}

OkResult okPressed(const OutSelection& selection, const QString& previousList, int previousBtnIdx)
{
    const QString list = selection.selectionText();
    if (list.isEmpty())
        return {false, previousList, previousBtnIdx};
    return {true, list, 1};
}

QString cancelledList(const QString& list)
{
    return list.isEmpty() ? QStringLiteral("0") : list;
}

} // namespace digital
