// A settings file the program saved itself, loaded back after the image held the settings
// of another amplifier type: on a unit with channels of two types after a change of
// channel, and offline after the type was chosen in the channel header.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_config.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "platform/serial_port.h"
#include "settings_files/import_state.h"
#include "settings_files/load_settings.h"
#include "settings_files/save_settings.h"
#include "settings_files/tests/settings_files_fixture.h"
#include "test_support/emulator_port.h"
#include "test_support/plain_link.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace sfile;

class LoadAfterTypeChange : public sftest::SettingsFilesTest {
protected:
    void TearDown() override
    {
        if (link)
            subClosePort(*link);
        sim.reset();
        SettingsFilesTest::TearDown();
    }
    // Online on a unit whose channels have the types given, channel 1 current.
    void online(const std::vector<int>& types)
    {
        sim = std::make_unique<testsupport::EmulatorOnPort>(testsupport::unitOf(types));
        ASSERT_TRUE(sim->started()) << sim->error();
        link.emplace(linkPort, lnk::servicesOf(plainLink));
        useLink(*link);
        amp().image().gLngOnline = 1;
        amp().image().gAryAmpType.assign(types.size() + 1, 0);
        for (size_t i = 0; i < types.size(); ++i)
            amp().image().gAryAmpType[i + 1] = static_cast<int16_t>(types[i]);
        gAryAmpSubType.assign(types.size() + 1, 0);
        amp().image().gIntCurCh = 1;
        ASSERT_TRUE(fnkOpenPort(*link, 1, QStringLiteral("38400,n,8,1")));
    }
    // The change of channel as the header makes it: the channel, then its settings read.
    void changeChannel(int channel)
    {
        amp().image().gIntCurCh = static_cast<int16_t>(channel);
        ASSERT_TRUE(fnkReadAllSettings(amp()));
    }
    // The type chosen in the offline channel header: its defaults over the image.
    void chooseOfflineType(int type)
    {
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = static_cast<int16_t>(type);
        fnkLoadDefaults(amp(), static_cast<int16_t>(type));
    }
    struct PlainSave final : SaveDialogs {
        QString path;
        explicit PlainSave(const QString& p) : path(p) {}
        void askComment() const override { gIntCommentChoice = CommentNone; }
        QString askPath() const override { return path; }
    };
    struct ShownLoad final : LoadDialogs {
        QString path;
        mutable int shown = 0;
        mutable int yellowRows = 0;
        explicit ShownLoad(const QString& p) : path(p) {}
        QString askPath() const override { return path; }
        void showComparison(const CompareTable& rows, const QString&) const override
        {
            ++shown;
            for (const CompareRow& row : rows.rows)
                yellowRows += row.file.color == CellColor::Yellow ? 1 : 0;
        }
    };
    // Saves the current channel's settings of `type` and loads the file back after
    // `between` has run; the load must show the comparison window.
    void saveThenLoad(int type, const std::function<void()>& between, const char* what)
    {
        const QString path = dir.filePath(QStringLiteral("own.txt"));
        ASSERT_EQ(exportSettings(type, PlainSave(path), services()), SaveOutcome::Written) << what;
        between();
        messages.clear();
        const ShownLoad load(path);
        EXPECT_EQ(importSettings(amp(), type, load, *this), LoadOutcome::Shown) << what;
        EXPECT_EQ(messages, QList<long>{}) << what;
        EXPECT_EQ(load.shown, 1) << what;
        EXPECT_EQ(load.yellowRows, 0) << what;
    }

    QTemporaryDir dir;
    std::unique_ptr<testsupport::EmulatorOnPort> sim;
    testsupport::PlainLinkServices plainLink;
    plat::SerialPort linkPort;
    std::optional<lnk::Amplifier> link;
};

// Channel 1 holds an amplifier with LO and LW, channel 2 the air-particle amplifier,
// whose files carry neither: its own file loads back whichever channel was read before.
TEST_F(LoadAfterTypeChange, AnAirParticleChannelsOwnFileLoadsAfterAChannelOfAnotherType)
{
    online({0, 6});
    changeChannel(1);
    ASSERT_NE(amp().image().gTypParamImage.lngLo, 0);   // the first channel's LO is in the image

    // Saved after the change from channel 1, loaded at once.
    changeChannel(2);
    saveThenLoad(6, [] {}, "saved after channel 1");

    // Saved when the image last held channel 2 only, loaded after a visit to channel 1.
    saveThenLoad(6, [this] { changeChannel(1); changeChannel(2); }, "loaded after a visit to channel 1");
}

TEST_F(LoadAfterTypeChange, AnAirParticleFileLoadsOfflineAfterAnotherTypeWasChosen)
{
    useType(6, 0);
    chooseOfflineType(6);
    saveThenLoad(6, [this] { chooseOfflineType(0); chooseOfflineType(6); }, "saved before type 0 was chosen");
    saveThenLoad(6, [] {}, "saved after type 0 was chosen");
}

} // namespace
