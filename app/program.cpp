#include "app/program.h"

#include "frame/core/program_end.h"
#include "link/serial_link.h"

startup::Program::Program(plat::MessageBoxService& boxes)
    : linkParts_(monitoring_),
      amplifier_(linkPort_, linkParts_.servicesWith(linkServices_)),
      shownBoxes_(boxes),
      boxes_(boxes, amplifier_),
      screens_(graphModel_, amplifier_, monitoring_, &graphFailures_)
{
    plat::setMessageBoxService(&boxes_);
    // The one exit path closes the serial port whatever ended the program; the closer
    // goes with the amplifier.
    portCloser_ = core::registerCloser(QStringLiteral("serial port"), [this] { subClosePort(amplifier_); });
}

startup::Program::~Program()
{
    core::unregisterCloser(portCloser_);
    plat::setMessageBoxService(&shownBoxes_);
}
