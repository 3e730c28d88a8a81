/*
 * Routes the settings files' message box, error reporting and program end through one replaceable
 * host. The base SettingsFilesHost forwards these three calls to the frame's routines.
 * settingsFilesHost() returns the installed host, or a static default when none is installed. The
 * free functions always go through it.
 */
#include "settings_files/settings_files_hooks.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/link_hooks.h"

namespace sfile {

namespace {
// The pointer is not owned; it is cleared by resetSettingsFilesHooks.
SettingsFilesHost* gHost = nullptr;
} // namespace

long SettingsFilesHost::messageBox(long id, long style, const QString& insert1)
{
    return fnkMessageBox(id, style, insert1);
}

void SettingsFilesHost::reportError(const QString& description)
{
    subReportError(description);
}

void SettingsFilesHost::appEnd()
{
    subAppEnd();
}

void setSettingsFilesHost(SettingsFilesHost* host)
{
    gHost = host;
}

SettingsFilesHost& settingsFilesHost()
{
    static SettingsFilesHost defaults;
    // The default host is created on the first call made while no host is installed.
    return gHost ? *gHost : defaults;
}

long showMessage(long id, long style, const QString& insert1)
{
    return settingsFilesHost().messageBox(id, style, insert1);
}

void reportError(const QString& description)
{
    settingsFilesHost().reportError(description);
}

void endProgram()
{
    // The link starts no further exchange once an end was asked for.
    lnk::endRequested = true;
    // The flag is set before the host's end runs, so it is already in place during appEnd.
    settingsFilesHost().appEnd();
}

void resetSettingsFilesHooks()
{
    gHost = nullptr;
}

} // namespace sfile
