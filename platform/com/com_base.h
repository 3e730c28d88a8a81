#pragma once
// The component-object layer of the graph control library and its host: result codes,
// class and interface identifiers, reference counting and interface query.
#include <QString>
#include <atomic>
#include <cstdint>
#include <optional>

namespace qcom {

// 32-bit result codes. Negative values are failures.
using HResult = int32_t;

constexpr HResult hr(uint32_t code) { return static_cast<HResult>(code); }

constexpr HResult S_OK = 0;
constexpr HResult S_FALSE = 1;
constexpr HResult E_NOTIMPL = hr(0x80004001u);
constexpr HResult E_NOINTERFACE = hr(0x80004002u);
constexpr HResult E_POINTER = hr(0x80004003u);
constexpr HResult E_FAIL = hr(0x80004005u);
constexpr HResult E_UNEXPECTED = hr(0x8000FFFFu);
constexpr HResult E_OUTOFMEMORY = hr(0x8007000Eu);
constexpr HResult E_INVALIDARG = hr(0x80070057u);
constexpr HResult DISP_E_UNKNOWNINTERFACE = hr(0x80020001u);
constexpr HResult DISP_E_MEMBERNOTFOUND = hr(0x80020003u);
constexpr HResult DISP_E_PARAMNOTFOUND = hr(0x80020004u);
constexpr HResult DISP_E_TYPEMISMATCH = hr(0x80020005u);
constexpr HResult DISP_E_UNKNOWNNAME = hr(0x80020006u);
constexpr HResult DISP_E_BADVARTYPE = hr(0x80020008u);
constexpr HResult DISP_E_OVERFLOW = hr(0x8002000Au);
constexpr HResult DISP_E_BADINDEX = hr(0x8002000Bu);
constexpr HResult DISP_E_BADPARAMCOUNT = hr(0x8002000Eu);
constexpr HResult CLASS_E_NOAGGREGATION = hr(0x80040110u);
constexpr HResult CLASS_E_CLASSNOTAVAILABLE = hr(0x80040111u);
constexpr HResult REGDB_E_CLASSNOTREG = hr(0x80040154u);
constexpr HResult REGDB_E_READREGDB = hr(0x80040150u);
constexpr HResult REGDB_E_WRITEREGDB = hr(0x80040151u);
constexpr HResult SELFREG_E_CLASS = hr(0x80040201u);
constexpr HResult STG_E_READFAULT = hr(0x8003001Eu);
constexpr HResult STG_E_WRITEFAULT = hr(0x8003001Du);
constexpr HResult CO_E_DLLNOTFOUND = hr(0x800401F8u);
constexpr HResult CO_E_ERRORINDLL = hr(0x800401F9u);

constexpr bool succeeded(HResult r) { return r >= 0; }
constexpr bool failed(HResult r) { return r < 0; }

// A 128-bit identifier of a class, an interface or a type library.
struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    friend bool operator==(const Guid& a, const Guid& b);
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    QString toString() const;
    // Accepts the form above, braces optional, any case.
    static std::optional<Guid> fromString(const QString& text);
};

// Identifiers of the base interfaces of this layer.
extern const Guid IID_IUnknown;
extern const Guid IID_IDispatch;
extern const Guid IID_IClassFactory;
extern const Guid IID_IPersistStreamInit;
extern const Guid IID_IPersistPropertyBag;
extern const Guid IID_IControlWindow;

class IUnknown {
public:
    virtual HResult QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HResult CreateInstance(IUnknown* outer, const Guid& iid, void** object) = 0;
    virtual HResult LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// A smart pointer that holds one reference to an interface.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    explicit ComPtr(T* p, bool addRef = true) : p_(p) { if (p_ && addRef) p_->AddRef(); }
    ComPtr(const ComPtr& o) : p_(o.p_) { if (p_) p_->AddRef(); }
    ComPtr(ComPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~ComPtr() { reset(); }
    ComPtr& operator=(const ComPtr& o) { ComPtr t(o); swap(t); return *this; }
    ComPtr& operator=(ComPtr&& o) noexcept { ComPtr t(std::move(o)); swap(t); return *this; }
    void swap(ComPtr& o) noexcept { std::swap(p_, o.p_); }
    void reset() { if (p_) { T* p = p_; p_ = nullptr; p->Release(); } }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out-parameters: releases what is held and gives the slot to fill.
    void** put() { reset(); return reinterpret_cast<void**>(&p_); }
    template <class U>
    HResult queryInterface(const Guid& iid, ComPtr<U>& out) const
    {
        if (!p_) return E_POINTER;
        return p_->QueryInterface(iid, out.put());
    }

private:
    T* p_ = nullptr;
};

// Reference count of one object; the object deletes itself when it reaches zero.
class RefCount {
public:
    uint32_t add() { return ++count_; }
    uint32_t release() { return --count_; }
    uint32_t value() const { return count_; }

private:
    std::atomic<uint32_t> count_{1};
};

} // namespace qcom
