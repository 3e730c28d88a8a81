#include "settings_files/form_text_routines.h"

#include "frame/core/control_text.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "settings_files/list_window.h"
#include "texts/form_texts.h"

namespace {

// The routine of a window type, run on the loaded window of that name (nothing when the
// name belongs to no window of the type).
template <typename Form, void (*Routine)(Form&)>
void installFor(const QString& name)
{
    texts::installFormTextRoutine(name, [name] {
        if (auto* form = qobject_cast<Form*>(core::findLoadedWindow(name)))
            Routine(*form);
    });
}

} // namespace

void sfile::installFormTextRoutines()
{
    for (int type = 0; type <= 6; ++type) {
        installFor<FrmIchiran, &subSetFormTexts_frmIchiran>(listWindowName(type));
        installFor<FrmSetteiImp, &subSetFormTexts_frmSetteiImp>(compareWindowName(type));
    }
    installFor<FrmComment, &subSetFormTexts_frmComment>(QStringLiteral("frmComment"));
}
