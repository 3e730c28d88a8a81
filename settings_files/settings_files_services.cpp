/*
 * ProgramFileMessages forwards each call to the frame's matching routine. endProgram sets the
 * link's end flag first and then asks the messages service for the end.
 */
#include "settings_files/settings_files_services.h"

#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "link/system_image.h"

namespace sfile {

void endProgram(lnk::SystemImage& linkState, FileMessages& messages)
{
    linkState.endRequested = true;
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
