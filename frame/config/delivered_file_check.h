#pragma once
// What a configuration file delivered with the program must hold for its reader, looked
// for before its keys are taken. The readers take a missing key as "not there" and go on
// with a default, an empty list or no rows at all, so a file cut short would start the
// program on less than the configuration and the end would write the user's files from
// that. Every delivered file of a kind holds the same sections and keys; one that lacks
// any of them, or whose last line was cut inside, is refused by name. A last line
// without its line end is a cut in the maker's tables (Parameter, the default view
// file), which every line ends; in the files a user adapts (AppConfig,
// SpecialCharacter), which an editor may save without it, only when the line shows the
// cut: no "=", an empty value, a list that stops after its ",", half a double-byte
// character. Either is named "ends inside a line" with the start of the line.
//
// - AppConfig: every key of [COMMON], [TermInput], [TRIGGER] and [TERM].
// - Parameter: the seven keys of [SYSTEM], the six of [CATEGORY], and for every item a
//   category lists its section with COMMON and DESC (the first and last keys of an item
//   section; its Key and Chk lines lie between them).
// - SpecialCharacter: [REPLACE] DECIMAL and DELIMIT (each may be empty: the reader gives
//   its default for an empty one).
// - The delivered view file (ObjectInfoDef): every key of the view file's tables but the
//   cells' labels, which follow the run's language.
#include "frame/core/file_damage.h"

#include <QByteArray>
#include <QString>

namespace cfg {

enum class DeliveredFile { AppConfig, Parameter, SpecialCharacter };

// The first thing the reader needs that the bytes lack.
struct DeliveredFileLack {
    enum Kind { None, Empty, NoSections, MissingKey, Damage };
    Kind kind = None;
    QString section;         // MissingKey: the section and key that are missing or empty
    QString key;
    core::FileDamage damage; // Damage: NUL characters, or a last line cut inside
    explicit operator bool() const { return kind != None; }
};
DeliveredFileLack deliveredFileLack(DeliveredFile file, const QByteArray& bytes);

// Reads the file and, when it lacks what its reader needs, notes that for the start's
// message (config_read_check.h) and gives false. A file that cannot be read at all is
// noted as such.
bool checkDeliveredFile(DeliveredFile file, const QString& path);

// A delivered view file that lacks a key of the view file's tables (the labels aside), or whose last line
// stops without its line end: the first section missing (LacksSections) or the section
// it stops in (EndsInsideSection). None for a whole file.
core::FileDamage deliveredViewFileLack(const QByteArray& bytes);

} // namespace cfg
