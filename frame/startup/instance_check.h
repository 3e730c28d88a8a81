#pragma once
// The checks before the start touches the serial port: another run of this program (the
// single-instance lock, held for the whole run), and the foreign program that uses the
// same ports.

namespace startup {
// True when another run holds the lock; that run is asked to bring its windows to the
// front. Otherwise this run holds the lock from here on and answers a later start's
// request to come to the front.
bool isAnotherInstanceRunning();
// True when the foreign serial program runs.
bool isForeignProgramRunning();
// Releases the lock the start took (tests; the system releases it when the process
// ends).
void releaseInstanceLock();
} // namespace startup
