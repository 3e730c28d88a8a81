// Feeds arbitrary bytes to the settings-file reader as a file of one amplifier type:
// lines, validation, comparison rows and the offline apply. A file the validation
// accepts must apply without a failure, and the file written from the result must hold
// every line of the type; that file, cut short where the input says, is refused as cut
// or holds the lines of the whole file.
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_services.h"
#include "link/system_image.h"
#include "platform/serial_port.h"
#include "settings_files/compare_rows.h"
#include "settings_files/cut_file_check.h"
#include "settings_files/file_layout.h"
#include "settings_files/file_writer.h"
#include "settings_files/import_checks.h"
#include "settings_files/offline_apply.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/settings_text.h"
#include "test_support/written_file_cuts.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

namespace {

// No window, no message, no end: the reader alone.
struct Quiet final : sfile::FileMessages, sfile::MainScreens {
    long messageBox(long, long, const QString&) override { return 1L; }
    void reportError(const QString&) override {}
    void appEnd() override {}
    void refreshScreens() override {}
    void clearLiveGraph() override {}
    void intensityModeWritten(int32_t, int32_t) override {}
};

// The link of the run: a line never opened and services that ask nothing (offline, the
// reader sends nothing; the link gives only the defaults of a type).
struct QuietLink final : lnk::LinkMessages, lnk::ProgramEnds, lnk::LinkPacing, lnk::CurrentBanks {
    long messageBox(long, long, const QString&, const QString&, const QString&) override { return 1L; }
    QString resString(long) override { return {}; }
    void reportError(const QString&) override {}
    void appEnd() override {}
    void endAtOnce() override {}
    void closeProgram(lnk::SystemImage&) override {}
    void closeProgramTold(lnk::SystemImage&) override {}
    void processEvents() override {}
    void progress(int) override {}
    long currentBank(long) override { return 0; }
};

lnk::Amplifier& quietAmplifier()
{
    static plat::SerialPort port;
    static QuietLink services;
    static lnk::Amplifier amp(port, lnk::servicesOf(services));
    return amp;
}

void initOnce()
{
    static bool done = [] {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        // No language library is loaded: the rows' texts are empty, and nothing the
        // reader decides depends on them.
        static QCoreApplication app(argc, argv);
        return true;
    }();
    (void)done;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    initOnce();
    static Quiet quiet;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const sfile::ImportLines lines = sfile::splitImportLines(bytes);
    if (lines.count() < 1)
        abort();
    // One amplifier type per run, as a user's file is loaded for one: the type its AMP
    // TYPE line names (the fuzzer changes that line as freely as the others, so lines
    // of one type meet every other), else one chosen by the input's length. Running all
    // seven types on every input made each run seven times the work.
    const double named = sfile::scanFileFacts(lines).ampType;
    const int type = named >= 0 && named <= 6 && named == static_cast<int>(named) ? static_cast<int>(named)
                                                                                  : static_cast<int>(size % 7);
    lnk::Amplifier& amp = quietAmplifier();
    fnkLoadDefaults(amp, static_cast<int16_t>(type));
    const bool valid = sfile::validateImportLines(type, lines, amp.image().gTypParamImage).isEmpty();
    sfile::CompareContext context;
    context.channel = 1 + static_cast<int>(size % 3);
    (void)sfile::fillCompareRows(type, lines, amp.image().gTypParamImage, context);
    sfile::OfflineContext offline;
    const bool applied = sfile::offlineApplyOf(type)(amp, lines, offline, quiet, quiet);
    if (valid && !applied)
        abort();
    if (!valid)
        return 0;
    sfile::FileExtras extras;
    extras.ampTypeCode = type;
    extras.withComment = (size & 8) != 0;
    extras.commentBlock = QStringLiteral("#");
    const QByteArray whole = sfile::composeSettingsFile(type, amp.image().gTypParamImage, extras);
    const sfile::ImportLines written = sfile::splitImportLines(whole);
    if (written.count() != sfile::fileLineCount(type) || sfile::settingsFileDamage(whole, type))
        abort();
    const QByteArray cut = whole.left(cuts::cutPlace(bytes.constData(), bytes.size(), whole.size()));
    if (!sfile::settingsFileDamage(cut, type) && sfile::splitImportLines(cut).lines != written.lines)
        abort();
    return 0;
}
