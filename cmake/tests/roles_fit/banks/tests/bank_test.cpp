// A test may name any role: not counted.
void fake(lnk::Reads& reads);
