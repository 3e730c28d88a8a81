/*
 * Puts the configuration floor's globals back to their start values by calling each module's own
 * reset in turn, including clearing the first read failure noted.
 */
#include "frame/config/config_reset.h"

#include "frame/config/app_config.h"
#include "frame/config/app_config_files.h"
#include "frame/config/bank_config_file.h"
#include "frame/config/config_read_check.h"
#include "frame/config/label_file_check.h"
#include "frame/config/setting_ini.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"

void cfg::resetConfigLibrary()
{
    cfg::resetConfigModel();
    cfg::resetConfigFileGlobals();
    cfg::clearReadFailure();
    cfg::resetBankFileReads();
    cfg::resetSettingIniGlobals();
    cfg::resetViewFileGlobals();
    cfg::resetLabelFileCheck();
}
