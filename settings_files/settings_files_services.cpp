#include "settings_files/settings_files_services.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/link_hooks.h"

namespace sfile {

void endProgram(FileMessages& messages)
{
    lnk::endRequested = true;
    messages.appEnd();
}

long ProgramFileMessages::messageBox(long id, long style, const QString& insert1)
{
    return fnkMessageBox(id, style, insert1);
}

void ProgramFileMessages::reportError(const QString& description)
{
    subReportError(description);
}

void ProgramFileMessages::appEnd()
{
    subAppEnd();
}

} // namespace sfile
