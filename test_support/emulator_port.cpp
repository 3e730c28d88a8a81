/*
 * Builds emulator systems from channel types and runs the emulator on a pseudo-terminal, either
 * named by the QEL_COM<n> environment variable or reached through a symbolic link. A shared
 * per-port owner map records the last emulator to claim each port, so a destroyed emulator unsets
 * the variable only while it still owns the port.
 */
#include "test_support/emulator_port.h"

#include <QFile>
#include <map>

namespace testsupport {

namespace {

// The emulator that took each port last: only it unsets the port's variable when it
// goes (a successor may even have been given the same terminal path).
std::map<int, const EmulatorOnPort*>& portOwners()
{
    static std::map<int, const EmulatorOnPort*> owners;
    return owners;
}

} // namespace

ampsim::SystemConfig unitOf(const std::vector<int>& types)
{
    ampsim::SystemConfig config = ampsim::defaultConfig();
    // Without this the default channels would stay ahead of the requested ones.
    config.channels.clear();
    for (int type : types)
        config.channels.push_back(ampsim::defaultChannel(type));
    return config;
}

ampsim::SystemConfig unitOf(int type, int channels)
{
    // Zero or negative counts give a system with no channels.
    return unitOf(std::vector<int>(static_cast<size_t>(channels > 0 ? channels : 0), type));
}

EmulatorOnPort::EmulatorOnPort(const ampsim::SystemConfig& config, int port, const ampsim::ServeOptions& options)
    : ampsim::Emulator(config, options), port_(port), portVariable_(QByteArray("QEL_COM") + QByteArray::number(port))
{
    const std::string terminal = start();
    // With no terminal, the variable is left as it was, the port is not claimed and started() is
    // false.
    if (terminal.empty())
        return;
    qputenv(portVariable_.constData(), QByteArray::fromStdString(terminal));
    // Replaces any earlier owner, so that emulator's destructor leaves the variable to this one.
    portOwners()[port_] = this;
}

EmulatorOnPort::~EmulatorOnPort()
{
    stop();
    auto owner = portOwners().find(port_);
    // An emulator that lost the port to a later one, or never started, leaves the variable alone.
    if (owner != portOwners().end() && owner->second == this) {
        portOwners().erase(owner);
        qunsetenv(portVariable_.constData());
    }
}

std::unique_ptr<ampsim::Emulator> startEmulatorBehind(const QString& linkPath, const ampsim::SystemConfig& config)
{
    auto sim = std::make_unique<ampsim::Emulator>(config);
    const std::string terminal = sim->start();
    if (terminal.empty())
        return nullptr;
    // A stale link at the path would make QFile::link fail.
    QFile::remove(linkPath);
    if (!QFile::link(QString::fromStdString(terminal), linkPath))
        return nullptr;
    return sim;
}

} // namespace testsupport
