/*
 * Keeps one process-wide end state: the registered closers with their ids, the next id, whether
 * the end has begun and the exit status. subAppEnd, subFreeResourceEnd and core::endProcessNow all
 * go through runExitPath, and only the first two free the language library first. Only the first
 * run does anything, so each closer runs at most once.
 */
#include "frame/core/program_end.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"

#include <QList>

namespace {

struct Closer {
    int id;
    QString name;
    std::function<void()> close;
};

struct EndState {
    QList<Closer> closers;
    int nextId = 1;
    bool ending = false;
    core::ExitStatus status = core::ExitStatus::Normal;
};

EndState& state()
{
    static EndState s;
    return s;
}

void runExitPath(bool freeLibrary)
{
    EndState& s = state();
    if (s.ending)
        return;
    // Set before any closer runs, so a closer that asks for the end again returns at once.
    s.ending = true;
    if (freeLibrary) {
        try {
            core::freeResLibrary();
        } catch (...) {
        }
    }
    // Every error of the end is ignored: the end must happen. Last registered, first run.
    const QList<Closer> closers = s.closers;
    // The live list is emptied before the loop, and the closers run from the copy, so a closer
    // that registers or unregisters does not change this run.
    s.closers.clear();
    for (auto closer = closers.crbegin(); closer != closers.crend(); ++closer) {
        try {
            if (closer->close)
                closer->close();
        } catch (...) {
        }
    }
}

} // namespace

int core::registerCloser(const QString& name, std::function<void()> closer)
{
    EndState& s = state();
    // Ids start at 1 and only grow, so an id is never handed out twice.
    const int id = s.nextId++;
    s.closers.append(Closer{id, name, std::move(closer)});
    return id;
}

void core::unregisterCloser(int id)
{
    EndState& s = state();
    for (qsizetype i = 0; i < s.closers.size(); ++i) {
        if (s.closers.at(i).id == id) {
            s.closers.removeAt(i);
            return;
        }
    }
}

bool core::programEnding()
{
    return state().ending;
}

void core::setExitStatus(ExitStatus status)
{
    if (state().status == ExitStatus::Normal)
        state().status = status;
}

int core::exitStatus()
{
    return static_cast<int>(state().status);
}

void core::resetProgramEndForTest()
{
    // nextId is not reset, so ids stay distinct across tests.
    state().ending = false;
    state().status = ExitStatus::Normal;
}

void subFreeResourceEnd()
{
    runExitPath(true);
}

void subAppEnd()
{
    subFreeResourceEnd();
}

void core::endProcessNow()
{
    runExitPath(false);
}
