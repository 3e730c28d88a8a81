/*
 * Thin wrappers that check their pointers and pass each call to IDispatch::Invoke with the
 * matching kind of call.
 */
#include "platform/com/dispatch.h"

namespace qcom {

HResult getProperty(IDispatch* object, DispId id, Variant* value)
{
    if (!object || !value) return E_POINTER;
    return object->Invoke(id, DISPATCH_PROPERTYGET, {}, value);
}

HResult putProperty(IDispatch* object, DispId id, const Variant& value)
{
    if (!object) return E_POINTER;
    // The new value goes as the single argument, and no result is asked for.
    return object->Invoke(id, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

HResult callMethod(IDispatch* object, DispId id, const std::vector<Variant>& args, Variant* result)
{
    if (!object) return E_POINTER;
    return object->Invoke(id, DISPATCH_METHOD, args, result);
}

} // namespace qcom
