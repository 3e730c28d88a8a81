/*
 * In-memory forms of the stream and property-bag interfaces. MemoryStream keeps a byte array with
 * a read position: reads advance the position, and writes append at the end. MemoryPropertyBag
 * keys its values by the lower-cased name and keeps a separate list of names in the spelling they
 * were first written with.
 */
#include "platform/com/persist.h"

#include <cstring>

namespace qcom {

HResult MemoryStream::Read(void* data, uint32_t size, uint32_t* done)
{
    if (!data && size > 0) return E_POINTER;
    qsizetype available = bytes_.size() - readPos_;
    qsizetype n = std::min<qsizetype>(available, size);
    if (n > 0) std::memcpy(data, bytes_.constData() + readPos_, static_cast<size_t>(n));
    readPos_ += n;
    if (done) *done = static_cast<uint32_t>(n);
    // A short read, including one at the end of the bytes, gives S_FALSE. The position never
    // passes the end, because n is at most what remains.
    return n == static_cast<qsizetype>(size) ? S_OK : S_FALSE;
}

HResult MemoryStream::Write(const void* data, uint32_t size, uint32_t* done)
{
    if (!data && size > 0) return E_POINTER;
    bytes_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    if (done) *done = size;
    return S_OK;
}

HResult MemoryPropertyBag::Read(const QString& name, Variant* value)
{
    if (!value) return E_POINTER;
    auto it = values_.find(name.toLower());
    if (it == values_.end()) return E_INVALIDARG;
    *value = it->second;
    return S_OK;
}

HResult MemoryPropertyBag::Write(const QString& name, const Variant& value)
{
    QString key = name.toLower();
    // A later write of the same name in another case replaces the value but keeps the first
    // spelling in names_.
    if (!values_.count(key)) names_.append(name);
    values_[key] = value;
    return S_OK;
}

bool MemoryPropertyBag::contains(const QString& name) const
{
    return values_.count(name.toLower()) != 0;
}

} // namespace qcom
