#pragma once
// A saved wave file is written beside its target under a temporary name and replaces
// the target only once it is complete: a save that fails half-way (a full disk, a lost
// device) leaves the old file as it was. The temporary is removed whatever happens,
// also when the program ends during the save.
#include <QString>

namespace wave {

// Error numbers of the original runtime that a save reports with a message of its own.
constexpr int kErrBadFileName = 52;
constexpr int kErrPathFileAccess = 75;

// Told of the temporary path right after it was created (a test may put something else
// in its place, for example a link to a device that is always full).
class TemporaryWatch {
public:
    virtual ~TemporaryWatch() = default;
    virtual void temporaryCreated(const QString& temporaryPath) = 0;
};

class FileTarget {
public:
    // Creates the empty temporary file, then tells watch (when given); raises
    // plat::VbError (70 no permission, 76 no such folder, 75 a read-only target or
    // another refusal, 61 a full disk) when it cannot.
    explicit FileTarget(const QString& target, TemporaryWatch* watch = nullptr);
    ~FileTarget();
    FileTarget(const FileTarget&) = delete;
    FileTarget& operator=(const FileTarget&) = delete;

    // Where the writers put the file's lines.
    const QString& temporaryPath() const { return temporary_; }
    const QString& target() const { return target_; }
    // Puts the written file in place of the target (checked write, then rename); raises
    // plat::VbError when that fails, the target unchanged.
    void commit();

private:
    QString target_;
    QString temporary_;
    int closer_ = -1;
};

// The runtime error number of a system error of a file operation.
int errorNumberOfErrno(int error);

} // namespace wave
