#pragma once
// The functions a language library exports, looked up by name after the library was
// loaded. The library holds no Qt: texts are UTF-8, bitmaps the bytes of an image file.
#include <cstddef>

extern "C" {
// The text of the id (UTF-8, NUL-terminated, owned by the library), or nullptr when
// the library has no text of that id.
typedef const char* (*QelResourceTextFn)(int id);
// The image file bytes of the bitmap of the id; false when the library has none.
typedef bool (*QelResourceBitmapFn)(int id, const unsigned char** bytes, std::size_t* size);
}

#define QEL_RESOURCE_TEXT_SYMBOL "qelResourceText"
#define QEL_RESOURCE_BITMAP_SYMBOL "qelResourceBitmap"
