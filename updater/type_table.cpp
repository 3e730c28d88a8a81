/*
 * Reads values from the updater's ini files and resolves entries of the type table. profileValue
 * fetches a raw value, cuts it at the first apostrophe, turns TABs into blanks and trims it.
 * fnkProfileRead wraps that, reporting a thrown error through subUnexpectedError and giving "".
 * Each lookup points gStrIniPath at TYPE.INI, splits the value into gAryListItems with
 * fnkSplitList and then reads the items by index, so a later split overwrites the list.
 */
#include "updater/type_table.h"

#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "updater/messages.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

namespace {
constexpr int kValueBuffer = 127;
constexpr int kMaxListItems = 101;
} // namespace

namespace upd {

// Only space characters are removed, so a TAB at either end stays: " a\t " gives "a\t".
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString typeIniPath()
{
    return plat::programFile(units::kTypeIniName);
}

} // namespace upd

// The version is stored in thousandths, so 1234 gives "1.234".
QString versionText(double version)
{
    return plat::vbFormat(version / 1000.0, QStringLiteral("0.000"));
}

QString upd::profileValue(const QString& section, const QString& key, const QString& path)
{
    QString value = plat::profileGetString(section, key, QString(), path, kValueBuffer);
    // The cut comes before TABs become blanks, so blanks left in front of the apostrophe are
    // trimmed too.
    const qsizetype quote = value.indexOf(QLatin1Char('\''));
    if (quote >= 0)
        value.truncate(quote);
    value.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return upd::trimBlanks(value);
}

QString fnkProfileRead(lnk::FirmwareTransfer& amp, const QString& section, const QString& key, const QString& path)
{
    try {
        return upd::profileValue(section, key, path);
    } catch (const std::exception& error) {
        subUnexpectedError(amp, error);
        return {};
    }
}

int fnkSplitList(QString& text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QStringList items = text.split(QLatin1Char(','));
    // A list of more than 101 items keeps its first 101 and silently drops the rest.
    if (items.size() > kMaxListItems)
        items = items.mid(0, kMaxListItems);
    for (QString& item : items)
        item = upd::trimBlanks(item);
    gAryListItems = items;
    return static_cast<int>(items.size());
}

bool fnkAmpTypeLookup(lnk::FirmwareTransfer& amp, const QString& typeCode, long firmNo, QString& label, long& version)
{
    gStrIniPath = upd::typeIniPath();
    QString value = fnkProfileRead(amp, upd::units::kAmpTypeSection, typeCode, gStrIniPath);
    if (value.isEmpty())
        return false;
    const int n = fnkSplitList(value);
    // Asking for an index past the list throws a subscript-out-of-range error that is not caught
    // here and reaches the caller.
    auto item = [](int index) -> QString {
        if (index >= gAryListItems.size())
            throw plat::VbError(plat::kErrSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return gAryListItems.at(index);
    };
    // Item baseIndex is the base number and the next item is the label. For example, firmNo 1234
    // with base "1000" gives version 234, which is in range.
    auto tryRange = [&](int baseIndex) {
        const long v = plat::vbCLngOrThrow(static_cast<double>(firmNo) - plat::vbVal(item(baseIndex)));
        version = v;
        label = item(baseIndex + 1);
        return v >= 0 && v <= 9999;
    };
    if (tryRange(0))
        return true;
    // The second range at items 3 and 4 is tried only when the list has at least five items.
    if (n >= 5 && tryRange(3))
        return true;
    version = 0;
    label.clear();
    return false;
}

QString fnkUnitNameLookup(lnk::FirmwareTransfer& amp, const QString& key, const QString& section)
{
    gStrIniPath = upd::typeIniPath();
    QString value = fnkProfileRead(amp, section, upd::trimBlanks(key), gStrIniPath);
    if (value.isEmpty())
        return {};
    fnkSplitList(value);
    // The first item is the key looked up in [IFU_DEFINE].
    const QString id = gAryListItems.value(0);
    const QString name = fnkProfileRead(amp, upd::units::kIfuDefineSection, id, gStrIniPath);
    return name;
}
