// The program makes its amplifier and hands its roles on.
#include "link/amplifier.h"

int main() { lnk::Amplifier* amp = nullptr; return amp ? 0 : 1; }
