/*
 * Maps a window name to that window's text routine and runs the routine through the shared
 * form-text dispatcher. Most routines take no argument and are found in a fixed table. The comment
 * dialog's routine needs the window itself, so it is wrapped in a lambda that captures the window.
 */
#include "settings_files/form_text_routines.h"

#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "texts/form_texts.h"

#include <utility>

std::function<void()> sfile::formTextRoutineOf(const QString& windowName, QWidget* window)
{
    static const std::pair<const char*, void (*)()> routines[] = {
        {"frmSetteiImp", &subSetFormTexts_frmSetteiImp},   {"frmSetteiImp2", &subSetFormTexts_frmSetteiImp2},
        {"frmSetteiImp3", &subSetFormTexts_frmSetteiImp3}, {"frmSetteiImp4", &subSetFormTexts_frmSetteiImp4},
        {"frmSetteiImp5", &subSetFormTexts_frmSetteiImp5}, {"frmSetteiImp6", &subSetFormTexts_frmSetteiImp6},
        {"frmSetteiImp7", &subSetFormTexts_frmSetteiImp7}, {"frmIchiran", &subSetFormTexts_frmIchiran},
        {"frmIchiran2", &subSetFormTexts_frmIchiran2},     {"frmIchiran3", &subSetFormTexts_frmIchiran3},
        {"frmIchiran4", &subSetFormTexts_frmIchiran4},     {"frmIchiran5", &subSetFormTexts_frmIchiran5},
        {"frmIchiran6", &subSetFormTexts_frmIchiran6},     {"frmIchiran7", &subSetFormTexts_frmIchiran7},
    };
    // Names are compared exactly, case included, and the first table match is returned wrapped in
    // a std::function.
    for (const auto& [name, routine] : routines)
        if (windowName == QLatin1String(name))
            return routine;
    if (windowName == QLatin1String("frmComment")) {
        return [window] {
            // The cast yields null for a missing window or a window of another class, and the
            // routine then does nothing.
            if (auto* form = qobject_cast<FrmComment*>(window))
                subSetFormTexts_frmComment(*form);
        };
    }
    return {};
}

void sfile::runFormTextRoutineOf(QWidget& window)
{
    // The window's object name is the lookup key, so it must be set before this runs. An unknown
    // name hands the dispatcher an empty function.
    const QString name = window.objectName();
    texts::runWindowFormTexts(name, formTextRoutineOf(name, &window));
}
