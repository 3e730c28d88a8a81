/*
 * Gives each updater test a temporary program folder holding the delivered TYPE.INI, the updater's
 * globals, commands and transfer back at their start, and an Amplifier link. The link is built on
 * its own serial port with the fixture's messages, counted program ends and pacing. Scripted
 * message boxes are installed for the test and removed in TearDown after the port is closed. The
 * helpers write program files and firmware images, collect the texts of the boxes shown, and run a
 * single identification against an emulator line.
 */
#include "updater/tests/updater_test_support.h"

#include "link/amplifier.h"
#include "link/link_config.h"
#include "link/link_hooks.h"
#include "link/system_image.h"
#include "link/serial_link.h"
#include "platform/codec.h"
#include "updater/commands.h"
#include "updater/identification.h"
#include "updater/messages.h"
#include "updater/setting_read.h"
#include "updater/transfer.h"
#include "updater/unit_table.h"
#include "updater/updater_globals.h"

#include <QFile>

namespace upd::testing {

void UpdaterTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(dir_.copyDelivered({QStringLiteral("TYPE.INI")}));
    subResetUpdaterGlobals();
    resetCommands();
    resetTransfer();
    // The same pacing object serves as both of the link's pacing services.
    link_.emplace(linkPort_, lnk::LinkServices{linkMessages_, countedEnds_, pacing_, pacing_},
                  lnk::LinkConfig::updater());
    link_->image() = lnk::SystemImage();   // the amplifier's state as at a start
    resetMessages(link_->image());
    plat::setMessageBoxService(&boxes_);
}

void UpdaterTest::TearDown()
{
    // An ASSERT that fails in SetUp returns before the link is made, so TearDown has to check for
    // it.
    if (link_) {
        subClosePort(*link_);
        resetMessages(link_->image());
    }
    plat::setMessageBoxService(nullptr);
    link_.reset();
}

void UpdaterTest::writeProgramFile(const QString& name, const QString& text)
{
    ASSERT_TRUE(dir_.writeText(name, text));
}

QString UpdaterTest::programPath(const QString& name) const
{
    return dir_.filePath(name);
}

std::vector<uint8_t> UpdaterTest::makeImage(int firmNo, const QByteArray& unitName, uint8_t seed)
{
    // Fills the bytes with a pattern that changes with the seed. With seed 7, byte 0 is 7 and byte
    // 1 is 138.
    std::vector<uint8_t> image(units::kImageSize);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 131 + seed) ^ (i >> 8));
    const QByteArray type = "T0001";
    std::copy(type.begin(), type.end(), image.begin() + units::kInfoTypeText);
    // The firm number is stored low byte first, so 1064 (0x0428) is written as 0x28, 0x04.
    image[units::kInfoFirmNo] = static_cast<uint8_t>(firmNo & 0xFF);
    image[units::kInfoFirmNo + 1] = static_cast<uint8_t>((firmNo >> 8) & 0xFF);
    for (int i = 0; i < units::kInfoUnitNameSize; ++i)
        image[units::kInfoUnitName + i] = i < unitName.size() ? static_cast<uint8_t>(unitName[i]) : 0;
    return image;
}

void UpdaterTest::writeImage(const QString& name, const std::vector<uint8_t>& image)
{
    QFile f(programPath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
}

QStringList UpdaterTest::boxTexts() const
{
    QStringList texts;
    for (const auto& r : boxes_.shown())
        texts << r.text;
    return texts;
}

bool UpdaterTest::identifyOn(const std::string& slavePath)
{
    subClosePort(amp());
    plat::testsupport::ScopedEnv com("QEL_COM1", QByteArray::fromStdString(slavePath));
    EXPECT_TRUE(fnkOpenPort(amp(), 1, QStringLiteral("38400,n,8,1")));
    boxes_.clear();
    // Boxes, ends and messages are cleared after the port opens, so the result reflects only the
    // identification.
    ends_ = 0;
    resetMessages(amp().image());
    subIdentifyUnit(amp());
    subClosePort(amp());
    return ends_ > 0;
}

} // namespace upd::testing
