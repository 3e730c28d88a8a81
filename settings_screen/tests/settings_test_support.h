#pragma once
// Test equipment of the settings-screen models: the language library of the build, the
// message boxes recorded and answered from a script, and the emulator fixture of the link.
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "test_support/read_all_emulator.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>

namespace settingstest {

inline QString buildProgramDir()
{
    const QString fromEnv = qEnvironmentVariable("QEL_BUILD_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
}

inline QString sourceFile(const QString& relative)
{
    return qEnvironmentVariable("QEL_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// Loads the English library from the build's program folder.
inline bool loadEnglish()
{
    const QByteArray previous = qgetenv("QEL_PROGRAM_DIR");
    qputenv("QEL_PROGRAM_DIR", buildProgramDir().toLocal8Bit());
    gIntResOffset = 10000;
    const bool loaded = core::loadResLibraryFor(true);
    if (previous.isEmpty())
        qunsetenv("QEL_PROGRAM_DIR");
    else
        qputenv("QEL_PROGRAM_DIR", previous);
    return loaded;
}

// The text a box of message id shows (its first line is the message's own text).
inline QString messageText(long id)
{
    QString text;
    core::resTextExists(id, &text);
    return text;
}

// An emulator fixture whose message boxes are scripted and recorded.
class UnitFixture : public readtest::EmulatorFixture {
protected:
    void SetUp() override
    {
        EmulatorFixture::SetUp();
        ASSERT_TRUE(loadEnglish());
        plat::setMessageBoxService(&boxes);
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        core::resetLanguageLibrary();
        EmulatorFixture::TearDown();
    }

    // True when the box shown at index holds message id's text.
    bool boxIs(qsizetype index, long id) const
    {
        return index < boxes.shown().size() && boxes.shown()[index].text.contains(messageText(id));
    }
    QStringList sent() const
    {
        QStringList out;
        for (const std::string& c : sim->commands())
            out << QString::fromStdString(c);
        return out;
    }

    plat::ScriptedMessageBoxes boxes;
};

} // namespace settingstest
