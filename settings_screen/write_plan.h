#pragma once
// The online apply of a settings page as data: the parameter writes in order, each with
// the check its response must pass, and how the page is read back afterwards.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace cfgscr {

// Strict: any response but "0000" ends the apply. Lenient: only "1103" (head not
// connected) and "9999" (no reply) end it.
enum class WriteCheck { Strict, Lenient };

struct WriteStep {
    QString code;
    double value = 0;
    int byteFlag = 0;                 // non-zero: byte form, else sign and magnitude
    WriteCheck check = WriteCheck::Strict;
    // The sensing-mode write: on "0000" the sub-display index follows the change into or
    // out of intensity mode 1.
    bool sensingMode = false;
    int oldMode = 0;
    // A refused write re-reads and lays out the page before the apply ends.
    bool rereadOnFailure = false;
};

enum class ReadBack { PageGroup, AllSettings };

struct WritePlan {
    std::vector<WriteStep> steps;
    ReadBack readBack = ReadBack::PageGroup;
    // The apply changes what the other pages show: after the read-back every page is
    // laid out again, not only this one.
    bool everyPage = false;
    void add(const QString& code, double value, int byteFlag, WriteCheck check)
    {
        steps.push_back(WriteStep{code, value, byteFlag, check});
    }
};

// "code=value" of every step, for logs and tests.
QStringList planText(const WritePlan& plan);

struct PlanOutcome {
    bool completed = false;      // every step passed its check
    int failedStep = -1;
    bool rereadPage = false;     // the failed step asks for the page to be read again
};

// Runs the steps through write (code, value, byte flag -> response) until one fails its
// check. A sensing-mode step answered "0000" moves gIntSubDigitalIndex.
PlanOutcome runWritePlan(const WritePlan& plan,
                         const std::function<QString(const QString& code, double value, int byteFlag)>& write);

// gIntSubDigitalIndex after the intensity mode changed from oldMode to newMode: one
// lower (not below 0) into mode 1, one higher out of mode 1.
void adjustSubDigitalIndex(int oldMode, int newMode);

} // namespace cfgscr
