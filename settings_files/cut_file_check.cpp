/*
 * Decides whether a settings file's bytes show damage by matching its lines, by position, against
 * each amplifier type's key layout. fitOf compares the lines with one layout. settingsFileDamage
 * runs the byte checks first. It then tries the preferred type and the other types in turn, and
 * returns no damage on a whole, uncut match. Otherwise it names the cut last line or the first
 * missing key.
 */
#include "settings_files/cut_file_check.h"

#include "settings_files/file_layout.h"
#include "settings_files/settings_text.h"

#include <QStringList>

namespace sfile {

namespace {

constexpr qsizetype kShownLine = 40;   // of the last line, in the message

bool carriesAnyKey(const QString& line)
{
    for (const FileKey& key : fileKeys())
        if (line.startsWith(QLatin1String(key.key)))
            return true;
    return false;
}

// How the lines stand to a type's layout: Whole (every key, in order), Start (the first
// keys, in order, the last line perhaps cut inside its key or value) or neither.
enum class Fit { None, Start, Whole };

Fit fitOf(const QStringList& lines, int type, bool lastLineCut)
{
    const std::vector<const FileKey*>& layout = fileLayout(type);
    // More lines than keys cannot fit any start of this layout, and no lines fit nothing.
    if (lines.isEmpty() || lines.size() > static_cast<qsizetype>(layout.size()))
        return Fit::None;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QLatin1String key(layout[static_cast<size_t>(i)]->key);
        const QString& line = lines.at(i);
        const bool last = i + 1 == lines.size();
        // A cut last line may stop inside its key: "SCALING FL" still fits "SCALING FLAG=",
        // because the key starts with the line. A line cut inside its value already starts with
        // the key.
        if (line.startsWith(key) || (last && lastLineCut && key.startsWith(line)))
            continue;
        return Fit::None;
    }
    return lines.size() == static_cast<qsizetype>(layout.size()) ? Fit::Whole : Fit::Start;
}

} // namespace

core::FileDamage settingsFileDamage(const QByteArray& bytes, int preferredType)
{
    if (const core::FileDamage nul = core::nulCharacters(bytes))
        return nul;
    if (bytes.isEmpty())
        return {core::FileDamage::Empty, {}};
    const ImportLines read = splitImportLines(bytes);
    // Lines are taken from the second entry of the split result on. A single remaining line that
    // starts with '#' counts as no lines at all.
    QStringList lines = read.lines.mid(1);
    if (lines.size() == 1 && lines.first().startsWith(QLatin1Char('#')))
        lines.clear();   // comment lines only
    bool anyKey = false;
    for (const QString& line : lines)
        anyKey = anyKey || carriesAnyKey(line);
    const bool endsWithLineEnd = bytes.endsWith('\n') || bytes.endsWith('\r');
    const bool lastLineCut = !endsWithLineEnd && !lines.isEmpty();
    if (!anyKey && !lastLineCut)
        return {core::FileDamage::NoKeys, {}};

    const int first = preferredType >= 0 && preferredType < kTypeCount ? preferredType : 0;
    int start = -1;
    for (int i = 0; i < kTypeCount; ++i) {
        // The preferred type comes first, then the others in ascending order: with first = 2 the
        // order is 2, 0, 1, 3, 4, 5, 6. An out-of-range preference falls back to 0, giving 0, 1,
        // ..., 6.
        const int type = i == 0 ? first : (i <= first ? i - 1 : i);
        const Fit fit = fitOf(lines, type, lastLineCut);
        if (fit == Fit::Whole && !lastLineCut)
            return {};
        if (fit != Fit::None && start < 0)
            start = type;
    }
    if (start < 0)
        return anyKey ? core::FileDamage{} : core::FileDamage{core::FileDamage::NoKeys, {}};
    if (lastLineCut)
        return {core::FileDamage::EndsInsideLine, lines.last().left(kShownLine)};
    // Only a Start fit reaches here, because a Whole fit without a cut returned earlier and a cut
    // returned just above. So lines.size() is below the layout size and indexes the first missing
    // key: ten lines matching type 1's first ten keys name its eleventh.
    return {core::FileDamage::LacksKeys, QLatin1String(fileLayout(start)[static_cast<size_t>(lines.size())]->key)};
}

} // namespace sfile
