#pragma once
// Late-bound calls: members reached by dispatch id, with their arguments as variants.
#include "platform/com/com_base.h"
#include "platform/com/variant.h"
#include <QString>
#include <vector>

namespace qcom {

using DispId = int32_t;

// Kinds of call of Invoke.
constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;

class IDispatch : public IUnknown {
public:
    // This layer keeps no type information: the count is always 0.
    virtual HResult GetTypeInfoCount(uint32_t* count) = 0;
    virtual HResult GetTypeInfo(uint32_t index, void** typeInfo) = 0;
    // Dispatch id of a member name (case-insensitive); DISP_E_UNKNOWNNAME when none.
    virtual HResult GetIDsOfNames(const QString& name, DispId* id) = 0;
    // Calls a member. args holds the arguments in the order of the member's parameter
    // list (the first parameter first); a put takes the new value as its only argument.
    virtual HResult Invoke(DispId id, uint16_t flags, const std::vector<Variant>& args, Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

// Helpers for a host that drives a control late-bound.
HResult getProperty(IDispatch* object, DispId id, Variant* value);
HResult putProperty(IDispatch* object, DispId id, const Variant& value);
HResult callMethod(IDispatch* object, DispId id, const std::vector<Variant>& args, Variant* result = nullptr);

} // namespace qcom
