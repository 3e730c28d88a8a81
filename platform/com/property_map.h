#pragma once
// Property-map persistence of a control: its extent, then each listed property read and
// written through the dispatch interface by its dispatch id, saved either to a byte
// stream or to a property bag.
//
// Stream layout (little-endian): the persistence version 768 (4 bytes), the extent cx
// and cy in HIMETRIC (4 + 4 bytes, unsigned), then per property its variant type
// (2 bytes) and its value (4 bytes for 32-bit integers and colours, 2 for Booleans,
// 8 for doubles).
#include "platform/com/dispatch.h"
#include "platform/com/persist.h"
#include <vector>

namespace qcom {

constexpr uint32_t kPropertyMapVersion = 0x0300;

struct PropertyMapEntry {
    const char* name;   // the name in a property bag
    DispId id;
};

struct Extent {
    uint32_t cx = 0;
    uint32_t cy = 0;
};

HResult savePropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, const Extent& extent,
                        IStream* stream);
// Reads the extent and every property in turn and puts each through dispatch. A stream
// that ends early, a newer version or a value type this layer cannot read is a failure;
// the properties read before it stay set.
HResult loadPropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, Extent* extent,
                        IStream* stream);
// Size of the saved form, from the current values.
HResult propertyMapSize(IDispatch* object, const std::vector<PropertyMapEntry>& map, uint64_t* size);

// The property-bag form: "_cx" and "_cy" first, then each property under its name.
HResult savePropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, const Extent& extent,
                        IPropertyBag* bag);
// A property missing from the bag keeps its value.
HResult loadPropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, Extent* extent,
                        IPropertyBag* bag);

// One variant in the stream form (type, then value). Arrays cannot be written.
HResult writeVariant(IStream* stream, const Variant& value);
HResult readVariant(IStream* stream, Variant* value);

} // namespace qcom
