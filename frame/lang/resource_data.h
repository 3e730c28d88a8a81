#pragma once
// The data embedded in one language library (generated per language).
#include <cstddef>

struct ResourceBitmap {
    int id;
    const unsigned char* bytes;   // the image file as stored (BMP, PNG or XPM)
    std::size_t size;
};

// The UTF-8 text table, NUL-terminated.
const unsigned char* resourceTableBytes();
// The bitmaps; count receives their number.
const ResourceBitmap* resourceBitmaps(int* count);
