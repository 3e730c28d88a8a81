#pragma once
// Test equipment of the start-up and message tests: environment overrides, scripted
// message boxes, the language library of the build and an observed program end.
#include "frame/core/language_library.h"
#include "frame/core/own_strings.h"
#include "frame/core/program_end.h"
#include "platform/message_box.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace startup_test {

// Sets an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : name_(name)
    {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    QByteArray old_;
};

// The user's language for the scope: Japanese for kLangIdJapanese, English for any other
// identifier, whatever the environment of the test run says.
class ScopedUserLanguage {
public:
    explicit ScopedUserLanguage(int langId)
        : all_("LC_ALL", langId == 1041 ? QStringLiteral("ja_JP.UTF-8") : QStringLiteral("en_US.UTF-8")),
          languages_("LANGUAGE", QString())
    {
    }

private:
    ScopedEnv all_;
    ScopedEnv languages_;
};

// The program folder of the build (where the language libraries are): the environment
// of the test run, else the "bin" folder beside the tests' folder.
inline QString buildProgramDir()
{
    const QString fromEnv = qEnvironmentVariable("QEL_BUILD_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
}

// The source tree: the environment of the test run, else found from this file's path.
inline QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("QEL_SOURCE_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();   // frame/core/tests
    dir.cdUp();
    dir.cdUp();
    dir.cdUp();
    return dir.absolutePath();
}

// Loads the language library of the build; true when loaded.
inline bool loadLanguage(bool english)
{
    ScopedEnv dir("QEL_PROGRAM_DIR", buildProgramDir());
    gIntResOffset = english ? 10000 : 0;
    return core::loadResLibraryFor(english);
}

// Installs scripted boxes for the scope.
class ScriptedBoxes : public plat::ScriptedMessageBoxes {
public:
    ScriptedBoxes() { plat::setMessageBoxService(this); }
    ~ScriptedBoxes() override { plat::setMessageBoxService(nullptr); }
};

// Counts the program ends of the scope through a closer of its own (a test registers no
// closer that quits the event loops).
class EndObserver {
public:
    EndObserver() { again(); }
    // Forgets the end of the scope so far and observes the next one (an end runs each
    // closer once).
    void again()
    {
        core::unregisterCloser(closer_);
        core::resetProgramEndForTest();
        ends = 0;
        closer_ = core::registerCloser(QStringLiteral("end observer"), [this] { ++ends; });
    }
    ~EndObserver()
    {
        core::unregisterCloser(closer_);
        core::resetProgramEndForTest();
    }
    EndObserver(const EndObserver&) = delete;
    EndObserver& operator=(const EndObserver&) = delete;
    int ends = 0;

private:
    int closer_ = 0;
};

} // namespace startup_test
