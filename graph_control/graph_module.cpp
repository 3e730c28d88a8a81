/*
 * Keeps two module-wide counters, live objects and server locks, which moduleCanUnload checks
 * together, and hands out one class factory that builds Graph controls. The factory is a
 * function-local static whose AddRef and Release return fixed values, so it keeps no reference
 * count and is never freed by a Release.
 */
#include "graph_control/graph_module.h"

#include "graph_control/graph_control.h"

#include <atomic>

namespace quillet {

namespace {

std::atomic<int> gObjects{0};
std::atomic<int> gLocks{0};

class GraphClassFactory final : public qcom::IClassFactory {
public:
    qcom::HResult QueryInterface(const qcom::Guid& iid, void** object) override
    {
        if (!object) return qcom::E_POINTER;
        if (iid == qcom::IID_IUnknown || iid == qcom::IID_IClassFactory) {
            *object = static_cast<qcom::IClassFactory*>(this);
            AddRef();
            return qcom::S_OK;
        }
        *object = nullptr;
        return qcom::E_NOINTERFACE;
    }
    // Fixed values: the factory lasts as long as the module, so no count is kept.
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    qcom::HResult CreateInstance(qcom::IUnknown* outer, const qcom::Guid& iid, void** object) override
    {
        if (!object) return qcom::E_POINTER;
        *object = nullptr;
        if (outer) return qcom::CLASS_E_NOAGGREGATION;
        GraphControl* control = GraphControl::create();
        // On success QueryInterface adds its own reference, so releasing the one from create
        // leaves the caller's as the only one; on failure this Release drops the last reference.
        const qcom::HResult r = control->QueryInterface(iid, object);
        control->Release();
        return r;
    }

    qcom::HResult LockServer(bool lock) override
    {
        moduleLock(lock);
        return qcom::S_OK;
    }
};

} // namespace

void moduleObjectCreated() { ++gObjects; }
void moduleObjectDestroyed() { --gObjects; }
void moduleLock(bool lock) { lock ? ++gLocks : --gLocks; }
bool moduleCanUnload() { return gObjects.load() == 0 && gLocks.load() == 0; }

qcom::IClassFactory* graphClassFactory()
{
    static GraphClassFactory factory;
    return &factory;
}

} // namespace quillet
