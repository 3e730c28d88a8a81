/*
 * Converts between the layout settings and a sheet snapshot, and decides from two snapshots what
 * closing the sheet does.
 */
#include "monitoring/digital/digital_config_sheet.h"

#include "frame/config/view_file_globals.h"

namespace digital {

SheetState sheetFromSettings()
{
    SheetState s;
    s.mode = gIntDigMode;
    s.arrange = gIntDigArrange;
    for (int r = 0; r < kSheetRows; ++r) {
        SheetRow& row = s.rows[r];
        // Any nonzero tick reads as 1, the only ticked value a sheet row holds.
        row.check = gAryDigCheck[r] != 0 ? 1 : 0;
        row.out = gAryDigOut[r];
        row.contents = gAryDigContents[r];
        row.method = gAryDigMethod[r];
        row.label = gAryDigLabel[r];
    }
    return s;
}

void storeSheet(const SheetState& sheet)
{
    gIntDigMode = sheet.mode;
    gIntDigArrange = sheet.arrange;
    for (int r = 0; r < kSheetRows; ++r) {
        const SheetRow& row = sheet.rows[r];
        gAryDigCheck[r] = row.check;
        gAryDigOut[r] = row.out;
        gAryDigContents[r] = row.contents;
        gAryDigMethod[r] = row.method;
        gAryDigLabel[r] = cleanComment(row.label);
    }
}

bool sheetValid(const SheetState& sheet)
{
    bool anyTicked = false;
    for (const SheetRow& row : sheet.rows) {
        // Unticked rows may keep empty choices; only ticked rows need all three.
        if (row.check == 0)
            continue;
        anyTicked = true;
        if (row.out < 0 || row.contents < 0 || row.method < 0)
            return false;
    }
    return anyTicked;
}

CloseAction closeAction(const SheetState& sheet, const SheetState& stored, bool okPressed)
{
    // An unchanged sheet closes before validity is tested, so an invalid stored layout does not
    // keep the dialog open.
    if (sheet == stored)
        return CloseAction::Close;
    if (!sheetValid(sheet))
        return CloseAction::Invalid;
    return okPressed ? CloseAction::Store : CloseAction::AskToStore;
}

QString cleanComment(const QString& text)
{
    QString clean = text;
    // For example, a,b,c,d,e,f,g,h,i,j,k,l loses its commas and is cut to abcdefghij.
    clean.remove(QLatin1Char(','));
    return clean.left(kCommentMaxLength);
}

} // namespace digital
