// Declares apply, which takes the whole amplifier by pointer and returns a bool.
bool apply(lnk::Amplifier* amp);
