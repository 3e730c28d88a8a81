// The updater's transfer reaches the line through the amplifier's own accessor: none.
plat::SerialPort* lineInUse(lnk::Amplifier& amp) { return amp.lineInUse(); }
