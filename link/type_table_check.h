#pragma once
// What TYPE.INI must hold for the programs that read it, looked for before its values are
// taken. The file is the maker's table and ends every line with its line end; the main
// program identifies the amplifiers by its [AMP_TYPE] rows, the updater also finds the
// images' and the interface unit's names in [AMP_BIN_TYPE], [IFU_BIN_TYPE], [IFU_TYPE]
// and [IFU_DEFINE]. A file cut short would give fewer models, or a name cut in two
// ("KS-C" for "KS-CU"), without a word.
#include <QByteArray>
#include <QString>

namespace lnk {

struct TypeTableLack {
    enum Kind {
        None,
        LineCut,          // where: the start of a last line without its line end
        MissingSection,   // where: "[IFU_DEFINE]"
        MissingEntry,     // where: "[AMP_TYPE] 0A" (an image's type code), "[IFU_DEFINE] CU"
    };
    Kind kind = None;
    QString where;
    explicit operator bool() const { return kind != None; }
};

// The first thing the bytes lack. For the main program (wholeTable false), which reads
// [AMP_TYPE] alone: that section with a row, and no cut inside its last line when it is
// the file's last section. For the updater, which reads them all: a last line with its
// line end, each of the five sections with a row, an [AMP_TYPE] row for the type code of
// every image of [AMP_BIN_TYPE], and an [IFU_DEFINE] name for every id of [IFU_BIN_TYPE]
// and [IFU_TYPE]. (A table of a few rows is the maker's to give: rows are not counted.)
TypeTableLack typeTableLack(const QByteArray& bytes, bool wholeTable);

} // namespace lnk
