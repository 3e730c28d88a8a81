#include "frame/core/program_end.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"

#include <QCoreApplication>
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
    std::function<void()> hook;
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
    s.ending = true;
    if (freeLibrary) {
        try {
            core::freeResLibrary();
        } catch (...) {
        }
    }
    // Every error of the end is ignored: the end must happen.
    const QList<Closer> closers = s.closers;
    s.closers.clear();
    for (const Closer& closer : closers) {
        try {
            if (closer.close)
                closer.close();
        } catch (...) {
        }
    }
    if (s.hook) {
        s.hook();
        return;
    }
    // Leaves every running event loop (modal dialogs included); main() returns
    // afterwards without entering its loop when the end came before it.
    QCoreApplication::exit(0);
}

} // namespace

int core::registerCloser(const QString& name, std::function<void()> closer)
{
    EndState& s = state();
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

void setProgramEndHook(std::function<void()> hook)
{
    state().hook = std::move(hook);
}

void core::resetProgramEndForTest()
{
    state().ending = false;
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
