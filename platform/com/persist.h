#pragma once
// Saved state of a control: a byte stream and a property bag, and the interfaces through
// which a container loads and saves a control with them.
#include "platform/com/com_base.h"
#include "platform/com/variant.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace qcom {

// A sequential byte stream.
class IStream {
public:
    virtual ~IStream() = default;
    // Reads up to size bytes; *done tells how many were read.
    virtual HResult Read(void* data, uint32_t size, uint32_t* done) = 0;
    virtual HResult Write(const void* data, uint32_t size, uint32_t* done) = 0;
};

// A stream over a byte array held in memory; reads start at the beginning.
class MemoryStream : public IStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(QByteArray bytes) : bytes_(std::move(bytes)) {}
    HResult Read(void* data, uint32_t size, uint32_t* done) override;
    HResult Write(const void* data, uint32_t size, uint32_t* done) override;
    const QByteArray& bytes() const { return bytes_; }
    void rewind() { readPos_ = 0; }

private:
    QByteArray bytes_;
    qsizetype readPos_ = 0;
};

// Named values of a saved control.
class IPropertyBag {
public:
    virtual ~IPropertyBag() = default;
    // E_INVALIDARG when the name is not in the bag.
    virtual HResult Read(const QString& name, Variant* value) = 0;
    virtual HResult Write(const QString& name, const Variant& value) = 0;
};

// A property bag in memory; names compare without regard to case.
class MemoryPropertyBag : public IPropertyBag {
public:
    HResult Read(const QString& name, Variant* value) override;
    HResult Write(const QString& name, const Variant& value) override;
    bool contains(const QString& name) const;
    // The names as they were written, in the order of first writing.
    QStringList names() const { return names_; }

private:
    std::map<QString, Variant> values_;   // key: the name in lower case
    QStringList names_;
};

class IPersistStreamInit : public IUnknown {
public:
    // S_OK when the control has changes not yet saved, otherwise S_FALSE.
    virtual HResult IsDirty() = 0;
    virtual HResult Load(IStream* stream) = 0;
    virtual HResult Save(IStream* stream, bool clearDirty) = 0;
    virtual HResult GetSizeMax(uint64_t* size) = 0;
    virtual HResult InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

class IPersistPropertyBag : public IUnknown {
public:
    virtual HResult InitNew() = 0;
    virtual HResult Load(IPropertyBag* bag) = 0;
    virtual HResult Save(IPropertyBag* bag, bool clearDirty, bool saveAllProperties) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

} // namespace qcom
