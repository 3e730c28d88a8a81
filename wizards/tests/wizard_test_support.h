#pragma once
// Test equipment of the adjustment windows: the English language library of the build,
// message boxes recorded and answered from a script, and the amplifier emulator behind
// the link.
#include "frame/core/core_reset.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "test_support/startup_test_support.h"
#include "test_support/read_all_emulator.h"
#include "platform/message_box.h"


namespace wiztest {

// The language library of the build's program folder.
inline bool loadLanguage(bool english = true)
{
    return startup_test::loadLanguage(english);
}

inline QString text(long id)
{
    QString out;
    core::resTextExists(id, &out);
    return out;
}

// The emulator with scripted message boxes; the link's own messages are recorded by the
// emulator fixture (shown), the windows' messages here (boxes).
class WizardFixture : public readtest::EmulatorFixture {
protected:
    void SetUp() override
    {
        EmulatorFixture::SetUp();
        ASSERT_TRUE(loadLanguage());
        gStrDecimal = QStringLiteral(".");
        plat::setMessageBoxService(&boxes);
    }
    void TearDown() override
    {
        plat::setMessageBoxService(nullptr);
        core::resetCoreLibrary();
        EmulatorFixture::TearDown();
    }

    // The messages shown, by the first line of their language text.
    bool boxShows(qsizetype index, long id) const
    {
        return index < boxes.shown().size() && boxes.shown()[index].text.contains(text(id));
    }
    int boxesShowing(long id) const
    {
        int n = 0;
        for (const plat::MessageBoxRequest& r : boxes.shown())
            n += r.text.contains(text(id)) ? 1 : 0;
        return n;
    }
    // Operations sent to the current channel, in order ("43", "45:0000DE1C" with a value).
    QStringList operations() const
    {
        QStringList out;
        for (const std::string& c : sim->commands()) {
            const QString s = QString::fromStdString(c);
            if (s.startsWith(QLatin1String("3005")) && s.size() == 12)
                out << s.mid(4, 2);
        }
        return out;
    }
    int64_t param(uint16_t code) { return sim->param(amp().image().gIntCurCh, code); }

    plat::ScriptedMessageBoxes boxes;
};

} // namespace wiztest
