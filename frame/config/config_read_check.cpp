#include "frame/config/config_read_check.h"
#include "frame/core/reason_texts.h"

#include "frame/core/language_library.h"
#include "platform/file_size_guard.h"
#include "platform/ini_profile_text.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first failure noted: the text's id, the file and what more there is to say. The
// text is taken from the language library when it is shown.
struct Noted {
    long id = 0;
    QString path;
    QString detail;
    core::FileDamage damage;
};

Noted& noted()
{
    static Noted failure;
    return failure;
}

void note(long id, const QString& path, const QString& detail = {})
{
    if (noted().id != 0)
        return;
    noted() = Noted{id, path, detail, {}};
}

QString systemReason(int error)
{
    return QStringLiteral("(") + core::systemReasonText(error) + QLatin1Char(')');
}

} // namespace

bool cfg::checkFileToRead(const QString& path, bool mustExist)
{
    switch (plat::readRefusal(path)) {
    case plat::ReadRefusal::TooLarge:
        note(msg::kFileTooLargeNotRead, path);
        return false;
    case plat::ReadRefusal::NotAFile:
        note(msg::kFileNotRegularNotRead, path);
        return false;
    case plat::ReadRefusal::None:
        break;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        const int error = errno;
        if (error == ENOENT && !mustExist)
            return true;
        if (error == ENOENT)
            note(msg::kFileMissing, path);
        else
            note(msg::kFileCouldNotBeRead, path, systemReason(error));
        return false;
    }
    // A file without read permission would read as a file without keys, and a folder as
    // an empty file; each is named with the system's reason instead.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 || S_ISDIR(st.st_mode)) {
        const int error = fd < 0 ? errno : EISDIR;
        if (fd >= 0)
            ::close(fd);
        note(msg::kFileCouldNotBeRead, path, systemReason(error));
        return false;
    }
    ::close(fd);
    return true;
}

void cfg::noteMissingKey(const QString& path, const QString& section, const QString& key)
{
    note(msg::kFileLacksKey, path, QLatin1Char('[') + section + QStringLiteral("] ") + key);
}

void cfg::noteDamaged(const QString& path, const core::FileDamage& damage)
{
    if (noted().id != 0)
        return;
    noted() = Noted{msg::kFileDamagedNotUsed, path, QString(), damage};
}

bool cfg::readFailureIsDamage()
{
    return bool(noted().damage);
}

void cfg::noteUnreadable(const QString& path)
{
    if (noted().id != 0)
        return;
    // What the file shows when its reader found nothing it could take: zeros or another
    // encoding (NUL characters), nothing at all, or no section of an ini file.
    const plat::GuardedRead read = plat::readGuarded(path);
    if (read.ok) {
        if (const core::FileDamage nul = core::nulCharacters(read.bytes)) {
            noteDamaged(path, nul);
            return;
        }
        if (read.bytes.trimmed().isEmpty()) {
            note(msg::kFileCouldNotBeRead, path, QStringLiteral("(") + fncFenwickLoadResString(msg::kReasonFileEmpty) + QLatin1Char(')'));
            return;
        }
        if (plat::IniText::fromBytes(read.bytes).sections().empty()) {
            note(msg::kFileCouldNotBeRead, path, QStringLiteral("(") + fncFenwickLoadResString(msg::kReasonNoKnownKeys) + QLatin1Char(')'));
            return;
        }
    } else if (read.error != 0) {
        note(msg::kFileCouldNotBeRead, path, systemReason(read.error));
        return;
    }
    note(msg::kFileCouldNotBeRead, path);
}

QString cfg::readFailure()
{
    const Noted& n = noted();
    if (n.id == 0)
        return {};
    if (n.damage)
        return core::damagedFileText(n.path, n.damage);
    QString text = fncFenwickLoadResString(n.id) + QLatin1Char('\n') + QDir::toNativeSeparators(n.path);
    if (!n.detail.isEmpty())
        text += QLatin1Char(' ') + n.detail;
    return text;
}

void cfg::clearReadFailure()
{
    noted() = Noted{};
}
