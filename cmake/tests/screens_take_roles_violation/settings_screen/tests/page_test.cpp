// A test makes an amplifier of its own.
lnk::Amplifier amplifier(port, services);
