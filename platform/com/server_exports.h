#pragma once
// The four entry points an in-process server library exports with C linkage, and their
// pointer types for a host that finds them with dlsym.
#include "platform/com/com_base.h"

extern "C" {
qcom::HResult DllRegisterServer(void);
qcom::HResult DllUnregisterServer(void);
qcom::HResult DllGetClassObject(const qcom::Guid* clsid, const qcom::Guid* iid, void** object);
qcom::HResult DllCanUnloadNow(void);
}

namespace qcom {

using DllRegisterServerFn = HResult (*)();
using DllUnregisterServerFn = HResult (*)();
using DllGetClassObjectFn = HResult (*)(const Guid*, const Guid*, void**);
using DllCanUnloadNowFn = HResult (*)();

} // namespace qcom
