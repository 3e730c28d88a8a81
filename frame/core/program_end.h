#pragma once
// The one exit path of the program. Nothing calls exit from inside a routine: the end
// is marked, the language library freed and the registered closers run (open files, the
// serial port, and last the program's own: its event loops are asked to quit). The
// routine that asked returns at once; every waiting loop checks core::programEnding()
// and returns too.
#include <QString>
#include <functional>

// Orderly end of the program (language library freed, then the end). Returns to its
// caller, which must return at once; the program ends when control is back in the
// event loop.
void subAppEnd();
void subFreeResourceEnd();
// The end of the process without freeing the language library first (fatal paths of
// the detection and the communication error box). Same exit path otherwise.
namespace core {
void endProcessNow();
} // namespace core

// Registers a closer run once by the exit path. The closers run in the reverse order of
// their registration: what was opened last is closed first, and the program's first
// closer (leaving the event loops) runs after every other. Returns an id for
// core::unregisterCloser.
namespace core {
int registerCloser(const QString& name, std::function<void()> closer);
void unregisterCloser(int id);
} // namespace core

// True once the end was asked for.
namespace core {
bool programEnding();
} // namespace core

// How the process ends: 0 for an end the user chose, otherwise the reason a start could
// not go on, so that a launcher or a script can tell a refused start from a normal end.
// The first reason set holds.
namespace core {
enum class ExitStatus {
    Normal = 0,
    LanguageLibrary = 2,   // the language library is missing, damaged or no library
    ProgramFiles = 3,      // a configuration file, Setting.INI or the view file could not be used
    AmplifierUnknown = 4,  // an amplifier's model is not in TYPE.INI (or TYPE.INI could not be read)
    AmplifierSystem = 5,   // the amplifier system did not answer as the start needs (a refused or
                           // damaged reply, no amplifier, more than allowed, the line lost)
    AnotherProgram = 6,    // Qel Monitor runs already, or the foreign serial program runs
};
void setExitStatus(ExitStatus status);
int exitStatus();
} // namespace core

// Tests: forget that the end was asked for (and the closers already run).
namespace core {
void resetProgramEndForTest();
} // namespace core
