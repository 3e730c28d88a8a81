// The composition hands roles on: not counted.
void wire(lnk::Reads& reads, lnk::Wide& wide);
