/*
 * FakeUi stands in for the windows of a transfer with public fields. Each setter stores its value
 * in a field, and each getter returns what the test put there. A test sets row, titles, verify or
 * saveAnswer before a transfer and reads enabled, versions, progress or timer afterwards.
 * showProgress also counts its calls, and both hideProgress and unloadProgress clear
 * progressShown.
 */
#pragma once
// The window side of a transfer, recorded: what the transfer routines set on the main
// window and the progress window, with the answers a test gives.
#include "updater/transfer.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <functional>

namespace upd::testing {

class FakeUi : public TransferUi {
public:
    bool enabled = true;
    int pointer = 0;
    int row = 0;
    QString titles[3];
    QString versions[3];
    bool verify = false;
    bool writeProtect = false;
    bool timer = false;
    bool progressShown = false;
    int progressShows = 0;
    long progress = 0;
    QString progressMessage;
    QString saveAnswer;

    void setMainEnabled(bool e) override { enabled = e; }
    void setMousePointer(int p) override { pointer = p; }
    int targetRow() override { return row; }
    QString titleCaption(int r) override { return titles[r]; }
    QString versionCaption(int r) override { return versions[r]; }
    void setVersionCaption(int r, const QString& t) override { versions[r] = t; }
    bool verifyTicked() override { return verify; }
    bool writeProtectVisible() override { return writeProtect; }
    void startStepTimer() override { timer = true; }
    void stopStepTimer() override { timer = false; }
    void showProgress() override
    {
        progressShown = true;
        ++progressShows;
    }
    void hideProgress() override { progressShown = false; }
    void unloadProgress() override { progressShown = false; }
    void setProgressMessage(const QString& t) override { progressMessage = t; }
    // The value is stored before the hook runs, so a hook that reads progress sees the new value
    // and can act in the middle of a transfer.
    void setProgressValue(long v) override
    {
        progress = v;
        if (onProgress)
            onProgress(v);
    }
    std::function<void(long)> onProgress;
    void setCancelEnabled(bool) override {}
    void processEvents() override { QCoreApplication::processEvents(); }
    // Whatever the wait asked for, the fake sleeps at most 1 ms (500 gives 1, 1 gives 0), which
    // keeps the tests fast.
    void waitMs(int ms) override { QThread::msleep(ms > 1 ? 1 : 0); }
    // An empty saveAnswer means the user cancelled: the answer is false and path is left
    // unchanged.
    bool askSaveFile(QString& path) override
    {
        if (saveAnswer.isEmpty())
            return false;
        path = saveAnswer;
        return true;
    }
};

} // namespace upd::testing
