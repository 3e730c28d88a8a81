// Feeds arbitrary bytes to the view file reader; then writes the values it read and
// checks that the written file reads back without a bad value, and that the written
// file, cut short where the input says, is named as damaged or reads as the whole file
// reads (but for a cut at a line end inside its first section, which no reader can tell
// from a file made by hand).
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "app/view_file_wiring.h"
#include "monitoring/digital/digital_view_globals.h"
#include "monitoring/graph/graph_view_fields.h"
#include "monitoring/logging/log_view_globals.h"
#include "fuzz/qel_frame_config/fuzz_support.h"
#include "test_support/written_file_cuts.h"
#include "test_support/program_graph_model.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::initOnce();
    static const bool registered = [] {
        startup::registerViewFileFields(testsupport::programGraphViewFields());   // every owner's keys, as the program reads them
        return true;
    }();
    (void)registered;
    const QString path = fuzzsupport::writeInput("view.ini", data, size);
    const bool inputRead = fnkLoadViewFile(path) == -1;
    fuzzsupport::removePutAside(QStringLiteral("view"));
    if (!inputRead)
        return 0;
    const QString out = fuzzsupport::workFolder() + QStringLiteral("/written.ini");
    QFile::remove(out);
    fnkWriteViewFile(out);
    const int32_t lastMode = gLngLastMode;
    const auto top = gAryGrpTop;
    if (fnkLoadViewFile(out) != -1 || gLngLastMode != lastMode || gAryGrpTop != top)
        abort();

    // What a read from the start's values gives, as the writer writes it (a key the
    // file lacks cannot keep an earlier read's value); nothing when a box named the file.
    const auto readFresh = [](const QString& file, QByteArray& written) {
        cfg::resetViewFileGlobals();
        mon::resetDigitalViewGlobals();
        mon::resetGraphDisplayRange(testsupport::programGraphModel());
        mon::resetLogViewGlobals();
        fuzzsupport::shownTexts().clear();
        const bool read = fnkLoadViewFile(file) == -1;
        fuzzsupport::removePutAside(QFileInfo(file).completeBaseName());
        if (!read || fuzzsupport::namedInABox(file))
            return false;
        const QString again = fuzzsupport::workFolder() + QStringLiteral("/again.ini");
        QFile::remove(again);
        fnkWriteViewFile(again);
        written = fuzzsupport::readBack(again);
        return true;
    };
    const QByteArray whole = fuzzsupport::readBack(out);
    QByteArray asWritten;
    if (!readFresh(out, asWritten))
        return 0;   // a value the reader reports (named): not what this target looks at
    const qsizetype at = cuts::cutPlace(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size), whole.size());
    const qsizetype firstSectionEnd = whole.indexOf("\r\n[", 1);
    if (cuts::atLineEnd(whole, at) && (firstSectionEnd < 0 || at <= firstSectionEnd + 2))
        return 0;
    const QString cut = fuzzsupport::workFolder() + QStringLiteral("/cut.ini");
    fuzzsupport::writeBytes(cut, whole.left(at));
    QByteArray fromCut;
    if (readFresh(cut, fromCut) && fromCut != asWritten)
        abort();
    return 0;
}
