#pragma once
// A temporary program folder: QEL_PROGRAM_DIR names it while the object lives (then the
// variable is back as it was), and the folder goes with the object.
#include "platform/testsupport/scoped_env.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class TempProgramFolder {
public:
    TempProgramFolder();

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Copies delivered files (dist/files of the source tree) in; false when one fails.
    bool copyDelivered(const QStringList& names) const;
    // Writes a file as the programs write text: CP932, every "\n" written as CR LF.
    bool writeText(const QString& name, const QString& text) const;
    // The bytes of a file ("" when it cannot be read).
    QByteArray readBytes(const QString& name) const;

private:
    QTemporaryDir dir_;
    plat::testsupport::ScopedEnv env_;
};

// The source tree the tests run from (QEL_SOURCE_DIR).
QString sourceTree();

} // namespace testsupport
