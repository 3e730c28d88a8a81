/*
 * Checks an ELF file's header tables against the file's size before the file is loaded.
 * damagedLibraryReason opens the file without blocking and makes sure it is a regular file. It
 * then reads the identification bytes and, for an ELF file in the host byte order, passes the
 * descriptor to checkTables with the 32- or 64-bit layout. checkTables reads the program and
 * section header tables and returns the first range found past the file's end as a FailureReason
 * carrying the numbers; an empty reason means no such range was found.
 */
#include "platform/library_file.h"

#include "platform/vb_number.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

QString number(uint64_t n)
{
    return vbStr(static_cast<int64_t>(n));
}

bool readAt(int fd, void* buffer, uint64_t size, uint64_t offset)
{
    auto* out = static_cast<char*>(buffer);
    uint64_t got = 0;
    // pread may return fewer bytes than asked, so reading resumes at got. EINTR is retried, and
    // end of file (0) or an error gives false.
    while (got < size) {
        const ssize_t n = ::pread(fd, out + got, static_cast<size_t>(size - got), static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<uint64_t>(n);
    }
    return true;
}

// a + b without wrapping; false when it would.
bool endOf(uint64_t offset, uint64_t size, uint64_t& end)
{
    end = offset + size;
    // Unsigned addition wraps to a smaller number: an offset of 2^64-16 plus a size of 32 gives an
    // end of 16, which is below the offset.
    return end >= offset;
}

template <typename Ehdr, typename Phdr, typename Shdr>
FailureReason checkTables(int fd, uint64_t fileSize)
{
    Ehdr eh {};
    // An empty reason here leaves the short file to the loader.
    if (fileSize < sizeof(Ehdr) || !readAt(fd, &eh, sizeof(Ehdr), 0))
        return {};   // too short for a header: the loader says so
    uint64_t end = 0;
    if (eh.e_phnum > 0) {
        // The table is read as an array of Phdr, which only matches when each entry has exactly
        // that size.
        if (eh.e_phentsize != sizeof(Phdr))
            return FailureReason(ReasonId::ProgramHeaderSizeWrong);
        // e_phnum is widened before multiplying, so the table size is computed in 64 bits.
        if (!endOf(eh.e_phoff, uint64_t{eh.e_phnum} * sizeof(Phdr), end) || end > fileSize)
            return FailureReason(ReasonId::ProgramHeaderTableCutShort, {number(end), number(fileSize)});
        std::vector<Phdr> segments(eh.e_phnum);
        if (!readAt(fd, segments.data(), segments.size() * sizeof(Phdr), eh.e_phoff))
            return FailureReason(ReasonId::FileNotRead);
        for (size_t i = 0; i < segments.size(); ++i) {
            const Phdr& p = segments[i];
            // A segment with no file bytes reads nothing from the file, whatever its offset says.
            if (p.p_filesz == 0)
                continue;
            if (!endOf(p.p_offset, p.p_filesz, end) || end > fileSize)
                return FailureReason(ReasonId::SegmentCutShort, {number(i), number(end), number(fileSize)});
        }
    }
    // An e_shoff of 0 means the file has no section table.
    if (eh.e_shoff != 0 && eh.e_shnum > 0) {
        if (eh.e_shentsize != sizeof(Shdr))
            return FailureReason(ReasonId::SectionHeaderSizeWrong);
        if (!endOf(eh.e_shoff, uint64_t{eh.e_shnum} * sizeof(Shdr), end) || end > fileSize)
            return FailureReason(ReasonId::SectionHeaderTableCutShort, {number(end), number(fileSize)});
        std::vector<Shdr> sections(eh.e_shnum);
        if (!readAt(fd, sections.data(), sections.size() * sizeof(Shdr), eh.e_shoff))
            return FailureReason(ReasonId::FileNotRead);
        for (size_t i = 0; i < sections.size(); ++i) {
            const Shdr& s = sections[i];
            // SHT_NOBITS sections occupy no file bytes and SHT_NULL entries describe nothing, so
            // neither offset is checked.
            if (s.sh_type == SHT_NOBITS || s.sh_type == SHT_NULL || s.sh_size == 0)
                continue;
            if (!endOf(s.sh_offset, s.sh_size, end) || end > fileSize)
                return FailureReason(ReasonId::SectionCutShort, {number(i), number(end), number(fileSize)});
        }
    }
    return {};
}

} // namespace

FailureReason damagedLibraryReason(const QString& path)
{
    // Opened without waiting: a pipe in the library's place must not hold the start.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // A missing file gives an empty reason, so the loader reports it in its own words.
    if (fd < 0)
        return errno == ENOENT ? FailureReason() : systemReason(errno);
    struct stat st {};
    FailureReason reason;
    if (::fstat(fd, &st) != 0) {
        reason = systemReason(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = FailureReason(ReasonId::LibraryNotRegularFile);
    } else {
        const auto fileSize = static_cast<uint64_t>(st.st_size);
        unsigned char ident[EI_NIDENT] = {};
        // Fewer than EI_NIDENT bytes, or a wrong magic, counts as not ELF and gives an empty
        // reason.
        const bool isElf = fileSize >= EI_NIDENT && readAt(fd, ident, EI_NIDENT, 0)
            && std::memcmp(ident, ELFMAG, SELFMAG) == 0;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        constexpr unsigned char hostData = ELFDATA2LSB;
#else
        constexpr unsigned char hostData = ELFDATA2MSB;
#endif
        // Another byte order is not this machine's library: the loader refuses it.
        if (isElf && ident[EI_DATA] == hostData) {
            // Any other class value goes unchecked and leaves the reason empty.
            if (ident[EI_CLASS] == ELFCLASS64)
                reason = checkTables<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(fd, fileSize);
            else if (ident[EI_CLASS] == ELFCLASS32)
                reason = checkTables<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(fd, fileSize);
        }
    }
    ::close(fd);
    // The descriptor is closed on every path that opened it, before the reason is returned.
    return reason;
}

} // namespace plat
