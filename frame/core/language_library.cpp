#include "frame/core/language_library.h"

#include "frame/lang/resource_interface.h"
#include "frame/core/language_rule.h"
#include "frame/core/library_record.h"
#include "platform/codec.h"
#include "platform/file_size_guard.h"
#include "platform/library_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibrary>
#include <QPainter>
#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

long gLngResLibrary = 0;
int gIntFontSize = 9;
QString gStrFontName;

namespace {

struct LoadedLibrary {
    std::unique_ptr<QLibrary> library;
    QelResourceTextFn text = nullptr;
    QelResourceBitmapFn bitmap = nullptr;
};

LoadedLibrary& loaded()
{
    static LoadedLibrary lib;
    return lib;
}

void showPlainBox(const QString& title, const QString& text, plat::MbIcon icon = plat::MbIcon::None)
{
    plat::MessageBoxRequest request;
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = plat::MbButtons::Ok;
    plat::messageBoxService().show(request);
}

// Whether the box for a missing id was shown in this run.
bool& missingIdShown()
{
    static bool shown = false;
    return shown;
}

// The box shown for an id that the library does not hold: the text must be added to
// both language tables. One box a run: a library without some texts would otherwise
// show one for each text of every window it opens.
void showMissingId(long id)
{
    if (missingIdShown())
        return;
    missingIdShown() = true;
    showPlainBox(QStringLiteral("現行デバッグ用"),
                 QStringLiteral("リソースID: ") + plat::vbStr(static_cast<int64_t>(id)) +
                     QStringLiteral("が登録されていません。\n"
                                    "リソースライブラリへの登録が必要です。販売元へお問い合わせください。"),
                 plat::MbIcon::Information);
}

} // namespace

bool core::loadResLibraryFor(bool english)
{
    core::freeResLibrary();
    missingIdShown() = false;
    const QString name = english ? QStringLiteral("libFWRESENG.so") : QStringLiteral("libFWRESJPN.so");
    const QString path = plat::programFile(name);
    // The loader would wait for good on a pipe in the library's place; a device is no
    // library either.
    if (plat::readRefusal(path, std::numeric_limits<qint64>::max()) == plat::ReadRefusal::NotAFile) {
        showPlainBox(QStringLiteral("fncLoadLibrary"),
                     QStringLiteral("Error: ") + path + QStringLiteral(" is not a regular file."));
        return false;
    }
    // The loader's own words for a missing file name a path of its search, never this one.
    if (!QFile::exists(path)) {
        showPlainBox(QStringLiteral("fncLoadLibrary"), QStringLiteral("Error: The file is missing: ") + path);
        return false;
    }
    // A library cut short would kill the load with SIGBUS: it is named with the reason, in
    // English, as the library that holds the texts is the one that failed.
    if (const plat::FailureReason damaged = plat::damagedLibraryReason(path); !damaged.isEmpty()) {
        showPlainBox(QStringLiteral("fncLoadLibrary"), QStringLiteral("Error: ") + path + QStringLiteral(" cannot be loaded: ")
                                                           + plat::reasonText(damaged) + QLatin1Char('.'));
        return false;
    }
    // A block damaged inside a library with whole headers loads, and its texts come out
    // missing or wrong: the whole file is compared with the record the build wrote.
    if (const QString mismatch = core::libraryRecordMismatch(path); !mismatch.isEmpty()) {
        showPlainBox(QStringLiteral("fncLoadLibrary"),
                     QStringLiteral("Error: ") + path + QStringLiteral(" cannot be loaded: ") + mismatch + QLatin1Char('.'));
        return false;
    }
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load()) {
        showPlainBox(QStringLiteral("fncLoadLibrary"), QStringLiteral("Error: ") + library->errorString());
        return false;
    }
    auto text = reinterpret_cast<QelResourceTextFn>(library->resolve(QEL_RESOURCE_TEXT_SYMBOL));
    auto bitmap = reinterpret_cast<QelResourceBitmapFn>(library->resolve(QEL_RESOURCE_BITMAP_SYMBOL));
    if (!text || !bitmap) {
        showPlainBox(QStringLiteral("fncLoadLibrary"),
                     QStringLiteral("Error: ") + name + QStringLiteral(" is not a language library."));
        library->unload();
        return false;
    }
    LoadedLibrary& lib = loaded();
    lib.library = std::move(library);
    lib.text = text;
    lib.bitmap = bitmap;
    gLngResLibrary = 1;
    gIntFontSize = english ? 8 : 9;
    return true;
}

bool fnkLoadResLibrary()
{
    return core::loadResLibraryFor(core::chooseEnglish());
}

void core::freeResLibrary()
{
    LoadedLibrary& lib = loaded();
    lib.text = nullptr;
    lib.bitmap = nullptr;
    if (lib.library) {
        lib.library->unload();
        lib.library.reset();
    }
    gLngResLibrary = 0;
}

bool core::resTextExists(long id, QString* text)
{
    const LoadedLibrary& lib = loaded();
    if (!lib.text)
        return false;
    const char* utf8 = lib.text(static_cast<int>(id));
    if (!utf8)
        return false;
    if (text)
        *text = QString::fromUtf8(utf8);
    return true;
}

QString fncFenwickLoadResString(long id)
{
    // Without a library (before the start-up loaded it, or after the end freed it)
    // there is nothing to look in and nothing to report.
    if (gLngResLibrary == 0)
        return QString();
    QString text;
    if (!core::resTextExists(id, &text) || text.isEmpty()) {
        showMissingId(id);
        return QString();
    }
    return fnkAnsiCut(text, 254);
}

QPixmap fncFenwickLoadResImage2(long id)
{
    const LoadedLibrary& lib = loaded();
    if (gLngResLibrary == 0)
        return QPixmap();
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    QImage image;
    if (lib.bitmap && lib.bitmap(static_cast<int>(id), &bytes, &size)) {
        // A PNG picture is read by name: a reader left to guess loads every image
        // plugin of the system (and what they link) to ask each first.
        static constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        const bool png = bytes && size >= sizeof kPngSignature
                         && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes);
        if (png) {
            QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
            QBuffer device(&data);
            QImageReader reader(&device, "PNG");
            reader.setAutoDetectImageFormat(false);
            image = reader.read();
        } else {
            image.loadFromData(bytes, static_cast<int>(size));
        }
    }
    if (image.isNull()) {
        showMissingId(id);
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

void fncFenwickLoadResImage(long id, QPainter& painter)
{
    const QPixmap picture = fncFenwickLoadResImage2(id);
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
}

void core::resetLanguageLibrary()
{
    core::freeResLibrary();
    missingIdShown() = false;
    gLngResLibrary = 0;
    gIntFontSize = 9;
    gStrFontName = QString{};
}

QString core::designTextInLanguage(long id, const QString& withoutLibrary)
{
    const QString text = gLngResLibrary != 0 ? fncFenwickLoadResString(id) : QString();
    return text.isEmpty() ? withoutLibrary : text;
}
