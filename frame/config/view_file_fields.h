#pragma once
// The keys of the view file as tables of fields. Each owner of values kept in the file
// (a screen, the window layout) declares one table: for every key its section, the
// global it fills, the value it takes when the file does not hold it, and its text
// form. The view file's reader, writer and reset walk the registered tables, so a key
// is spelled once.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class clsCtrlIniFile;

namespace cfg {

// A number of the file: an optional sign, digits with "." as the decimal character
// whatever the machine's locale, and an optional exponent.
bool parseViewNumber(const QString& text, double& value);
// A whole number of the file (rounded half to even) within [lo, hi].
bool parseViewWhole(const QString& text, int64_t lo, int64_t hi, int64_t& value);
// The texts the writer stores for numbers.
QString viewNumberText(int64_t n);
QString viewNumberText(double d);

// Reads the keys of one section of a loaded view file; a bad value is noted in
// problems (one line each) and the caller keeps its key's default.
class ViewSectionReader {
public:
    ViewSectionReader(clsCtrlIniFile& ini, const QString& section, QStringList& problems);

    // A whole (32-bit) number: true when the file held a good value.
    bool whole(const QString& key, int64_t& value);
    // A number: true when the file held a good value.
    bool real(const QString& key, double& value);
    // The elements of a list key; -1 when the file does not hold it.
    int elements(const QString& key, QStringList& values);
    // Notes a bad value; always false.
    bool bad(const QString& key, const QString& text);
    // Notes a list longer than its array; always false.
    bool tooLong(const QString& key, size_t size);

    // A list key: fills the array from element 0 and leaves the rest. Missing: false and
    // the array untouched. Bad (too long, not numbers): noted, false, array untouched.
    template <typename T, size_t N>
    bool list(const QString& key, std::array<T, N>& target)
    {
        QStringList values;
        const int n = elements(key, values);
        if (n < 0)
            return false;
        if (n > static_cast<int>(N))
            return tooLong(key, N);
        std::array<T, N> parsed = target;
        for (int i = 0; i < n; ++i) {
            if constexpr (std::is_same_v<T, QString>) {
                parsed[i] = values[i].trimmed();
            } else if constexpr (std::is_floating_point_v<T>) {
                double v = 0;
                if (!parseViewNumber(values[i], v))
                    return bad(key, values[i]);
                parsed[i] = v;
            } else {
                int64_t v = 0;
                if (!parseViewWhole(values[i], INT32_MIN, INT32_MAX, v))
                    return bad(key, values[i]);
                parsed[i] = static_cast<T>(v);
            }
        }
        target = parsed;
        return true;
    }

private:
    clsCtrlIniFile& ini_;
    QString section_;
    QStringList& problems_;
};

// The values a key holds where it is read. A stored value outside lo..hi is taken as
// the nearer end, or, for a choice among named values, as `outside` (a whole-number
// key's default, a list's "none"). `upper`, when set, gives the upper end at the time of
// reading (from a count the configuration fixes; none while it fixes none).
struct ViewRange {
    int64_t lo = INT32_MIN;
    int64_t hi = INT32_MAX;
    std::optional<int64_t> outside;
    std::function<std::optional<int64_t>()> upper;

    int64_t held(int64_t value) const
    {
        int64_t top = hi;
        if (upper)
            top = upper().value_or(hi);
        if (value >= lo && value <= top)
            return value;
        if (outside)
            return *outside;
        return value < lo ? lo : top;
    }
};
// A quantity held within lo..hi.
inline ViewRange heldWithin(int64_t lo, int64_t hi)
{
    return ViewRange{lo, hi, std::nullopt, {}};
}
// A choice among lo..hi; any other stored value is taken as `outside`.
inline ViewRange choiceOf(int64_t lo, int64_t hi, int64_t outside)
{
    return ViewRange{lo, hi, outside, {}};
}

// How one key of the view file reaches the global it fills.
class ViewFieldValue {
public:
    virtual ~ViewFieldValue() = default;
    // Reads the key into its global (its default when the file does not hold a good
    // value); true when the file held a good value.
    virtual bool read(ViewSectionReader& reader) const = 0;
    // The text the writer stores.
    virtual QString text() const = 0;
    // The global back to its value at program start.
    virtual void reset() const = 0;
};

// A key read and reset as another field's value, stored with a text of its own (the
// owner's text()).
class ViewFieldWithOwnText : public ViewFieldValue {
public:
    explicit ViewFieldWithOwnText(std::shared_ptr<const ViewFieldValue> value) : value_(std::move(value)) {}
    bool read(ViewSectionReader& reader) const override { return value_->read(reader); }
    void reset() const override { value_->reset(); }

protected:
    // The text the field itself stores.
    QString ownText() const { return value_->text(); }

private:
    std::shared_ptr<const ViewFieldValue> value_;
};

// One key of the view file.
struct ViewField {
    QString section;
    QString key;
    const void* global = nullptr;   // the value it fills: names the field to its table's rules
    std::shared_ptr<const ViewFieldValue> value;

    bool read(ViewSectionReader& reader) const { return value->read(reader); }
    QString text() const { return value->text(); }
    void reset() const { value->reset(); }
};

// Which fields of a table the file held with good values.
class ViewFieldsRead {
public:
    void add(const void* global) { held_.push_back(global); }
    bool held(const void* global) const
    {
        for (const void* g : held_)
            if (g == global)
                return true;
        return false;
    }

private:
    std::vector<const void*> held_;
};

// The rules that tie an owner's fields together; each does nothing by default.
class ViewTableRules {
public:
    virtual ~ViewTableRules() = default;
    // After the table's keys of a section were read (values derived from them).
    virtual void afterRead(const QString& /*section*/, const ViewFieldsRead& /*read*/) const {}
    // Before the table's keys are written (values made fit for storing).
    virtual void beforeWrite() const {}
    // Values of the owner derived from the fields, back to their start (with reset).
    virtual void resetDerived() const {}
};

// The fields one owner keeps, in the order the writer stores them, with the rules that
// tie them together (none: nothing derived; not owned, they outlive the table).
struct ViewFieldTable {
    std::vector<ViewField> fields;
    const ViewTableRules* rules = nullptr;
};

// Registers a table with the view file (the composition root does this once for every
// owner; the tables are written in the order registered). The table must outlive its
// registration.
void registerViewFieldTable(const ViewFieldTable& table);
// Forgets every registered table (tests; the composition root before registering anew).
void clearViewFieldTables();
const std::vector<const ViewFieldTable*>& viewFieldTables();
// Every field of the registered tables back to its value at program start.
void resetViewFileFields();
// Every field of one table back to its value at program start, with what the table
// derives from them.
void resetViewFields(const ViewFieldTable& table);

// Writes one whole number; the stored text of every whole-number key.
template <typename T>
QString wholeText(const T& v)
{
    return viewNumberText(static_cast<int64_t>(v));
}

// A list joined with ",". Texts holding a comma would split into two elements on
// reading, so a comma inside one is stored as a full-width comma.
template <typename T, size_t N>
QString listText(const std::array<T, N>& a)
{
    QStringList parts;
    for (const T& v : a) {
        if constexpr (std::is_same_v<T, QString>)
            parts << QString(v).replace(QLatin1Char(','), QChar(0xFF0C));
        else if constexpr (std::is_floating_point_v<T>)
            parts << viewNumberText(static_cast<double>(v));
        else
            parts << viewNumberText(static_cast<int64_t>(v));
    }
    return parts.join(QLatin1Char(','));
}

// A whole-number key: def when missing or bad, and at program start; held to its range
// where it is read when one is given (a choice takes def outside it).
template <typename T>
class WholeFieldValue final : public ViewFieldValue {
public:
    // Without a range: every whole number the file holds is taken.
    WholeFieldValue(QString key, T& target, T def) : key_(std::move(key)), target_(target), def_(def) {}
    WholeFieldValue(QString key, T& target, T def, ViewRange range)
        : key_(std::move(key)), target_(target), def_(def), ranged_(true), range_(std::move(range))
    {
        if (range_.outside)
            range_.outside = static_cast<int64_t>(def_);
    }
    bool read(ViewSectionReader& r) const override
    {
        int64_t v = 0;
        const bool good = r.whole(key_, v);
        target_ = good ? static_cast<T>(ranged_ ? range_.held(v) : v) : def_;
        return good;
    }
    QString text() const override { return wholeText(target_); }
    void reset() const override { target_ = def_; }

private:
    QString key_;
    T& target_;
    T def_;
    bool ranged_ = false;
    ViewRange range_;
};

template <typename T>
ViewField wholeField(const char* section, const QString& key, T& target, T def)
{
    return ViewField{QLatin1String(section), key, &target, std::make_shared<WholeFieldValue<T>>(key, target, def)};
}

template <typename T>
ViewField wholeField(const char* section, const QString& key, T& target, T def, ViewRange range)
{
    return ViewField{QLatin1String(section), key, &target,
                     std::make_shared<WholeFieldValue<T>>(key, target, def, std::move(range))};
}

// A number key: def when missing or bad, and at program start.
ViewField realField(const char* section, const QString& key, double& target, double def);

// A list key. Before reading, the list is set to pad when one is given; a list the file
// does not hold (or holds badly) is set to whenMissing, or left as it is when there is
// none; a whole-number list's elements are held to their range where they are read when
// one is given. At program start every element is its type's zero value.
template <typename T, size_t N>
class ListFieldValue final : public ViewFieldValue {
public:
    using List = std::array<T, N>;
    ListFieldValue(QString key, List& target, std::optional<List> whenMissing, std::optional<List> pad)
        : key_(std::move(key)), target_(target), whenMissing_(std::move(whenMissing)), pad_(std::move(pad))
    {
    }
    ListFieldValue(QString key, List& target, ViewRange range, std::optional<List> whenMissing,
                   std::optional<List> pad)
        : key_(std::move(key)), target_(target), ranged_(true), range_(std::move(range)),
          whenMissing_(std::move(whenMissing)), pad_(std::move(pad))
    {
    }
    bool read(ViewSectionReader& r) const override
    {
        if (pad_)
            target_ = *pad_;
        const bool good = r.list(key_, target_);
        if (!good && whenMissing_)
            target_ = *whenMissing_;
        if constexpr (std::is_integral_v<T>) {
            if (good && ranged_)
                for (T& v : target_)
                    v = static_cast<T>(range_.held(static_cast<int64_t>(v)));
        }
        return good;
    }
    QString text() const override { return listText(target_); }
    void reset() const override { target_ = List{}; }

private:
    QString key_;
    List& target_;
    bool ranged_ = false;
    ViewRange range_;
    std::optional<List> whenMissing_;
    std::optional<List> pad_;
};

template <typename T, size_t N>
using OptionalList = std::type_identity_t<std::optional<std::array<T, N>>>;

template <typename T, size_t N>
ViewField listField(const char* section, const QString& key, std::array<T, N>& target,
                    OptionalList<T, N> whenMissing = std::nullopt, OptionalList<T, N> pad = std::nullopt)
{
    return ViewField{QLatin1String(section), key, &target,
                     std::make_shared<ListFieldValue<T, N>>(key, target, std::move(whenMissing), std::move(pad))};
}

// A whole-number list key whose elements are held to their range where they are read.
template <typename T, size_t N>
ViewField listField(const char* section, const QString& key, std::array<T, N>& target, ViewRange range,
                    OptionalList<T, N> whenMissing = std::nullopt, OptionalList<T, N> pad = std::nullopt)
{
    static_assert(std::is_integral_v<T>, "a range holds whole numbers");
    return ViewField{QLatin1String(section), key, &target,
                     std::make_shared<ListFieldValue<T, N>>(key, target, std::move(range), std::move(whenMissing),
                                                            std::move(pad))};
}

// A list with every element one value (a list's default).
template <typename T, size_t N>
std::array<T, N> everyElement(T value)
{
    std::array<T, N> a;
    a.fill(value);
    return a;
}

} // namespace cfg
