# Writes the record of a built language library beside it: its size in bytes and its
# SHA-256, so that the program can tell a library whose contents were damaged after the
# build (a bad sector, an update that crashed) from the one the build made.
#   cmake -DLIBRARY=<path of the .so> -P write_library_record.cmake
file(SIZE ${LIBRARY} size)
file(SHA256 ${LIBRARY} sum)
file(WRITE ${LIBRARY}.sum "size=${size}\nsha256=${sum}\n")
