/*
 * One function-local Impl, shared by every ScreenRegistry object, holds the factories by name, the
 * mode screens, the parts and the switch steps. Windows are made lazily: screenWindow looks in a
 * map from name to QPointer, and on a miss it calls the registered factory with the attached main
 * window. Graph names "frmGrp_A#n" use the factory "frmGrp_A" with instance n. When a window is
 * deleted its QPointer reads null, so the next screenWindow call makes it again. No window can be
 * made until attachRegistryToMainWindow has handed over a main window.
 */
#include "frame/shell/screen_registry.h"
#include "frame/core/interface_state.h"

#include "frame/shell/main_window_access.h"
#include "frame/shell/main_window_globals.h"
#include "frame/shell/main_window_reach.h"
#include "frame/shell/screen_switching.h"
#include "platform/controls/form.h"

#include <QHash>
#include <QPointer>
#include <map>
#include <vector>

namespace shell {

struct ScreenRegistry::Impl {
    QHash<QString, WindowFactory> factories;
    std::map<unsigned char, ModeScreen*> modes;
    std::vector<ScreenPart*> parts;
    // The do-nothing screen that modeScreen returns for a mode with no registered screen.
    ModeScreen none;
    SwitchSteps* steps = nullptr;
    // Used whenever steps is nullptr.
    SwitchSteps defaultSteps;
};

ScreenRegistry::Impl& ScreenRegistry::impl() const
{
    // Static, so all registries share one state; the reference is mutable, so const members can
    // reach it.
    static Impl instance;
    return instance;
}

WindowHandle ScreenRegistry::registerWindow(const QString& name, WindowFactory factory)
{
    // QHash::insert replaces an earlier factory; the handle stores only the name, so handles given
    // out before now reach the new factory.
    impl().factories.insert(name, std::move(factory));
    return WindowHandle(name);
}

ctl::Form* WindowHandle::window() const
{
    // An empty name marks a default-made handle.
    return name_.isEmpty() ? nullptr : screenWindow(name_);
}

ctl::Form* WindowHandle::ifCreated() const
{
    return name_.isEmpty() ? nullptr : screenIfCreated(name_);
}

bool WindowHandle::visible() const
{
    ctl::Form* form = ifCreated();
    return form && form->visible();
}

bool ScreenRegistry::hasWindow(const QString& name) const
{
    return impl().factories.contains(name);
}

const WindowFactory* ScreenRegistry::factory(const QString& name) const
{
    auto it = impl().factories.constFind(name);
    // A registered but empty std::function is reported as no factory.
    return it == impl().factories.constEnd() || !*it ? nullptr : &*it;
}

void ScreenRegistry::setModeScreen(unsigned char mode, ModeScreen* screen)
{
    // Erasing makes modeScreen fall back to the do-nothing screen.
    if (screen)
        impl().modes[mode] = screen;
    else
        impl().modes.erase(mode);
}

void ScreenRegistry::addPart(ScreenPart* part)
{
    // A part added twice is stored twice; forEachPart visits it once.
    if (part)
        impl().parts.push_back(part);
}

void ScreenRegistry::setSwitchSteps(SwitchSteps* steps)
{
    impl().steps = steps;
}

SwitchSteps& ScreenRegistry::switchSteps()
{
    return impl().steps ? *impl().steps : impl().defaultSteps;
}

bool ScreenRegistry::hasSwitchSteps() const
{
    return impl().steps != nullptr;
}

ModeScreen& ScreenRegistry::modeScreen(unsigned char mode)
{
    auto it = impl().modes.find(mode);
    return it == impl().modes.end() ? impl().none : *it->second;
}

// Order: mode screens by ascending mode number (std::map), then parts in the order they were
// added; an object that is both is visited at its mode's place only.
void ScreenRegistry::forEachPart(const std::function<void(ScreenPart&)>& visit)
{
    std::vector<ScreenPart*> all;
    for (const auto& [mode, screen] : impl().modes)
        all.push_back(screen);
    for (ScreenPart* part : impl().parts)
        all.push_back(part);
    std::vector<ScreenPart*> seen;
    for (ScreenPart* part : all) {
        if (std::find(seen.begin(), seen.end(), part) != seen.end())
            continue;
        seen.push_back(part);
        visit(*part);
    }
}

void ScreenRegistry::clear()
{
    impl().factories.clear();
    impl().modes.clear();
    impl().parts.clear();
    // Leaves the made windows, the attached main window and the default steps alone.
    impl().steps = nullptr;
}

ScreenRegistry& screenRegistry()
{
    static ScreenRegistry registry;
    return registry;
}

} // namespace shell

namespace {

shell::MainWindowAccess*& registeredMainWindow()
{
    static shell::MainWindowAccess* window = nullptr;
    return window;
}

QHash<QString, QPointer<ctl::Form>>& created()
{
    // QPointer values, so a deleted window reads as null instead of dangling.
    static QHash<QString, QPointer<ctl::Form>> map;
    return map;
}

// graphName(3) gives "frmGrp_A#3".
QString graphName(int number)
{
    return QStringLiteral("frmGrp_A#%1").arg(number);
}

} // namespace

void shell::attachRegistryToMainWindow(MainWindowAccess* mainWindow)
{
    registeredMainWindow() = mainWindow;
}

shell::MainWindowAccess* shell::MainWindowReach::mainWindow()
{
    return registeredMainWindow();
}

ctl::Form* shell::screenIfCreated(const QString& name)
{
    auto it = created().find(name);
    // A deleted window's entry stays in the map but counts as not made.
    if (it == created().end() || it->isNull())
        return nullptr;
    return it->data();
}

ctl::Form* shell::screenWindow(const QString& name)
{
    if (ctl::Form* form = shell::screenIfCreated(name))
        return form;
    shell::MainWindowAccess* main = registeredMainWindow();
    // Without a main window nothing is made, even when a factory is registered.
    if (!main)
        return nullptr;
    QString factoryName = name;
    int instance = 0;
    if (name.startsWith(QLatin1String("frmGrp_A#"))) {
        factoryName = QStringLiteral("frmGrp_A");
        // mid(9) skips the nine-character prefix: "frmGrp_A#2" gives instance 2; text that is not
        // a number gives 0.
        instance = name.mid(9).toInt();
    }
    const shell::WindowFactory* factory = shell::screenRegistry().factory(factoryName);
    if (!factory)
        return nullptr;
    ctl::Form* form = (*factory)(*main, instance);
    // A factory that returns nullptr is not recorded, so the next call tries again.
    if (form)
        created().insert(name, form);
    return form;
}

ctl::Form* shell::graphWindow(int number)
{
    if (number < 0 || number >= kGraphWindowCount)
        return nullptr;
    return shell::screenWindow(graphName(number));
}

ctl::Form* shell::activeGraphWindow()
{
    // activeGraphNumber is checked against the range like any other number.
    return shell::graphWindow(shell::activeGraphNumber);
}

const QStringList& shell::modeScreenNames()
{
    static const QStringList names = {QStringLiteral("frmDigMain"), QStringLiteral("frmCfg"),
                                      QStringLiteral("frmLog"), QStringLiteral("frmIFUSetting")};
    return names;
}

const QStringList& shell::sidePanelNames()
{
    static const QStringList names = {
        QStringLiteral("frmCfgBank"),      QStringLiteral("frmGrpSub"),     QStringLiteral("frmGrpSensor"),
        QStringLiteral("frmGrpScale"),     QStringLiteral("frmGrpCursor"),  QStringLiteral("frmGrpSetting"),
        QStringLiteral("frmCommon"),       QStringLiteral("frmCfgSub"),     QStringLiteral("frmCfgSensor"),
        QStringLiteral("frmCommonOffline"), QStringLiteral("frmDialogDouble"), QStringLiteral("frmDigEditSub"),
    };
    return names;
}

bool shell::belongsToScreen(const QString& windowName, unsigned char mode)
{
    // The prefix matches both the factory name "frmGrp_A" and the instance names "frmGrp_A#n".
    const bool graphWindow = windowName.startsWith(QLatin1String("frmGrp_A"));
    const int screen = modeScreenNames().indexOf(windowName);
    // Example: "frmCfgBank" belongs to every mode; "frmLog" belongs only to ScreenLogging, and
    // "frmCfg" only to ScreenSettings (index 1).
    if (!graphWindow && screen < 0)
        return true;   // a docked panel or a window of no mode
    switch (mode) {
    case ScreenMain: return screen == 0;
    case ScreenGraph: return graphWindow;
    case ScreenSettings: return screen == 1;
    case ScreenLogging: return screen == 2;
    case ScreenIfu: return screen == 3;
    // An unknown mode claims no mode screen and no graph window.
    default: return false;
    }
}

void shell::forgetScreens()
{
    // The windows made with the main window as parent go with it; the ones made without
    // a parent (the wizards' windows, the setting lists) belong to nobody else.
    QList<QPointer<ctl::Form>> windows = created().values();
    created().clear();
    for (const QPointer<ctl::Form>& form : windows)
        if (form && !form->parent())
            delete form.data();
}

bool shell::formVisible(const QString& name)
{
    ctl::Form* form = shell::screenIfCreated(name);
    return form && form->visible();
}

int shell::formState(const QString& name)
{
    ctl::Form* form = shell::screenIfCreated(name);
    // windowState as an int; 0 stands for a window that does not exist.
    return form ? form->windowState() : 0;
}

void shell::hideForm(const QString& name)
{
    if (ctl::Form* form = shell::screenIfCreated(name))
        form->hide();
}

void shell::showForm(const QString& name)
{
    // Unlike hideForm, this makes the window on first use.
    if (ctl::Form* form = shell::screenWindow(name))
        form->show();
}

void shell::raiseWindows(const QStringList& names, ctl::Form* self)
{
    for (const QString& name : names) {
        // self is used for its own name even when the map has no entry for it.
        ctl::Form* form = self && name == self->name() ? self : shell::screenIfCreated(name);
        if (!form)
            continue;
        // A form that has a sub-window frame raises the frame, not the form inside it.
        if (QWidget* frame = form->subWindow())
            frame->raise();
        else
            form->raise();
    }
}
