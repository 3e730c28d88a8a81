#include "updater/form_texts.h"

#include "updater/messages.h"
#include "updater/string_table.h"
#include "updater/transfer.h"
#include "updater/updater_globals.h"

#include <QHash>

namespace {

QHash<QString, std::function<void()>>& routines()
{
    static QHash<QString, std::function<void()>> r;
    return r;
}

} // namespace

namespace upd {

void registerTextRoutine(const QString& windowName, std::function<void()> routine)
{
    routines().insert(windowName, std::move(routine));
}

void unregisterTextRoutine(const QString& windowName)
{
    routines().remove(windowName);
}

QString progressMessage(const QString& title, const QString& version, bool english)
{
    const QString text = english
        ? title + QStringLiteral(" is under updating to ver") + version + QStringLiteral(".")
        : title + QStringLiteral(" のソフトウェアを ver") + version + QStringLiteral(" にアップデート中です。");
    return text.trimmed();
}

QString waitMessage(TransferUi& ui)
{
    constexpr int kImageRow = 2;
    return progressMessage(ui.titleCaption(kImageRow), ui.versionCaption(kImageRow), gLngLangIndex != 0);
}

} // namespace upd

void subLoadFormCaptions(const QString& windowName)
{
    gLngTextOffset = gLngLangIndex == 0 ? 0 : 10000;
    const auto it = routines().constFind(windowName);
    if (it == routines().constEnd())
        return;
    try {
        gStrFontFace = fnkLoadAppString(101);
        (*it)();
    } catch (const std::exception& error) {
        subUnexpectedError(error);
    }
}
