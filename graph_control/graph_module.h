#pragma once
// Module-wide bookkeeping of the library: live objects and server locks, which decide
// whether the library may be unloaded, and the class factory of Graph.
#include "platform/com/com_base.h"

namespace quillet {

void moduleObjectCreated();
void moduleObjectDestroyed();
void moduleLock(bool lock);
bool moduleCanUnload();

// The class factory of Graph (a static object; its references do not count).
qcom::IClassFactory* graphClassFactory();

} // namespace quillet
