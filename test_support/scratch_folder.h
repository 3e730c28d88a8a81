#pragma once
// A temporary folder for the file tests: paths in it, and files written and read back
// byte for byte. Calls without a name mean the fixture's usual file.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

class ScratchFolder {
public:
    explicit ScratchFolder(QString usualFile) : usualFile_(std::move(usualFile)) {}

    bool isValid() const { return dir_.isValid(); }
    QString folder() const { return dir_.path(); }
    QString path(const QString& name = {}) const { return dir_.filePath(name.isEmpty() ? usualFile_ : name); }

    // Writes the bytes as they stand (no conversion, no line ends added).
    void writeRaw(const QByteArray& bytes, const QString& name = {}) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path(name).toStdString();
        f.write(bytes);
    }
    // The bytes of a file; "<missing>" when it cannot be read.
    QByteArray readRaw(const QString& name = {}) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    QString usualFile_;
    QTemporaryDir dir_;
};

} // namespace testsupport
