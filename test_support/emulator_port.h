#pragma once
// The amplifier emulator behind a serial port of the program: started on a pseudo-terminal
// of its own, with QEL_COM<n> naming that terminal while the object lives.
//
//     testsupport::EmulatorOnPort sim(testsupport::unitOf({6, 6}));
//     ASSERT_TRUE(sim.started()) << sim.error();
//     ... open COM1 and run the code under test ...
//     EXPECT_EQ(sim.commands().front(), "0601");
#include "tools/ampsim/ampsim.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace testsupport {

// The emulator's default system with one channel of each type, in this order.
ampsim::SystemConfig unitOf(const std::vector<int>& types);
// The emulator's default system with `channels` channels of one type.
ampsim::SystemConfig unitOf(int type, int channels);

class EmulatorOnPort : public ampsim::Emulator {
public:
    // Starts serving at once and points QEL_COM<port> at the terminal. The variable is
    // unset when the object goes, unless another emulator has taken the port since (so
    // that a fixture may replace its emulator by a new one).
    explicit EmulatorOnPort(const ampsim::SystemConfig& config = ampsim::defaultConfig(), int port = 1,
                            const ampsim::ServeOptions& options = {});
    ~EmulatorOnPort();

    // False when no pseudo-terminal could be had; error() says why.
    bool started() const { return !slavePath().empty(); }

private:
    int port_;
    QByteArray portVariable_;   // "QEL_COM<n>"
};

// A running emulator reached through `linkPath`, a symbolic link to its terminal (a
// device path that can vanish and come back, as a cable pulled and plugged in again).
// nullptr when it could not be started or linked. The caller points the port at the link.
std::unique_ptr<ampsim::Emulator> startEmulatorBehind(const QString& linkPath,
                                                      const ampsim::SystemConfig& config = ampsim::defaultConfig());

} // namespace testsupport
