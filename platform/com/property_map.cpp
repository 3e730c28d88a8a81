/*
 * Converts a control's listed dispatch properties to and from either a little-endian byte stream
 * or a property bag. Saving to a stream writes the version and extent, then fetches each property
 * through getProperty and encodes it with writeVariant as a type tag and a value. Loading reads
 * the properties back in map order with readVariant and applies each through putProperty, so load
 * must be given the map in the order that save used. propertyMapSize measures the saved form by
 * saving into a scratch MemoryStream.
 */
#include "platform/com/property_map.h"

#include <cstring>

namespace qcom {

namespace {

HResult writeBytes(IStream* s, const void* data, uint32_t size)
{
    uint32_t done = 0;
    HResult r = s->Write(data, size, &done);
    if (failed(r)) return r;
    // A write that succeeds but takes fewer bytes than asked becomes a failure, so callers need to
    // check only the result.
    return done == size ? S_OK : STG_E_WRITEFAULT;
}

HResult readBytes(IStream* s, void* data, uint32_t size)
{
    uint32_t done = 0;
    HResult r = s->Read(data, size, &done);
    if (failed(r)) return r;
    // A short read, which a stream may report with a success code such as S_FALSE, becomes
    // STG_E_READFAULT here.
    return done == size ? S_OK : STG_E_READFAULT;
}

template <class T>
HResult writeLE(IStream* s, T value)
{
    unsigned char buf[sizeof(T)];
    std::memcpy(buf, &value, sizeof(T));   // the platform is little-endian
    return writeBytes(s, buf, sizeof(T));
}

template <class T>
HResult readLE(IStream* s, T* value)
{
    unsigned char buf[sizeof(T)];
    HResult r = readBytes(s, buf, sizeof(T));
    // On failure *value is left untouched.
    if (succeeded(r)) std::memcpy(value, buf, sizeof(T));
    return r;
}

} // namespace

HResult writeVariant(IStream* s, const Variant& v)
{
    if (!s) return E_POINTER;
    HResult r = writeLE<uint16_t>(s, v.vt());
    if (failed(r)) return r;
    switch (v.vt()) {
    case VT_EMPTY: case VT_NULL: return S_OK;
    // Narrow types keep only the low bits. A VT_I1 of -1 is written as the byte 0xFF, and
    // readVariant reads it as int8_t, giving -1 again.
    case VT_I1: case VT_UI1: return writeLE<uint8_t>(s, static_cast<uint8_t>(v.integer()));
    case VT_I2: case VT_UI2: case VT_BOOL: return writeLE<uint16_t>(s, static_cast<uint16_t>(v.integer()));
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: return writeLE<uint32_t>(s, static_cast<uint32_t>(v.integer()));
    case VT_R4: return writeLE<float>(s, static_cast<float>(v.real()));
    case VT_R8: return writeLE<double>(s, v.real());
    case VT_BSTR: {
        // Byte count including the terminating zero, then UTF-16 text and the zero.
        const QString& text = v.string();
        // Example: "ab" gives (2 + 1) * 2 = 6 bytes, that is two UTF-16 units and the terminating
        // zero.
        const uint32_t bytes = static_cast<uint32_t>((text.size() + 1) * 2);
        r = writeLE<uint32_t>(s, bytes);
        if (failed(r)) return r;
        for (QChar c : text) {
            r = writeLE<uint16_t>(s, c.unicode());
            if (failed(r)) return r;
        }
        return writeLE<uint16_t>(s, 0);
    }
    // The type tag has already been written when this is returned.
    default: return DISP_E_BADVARTYPE;
    }
}

HResult readVariant(IStream* s, Variant* v)
{
    if (!s || !v) return E_POINTER;
    uint16_t vt = 0;
    HResult r = readLE(s, &vt);
    if (failed(r)) return r;
    switch (vt) {
    case VT_EMPTY: *v = Variant(); return S_OK;
    case VT_I1: { int8_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromI4(x); return r; }
    case VT_UI1: { uint8_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromI4(x); return r; }
    case VT_I2: { int16_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromI2(x); return r; }
    case VT_UI2: { uint16_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromI4(x); return r; }
    case VT_BOOL: { int16_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromVariantBool(x); return r; }
    case VT_I4: case VT_INT: { int32_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromI4(x); return r; }
    case VT_UI4: case VT_UINT: { uint32_t x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromUI4(x); return r; }
    // A single-precision value comes back widened to a double variant.
    case VT_R4: { float x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromR8(x); return r; }
    case VT_R8: { double x; r = readLE(s, &x); if (succeeded(r)) *v = Variant::fromR8(x); return r; }
    case VT_BSTR: {
        uint32_t bytes = 0;
        r = readLE(s, &bytes);
        if (failed(r)) return r;
        // The byte count is capped at 1 MiB so that a corrupt length cannot drive a long loop. An
        // odd count cannot hold whole UTF-16 units.
        if (bytes % 2 != 0 || bytes > (1u << 20)) return STG_E_READFAULT;
        QString text;
        for (uint32_t i = 0; i < bytes / 2; ++i) {
            uint16_t c = 0;
            r = readLE(s, &c);
            if (failed(r)) return r;
            // Only a zero in the last unit ends the text. A zero earlier stays in the text, and a
            // count with no terminator still yields all of its units.
            if (c == 0 && i + 1 == bytes / 2) break;
            text += QChar(c);
        }
        *v = Variant::fromString(text);
        return S_OK;
    }
    default: return DISP_E_BADVARTYPE;
    }
}

HResult savePropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, const Extent& extent,
                        IStream* stream)
{
    if (!object || !stream) return E_POINTER;
    HResult r = writeLE<uint32_t>(stream, kPropertyMapVersion);
    if (succeeded(r)) r = writeLE<uint32_t>(stream, extent.cx);
    if (succeeded(r)) r = writeLE<uint32_t>(stream, extent.cy);
    for (const PropertyMapEntry& e : map) {
        // Checking at the top of each turn stops at the first failure, whether from the header or
        // from the previous property. With an empty map, a header failure is still returned after
        // the loop.
        if (failed(r)) return r;
        Variant value;
        r = getProperty(object, e.id, &value);
        if (succeeded(r)) r = writeVariant(stream, value);
    }
    return r;
}

HResult loadPropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, Extent* extent,
                        IStream* stream)
{
    if (!object || !stream || !extent) return E_POINTER;
    uint32_t version = 0;
    HResult r = readLE(stream, &version);
    if (failed(r)) return r;
    // Older versions are read with the same layout; only a newer version is refused.
    if (version > kPropertyMapVersion) return E_FAIL;
    Extent read;
    r = readLE(stream, &read.cx);
    if (succeeded(r)) r = readLE(stream, &read.cy);
    if (failed(r)) return r;
    *extent = read;
    for (const PropertyMapEntry& e : map) {
        Variant value;
        r = readVariant(stream, &value);
        // Properties already put stay set when a later entry fails.
        if (failed(r)) return r;
        r = putProperty(object, e.id, value);
        if (failed(r)) return r;
    }
    return S_OK;
}

HResult propertyMapSize(IDispatch* object, const std::vector<PropertyMapEntry>& map, uint64_t* size)
{
    if (!size) return E_POINTER;
    MemoryStream s;
    // A zero extent is used because its value does not change the size: both halves are always
    // four bytes.
    HResult r = savePropertyMap(object, map, Extent{}, &s);
    if (succeeded(r)) *size = static_cast<uint64_t>(s.bytes().size());
    return r;
}

HResult savePropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, const Extent& extent,
                        IPropertyBag* bag)
{
    if (!object || !bag) return E_POINTER;
    // In the bag form, each extent half is stored as a VT_UI4 variant.
    HResult r = bag->Write(QStringLiteral("_cx"), Variant::fromUI4(extent.cx));
    if (succeeded(r)) r = bag->Write(QStringLiteral("_cy"), Variant::fromUI4(extent.cy));
    for (const PropertyMapEntry& e : map) {
        if (failed(r)) return r;
        Variant value;
        r = getProperty(object, e.id, &value);
        if (succeeded(r)) r = bag->Write(QLatin1String(e.name), value);
    }
    return r;
}

HResult loadPropertyMap(IDispatch* object, const std::vector<PropertyMapEntry>& map, Extent* extent,
                        IPropertyBag* bag)
{
    if (!object || !bag || !extent) return E_POINTER;
    Variant cx, cy;
    // A half missing from the bag leaves that half of *extent as it was.
    if (succeeded(bag->Read(QStringLiteral("_cx"), &cx))) cx.toUI4(&extent->cx);
    if (succeeded(bag->Read(QStringLiteral("_cy"), &cy))) cy.toUI4(&extent->cy);
    for (const PropertyMapEntry& e : map) {
        Variant value;
        // Any failed read skips the entry, not only a missing name.
        if (failed(bag->Read(QLatin1String(e.name), &value))) continue;
        HResult r = putProperty(object, e.id, value);
        if (failed(r)) return r;
    }
    return S_OK;
}

} // namespace qcom
