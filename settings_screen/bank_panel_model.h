#pragma once
// The bank panel's logic without its widgets: what the panel shows, the bank change,
// renaming, and the export and import of bank configuration files with the view file
// beside them. The window shows a PanelView and passes its clicks on.
#include <QString>
#include <QStringList>

namespace lnk {
class BankSteps;
}

namespace bank {

// What the panel shows.
struct PanelView {
    QString groupName;       // lblBankGroupName
    QString bankNumber;      // lblBankNo
    QStringList bankNames;   // cboBank
    int selected = -1;       // the list entry of the current bank
    QString processTime;     // lblSyoriTimes: set 0's processing time / 10
};

// What the panel needs of the screens around it. Each default does nothing (and a
// graph window counts as hidden, the reopening as failed).
class PanelHost {
public:
    virtual ~PanelHost() = default;
    virtual bool graphWindowVisible() { return false; }   // graph window 0
    virtual void refreshGraph() {}                        // re-apply the graph settings, new start time
    virtual void graphTriggerMode() {}                    // the graph panel's trigger mode
    virtual void recordOpenScreens() {}                   // which screens are open, where; the mode to reopen
    virtual bool reopenScreens() { return false; }        // the screens of the view file
    virtual void activatePanel() {}                       // the panel's Activate
    virtual void show(const PanelView&) {}                // the panel shows the view at once
};

// The graph screen's part in the panel's refreshes, handed in by the program when it
// registers the panel (the settings screen cannot reach the graph screen itself).
class GraphRefresh {
public:
    virtual ~GraphRefresh() = default;
    virtual bool graphWindowVisible() = 0;   // graph window 0 is shown
    virtual void refreshGraph() = 0;         // subReSetGrpDisplay(-1)
    virtual void graphTriggerMode() = 0;     // the trigger mode of frmGrpSensor
};

// The host of a panel in the program: the graph through the graph screen's part, the
// open screens recorded into the view-file globals and reopened from them.
class ProgramPanelHost : public PanelHost {
public:
    // graph: the graph screen's part (nullptr: the graph is left alone); it outlives the
    // host.
    explicit ProgramPanelHost(GraphRefresh* graph = nullptr) : graph_(graph) {}
    bool graphWindowVisible() override;
    void refreshGraph() override;
    void graphTriggerMode() override;
    void recordOpenScreens() override;
    bool reopenScreens() override;

private:
    GraphRefresh* graph_;
};

// The first activation of the panel after a main screen became active brings the side
// windows of the digital display (mode 1, unless the display is maximised) or of the
// graph (mode 2) to the front, then the panel itself. Returns the windows to raise in
// order, bottom first, and sets the shared flag; nothing in other modes or once the
// flag is set.
QStringList sideWindowsToRaise(unsigned char screenMode, bool displayMaximised);

class BankPanelModel {
public:
    bool m_fUpdatePending = false;
    long m_lBankIndex = -1;
    // The screens around the panel (nullptr: none, nothing is done); not owned.
    PanelHost* host = nullptr;

    // UpdateData: the view of configuration set 0.
    PanelView updateData();
    // The bank panel's list entry of the bank number in set 0 (-1 when not listed).
    static int listIndexOf(long bankNumber);

    // Renames the bank group (mode 0) or the bank at the list index (mode 1) in every set.
    // The bank file needs a group name: a blank one would make the file unreadable.
    static bool acceptsGroupName(const QString& name);
    static bool renameGroup(const QString& name);
    static void renameBank(int listIndex, const QString& name);

    // The bank change after the user chose the list entry, on the amplifiers (online).
    // Returns the view to show.
    PanelView changeBank(lnk::BankSteps& amp, int listIndex);

    // Export and import, reading the banks from the amplifiers and writing them to them
    // (online); the path comes from the caller's file dialog. buttonCaption titles the
    // dialogs.
    void exportTo(lnk::BankSteps& amp, const QString& path);
    void importFrom(lnk::BankSteps& amp, const QString& path);
    // The dialogs, then the work. Cancel ends silently.
    void exportWithDialog(lnk::BankSteps& amp, const QString& buttonCaption);
    void importWithDialog(lnk::BankSteps& amp, const QString& buttonCaption);

    // The file title up to its first ".ini".
    static QString groupNameOfFile(const QString& path);
    // The view file beside a bank file: its path with the text after the last "."
    // replaced by "pos".
    static QString viewFileOf(const QString& path);

private:
    PanelHost& around();
    void refreshAfterImport();
    PanelView showBank(long number);
};

} // namespace bank
