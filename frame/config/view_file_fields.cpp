// The field tables of the view file: parsing, the section reader and the registry.
#include "frame/config/view_file_fields.h"

#include "frame/core/ctrl_ini_file.h"
#include "frame/core/error_texts.h"
#include "lang/message_ids.h"
#include "platform/vb_number.h"

#include <QLocale>

#include <cmath>

namespace {

// The registry is a function-local static, so it is built on first use even when a table is
// registered during another file's static initialisation. It holds pointers only, and nothing
// refuses a duplicate: a table registered twice is walked twice.
std::vector<const cfg::ViewFieldTable*>& tables()
{
    static std::vector<const cfg::ViewFieldTable*> registered;
    return registered;
}

} // namespace

bool cfg::parseViewNumber(const QString& text, double& value)
{
    // Checking the first character refuses texts that the conversion might otherwise take, such as
    // "inf" or "nan". QLocale::c() makes "." the decimal character whatever the machine's locale.
    const QString t = text.trimmed();
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')
                         || t[0] == QLatin1Char('.')))
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // A value that is not finite is refused too, so neither infinity nor NaN ever reaches a
    // global.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool cfg::parseViewWhole(const QString& text, int64_t lo, int64_t hi, int64_t& value)
{
    double d = 0;
    if (!parseViewNumber(text, d))
        return false;
    // Rounding comes before the range test: "2.5" gives 2 and "3.5" gives 4. An empty result from
    // the rounding is refused like an out-of-range one.
    const auto r = plat::vbRoundHalfEven(d);
    if (!r || *r < lo || *r > hi)
        return false;
    value = *r;
    return true;
}

QString cfg::viewNumberText(int64_t n)
{
    return plat::vbStr(n);
}

QString cfg::viewNumberText(double d)
{
    return plat::vbStr(d);
}

cfg::ViewSectionReader::ViewSectionReader(clsCtrlIniFile& ini, const QString& section, QStringList& problems)
    : ini_(ini), section_(section), problems_(problems)
{
    // The section is selected once, here. Every later GetValue or GetValues of this reader depends
    // on no one selecting another section of the same ini in between.
    ini_.SelectSection(section_);
}

bool cfg::ViewSectionReader::whole(const QString& key, int64_t& value)
{
    int found = 0;
    const QString text = ini_.GetValue(key, found, QString());
    // A missing key returns false without noting a problem, so the caller falls back to its
    // default silently. Only a present but unreadable value goes through bad().
    if (found == 0)
        return false;
    // The result is an int64_t, yet it is held to the 32-bit range.
    if (!parseViewWhole(text, INT32_MIN, INT32_MAX, value))
        return bad(key, text);
    return true;
}

bool cfg::ViewSectionReader::real(const QString& key, double& value)
{
    int found = 0;
    const QString text = ini_.GetValue(key, found, QString());
    if (found == 0)
        return false;
    if (!parseViewNumber(text, value))
        return bad(key, text);
    return true;
}

int cfg::ViewSectionReader::elements(const QString& key, QStringList& values)
{
    const int n = ini_.GetValues(key, QStringLiteral(","), values);
    // A key written as "key=" comes back as one blank element. It counts as zero elements, so
    // list() changes nothing and returns true. Any other count, including the one for a missing
    // key, passes through unchanged.
    if (n == 1 && values[0].trimmed().isEmpty())
        return 0;   // an empty list
    return n;
}

bool cfg::ViewSectionReader::bad(const QString& key, const QString& text)
{
    // The line gives the section, key and raw text, e.g. "[GRAPH] WaveNumber = x1".
    problems_ << QStringLiteral("[%1] %2 = %3").arg(section_, key, text);
    return false;
}

bool cfg::ViewSectionReader::tooLong(const QString& key, size_t size)
{
    // The size passed in is the array's capacity, not the length of the stored list.
    problems_ << core::errorText(msg::kViewListTooLong, {section_, key, QString::number(size)});
    return false;
}

namespace {

class RealFieldValue final : public cfg::ViewFieldValue {
public:
    RealFieldValue(QString key, double& target, double def) : key_(std::move(key)), target_(target), def_(def) {}
    bool read(cfg::ViewSectionReader& r) const override
    {
        double v = 0;
        const bool good = r.real(key_, v);
        // good is false both when the key is missing and when it is bad, so the global takes def
        // in either case.
        target_ = good ? v : def_;
        return good;
    }
    // The text comes from the global itself, so a change made after reading is what gets written.
    QString text() const override { return cfg::viewNumberText(target_); }
    void reset() const override { target_ = def_; }

private:
    QString key_;
    double& target_;
    double def_;
};

} // namespace

cfg::ViewField cfg::realField(const char* section, const QString& key, double& target, double def)
{
    // The global's address doubles as the field's identity, which table rules look up in
    // ViewFieldsRead.
    return ViewField{QLatin1String(section), key, &target, std::make_shared<RealFieldValue>(key, target, def)};
}

void cfg::registerViewFieldTable(const ViewFieldTable& table)
{
    tables().push_back(&table);
}

void cfg::clearViewFieldTables()
{
    tables().clear();
}

const std::vector<const cfg::ViewFieldTable*>& cfg::viewFieldTables()
{
    return tables();
}

void cfg::resetViewFields(const ViewFieldTable& table)
{
    for (const ViewField& field : table.fields)
        field.reset();
    // The fields are reset first, so the derived values are rebuilt from fields that are already
    // back at their start.
    if (table.rules)
        table.rules->resetDerived();
}

void cfg::resetViewFileFields()
{
    // Tables are reset in the order they were registered.
    for (const ViewFieldTable* table : tables())
        resetViewFields(*table);
}
