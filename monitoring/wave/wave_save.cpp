#include "monitoring/wave/wave_save.h"

#include "frame/core/file_damage.h"

#include "frame/config/app_config.h"
#include "frame/config/setting_ini.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/comment_block.h"
#include "frame/core/common_helpers.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "link/head_word.h"
#include "link/image_defaults.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_buffers.h"
#include "monitoring/shared/graph/graph_plot_step.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/file_writer.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/wave_file_lines.h"
#include "monitoring/wave/wave_file_target.h"
#include "monitoring/wave/wave_format.h"
#include "monitoring/wave/wave_state.h"
#include "platform/controls/file_dialogs.h"
#include "platform/atomic_write.h"
#include "platform/controls/label.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "lang/message_ids.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace wave {

namespace {

constexpr int kOpenFlags = ctl::kCdlFileMustExist | ctl::kCdlHideReadOnly;

template <typename T, size_t N>
std::vector<T> firstOf(const std::array<T, N>& values, int count)
{
    const int n = std::clamp(count, 0, static_cast<int>(N));
    return std::vector<T>(values.begin(), values.begin() + n);
}

SYSTEMTIME fromGraphStart(const GraphStartTime& t)
{
    SYSTEMTIME s;
    s.wHour = t.hour;
    s.wMinute = t.minute;
    s.wSecond = t.second;
    s.wMilliseconds = t.milliseconds;
    return s;
}

QString folderOrProgram(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : plat::programDir();
}

bool liveData(const mon::GraphModel& model)
{
    return model.buffers().gLngWaveCount > 0;
}

// The outputs a loaded wave may name: those the configuration lays out for the current
// trigger mode, no more than the graph's wave slots.
int outputsOfGraph()
{
    int32_t mode = fnkCurrentTrigger2();
    if (mode < 0 || mode > 2)
        mode = 0;
    int32_t configured = gTypAppConfigBackup.rowsInMode(CatJudge, mode);
    if (configured <= 0)
        configured = gTypAppConfig.rowsInMode(CatJudge, mode);
    return std::clamp<int32_t>(configured, 0, kGrpWaveSlots);
}

long ask(long id)
{
    return fnkMessageBox(id, vbYesNo + vbQuestion + vbDefaultButton2);
}

// Both types in the one save dialog: the user CSV first, the wave .dat second.
QString saveFilter()
{
    return fncFenwickLoadResString(msg::kCsvFileFilter) + QLatin1Char('|') + fncFenwickLoadResString(msg::kWaveDataFilter);
}

// The save dialog; false when cancelled. The type of the previous save is proposed.
bool askSavePath(QString& path, int& filterIndex)
{
    ctl::CommonDialog dialog(QStringLiteral("cdlHakei"));
    dialog.flags = ctl::kCdlOverwritePrompt;
    dialog.fileName = QFileInfo(panelState.lastSavePath).fileName();
    dialog.dialogTitle = fncFenwickLoadResString(msg::kSaveWave);
    dialog.cancelError = true;
    dialog.filter = saveFilter();
    dialog.filterIndex = panelState.lastSavePath.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) ? 2 : 1;
    dialog.initDir = panelState.lastSavePath.isEmpty() ? folderOrProgram(gStrGraphFolder)
                                                       : QFileInfo(panelState.lastSavePath).absolutePath();
    try {
        dialog.showSave();
    } catch (const plat::VbError& error) {
        if (error.number() == plat::kErrCancel)
            return false;
        throw;
    }
    path = dialog.fileName;
    filterIndex = dialog.filterIndex;
    panelState.lastSavePath = path;
    return true;
}

// Checks a chosen name: false (with the messages of the check) when it cannot be used.
bool usableName(const QString& path)
{
    QString name = path;
    if (fnkCheckFileName(name) == 0)
        return false;
    const QString fileName = QFileInfo(path).fileName().toLower();
    if (fileName == QLatin1String(".csv") || fileName == QLatin1String(".dat")) {
        fnkMessageBox(msg::kDriveOrFolderNotFound, vbExclamation);
        return false;
    }
    return true;
}

// The system's reason of a failed save, without the file in front: the message names the
// user's file, never the temporary the lines went to first.
QString reasonOfFailure(const QString& description, const QString& target)
{
    const qsizetype colon = description.indexOf(QStringLiteral(": "));
    if (colon <= 0)
        return description;
    const QString named = description.left(colon);
    const QFileInfo targetInfo(target);
    if (QDir::fromNativeSeparators(named) == QDir::fromNativeSeparators(target)
        || plat::isTemporaryNameOf(QFileInfo(named).fileName(), targetInfo.fileName()))
        return description.mid(colon + 2);
    return description;
}

// Runs a writer; true when the save dialog should open again after a message. A file
// that could not be written is named with the system's reason: no permission (485), or
// any other failure of the file (526: a full disk, a device, a pipe or a link that may
// not be written, a lost device).
bool writeReported(const QString& path, const std::function<void()>& write)
{
    try {
        write();
        return false;
    } catch (const plat::VbError& error) {
        const QString file = QDir::toNativeSeparators(path);
        const QString reason = reasonOfFailure(error.description(), path);
        const int number = error.number();
        const bool writerFailed = number >= filewriter::errorNumber(filewriter::kErrOpen)
            && number <= filewriter::errorNumber(filewriter::kErrWrite);
        if (number == kErrBadFileName) {
            fnkMessageBox(msg::kFileNameHasBadCharacters, vbCritical);
            return true;
        }
        if (number == plat::kErrPermissionDenied) {
            fnkMessageBox(msg::kNoWritePermission, vbCritical, file, reason);
            return true;
        }
        if (number == kErrPathFileAccess || number == plat::kErrDiskFull || number == plat::kErrPathNotFound
            || writerFailed) {
            fnkMessageBox(msg::kFileNotWritten, vbCritical, file, reason);
            return true;
        }
        subReportError(error);
        return false;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

void writeTarget(const SaveTarget& target, TemporaryWatch& watch, mon::GraphService& graph, const lnk::SystemImage& image)
{
    if (target.type == WaveFileType::Dat)
        writeWaveDat(target.path, snapshotFromGraph(graph, image), &watch);
    else
        writeUserCsv(target.path, snapshotFromGraph(graph, image), &watch);
}

} // namespace

SaveSnapshot snapshotFromGraph(mon::GraphService& graph, const lnk::SystemImage& image)
{
    const mon::GraphSettings& gs = graph.model().settings;
    SaveSnapshot s;
    s.drawMode = gs.gIntDrawMode;
    s.selectWaveData = panelState.SelectWaveData;
    s.intensityMode = image.gTypParamImage.lngIntensityMode;
    const int windows = std::clamp(gIntGrpWindowCount, 0, kGrpWindowCount);
    s.startOffsets = firstOf(graph.model().run.gAryStartOffSet, windows);
    s.waveOffsets = firstOf(graph.model().run.gAryWaveOffset, gIntWaveNumber);
    s.scaleX = gs.gLngScaleX;
    s.scaleY = firstOf(gs.gAryScaleY, windows);
    s.scaleTop = firstOf(gs.gAryScaleYTop, windows);
    s.scaleBottom = firstOf(gs.gAryScaleYBot, windows);
    s.holdFlag = graph.model().run.gIntHoldGraphFlag;
    s.fig = image.gTypParamImage.lngPoint;
    s.ampTypes = image.gAryAmpType;
    s.unit = graph.activeUnitText();
    s.start = fromGraphStart(graph.model().run.gTypGrpStart);
    s.particleType = gs.gIntParticleType;
    s.targetOut = gs.gAryTargetOut;
    s.judgeUnitBase = fnkJudgeUnitOfOutput(0);
    s.comment = gStrComment;
    s.withComment = gIntCommentChoice == CommentAdded;
    s.position.plotStep = fnkGrpSetPlotSpace(graph.model());
    const mon::GraphBuffers& buffers = graph.model().buffers();
    s.position.blockCount = std::min(buffers.gLngBlockCount, 20);
    s.position.writeIndex = graph.model().run.sensorPanel.lUpDataCnt;
    s.position.timeBase = buffers.gLngWaveTimeBase;
    s.position.blockLead = buffers.gLngBlockLead;
    s.position.scaleFlag = graph.model().run.sensorPanel.piScaleFlag;
    s.position.waveCount = buffers.gLngWaveCount;
    for (int wave = 0; wave < mon::kWaveRingCount; ++wave)
        s.rings[static_cast<size_t>(wave)] = &mon::waveRing(graph.model(), wave + 1);
    return s;
}

SaveTarget saveTargetOf(const QString& chosen, int filterIndex)
{
    const QString lower = QFileInfo(chosen).fileName().toLower();
    if (lower.endsWith(QLatin1String(".csv")))
        return {chosen, WaveFileType::UserCsv};
    if (lower.endsWith(QLatin1String(".dat")))
        return {chosen, WaveFileType::Dat};
    // A name typed without the extension gets the one of the type chosen in the dialog.
    if (filterIndex == 2)
        return {chosen + QStringLiteral(".dat"), WaveFileType::Dat};
    return {chosen + QStringLiteral(".csv"), WaveFileType::UserCsv};
}

void saveWave(SaveSteps& steps, ShownFile& shown, mon::GraphService& graph, const lnk::SystemImage& image)
{
    if (graph.model().buffers().gLngWaveCount < 1) {
        fnkMessageBox(msg::kNoWaveformToSave, vbExclamation);
        return;
    }
    steps.askComment();
    if (gIntCommentChoice < 0)
        return;
    for (;;) {
        QString chosen;
        int filterIndex = 1;
        if (!askSavePath(chosen, filterIndex))
            return;
        if (!usableName(chosen))
            return;
        const SaveTarget target = saveTargetOf(chosen, filterIndex);
        steps.refreshScreens();
        bool written = false;
        const bool again = writeReported(target.path, [&] {
            writeTarget(target, steps, graph, image);
            written = true;
        });
        if (written) {
            // The caption names the file only once it holds the save.
            shown.setMainCaption(target.path);
            shown.setComment(core::commentOnOneLine(gStrComment));
        }
        if (!again)
            return;
    }
}

bool loadWave(lnk::ImageDefaults& amp, ShownFile& shown, mon::GraphService& graph)
{
    const mon::GraphSettings& gs = graph.model().settings;
    panelState.oneShotPath.clear();
    // With several waves shown the live data is cleared: asked once, before the file is
    // chosen, and the answer holds for the rest of the load.
    bool clearingAgreed = false;
    if (liveData(graph.model()) && (gs.gIntDrawMode == 1 || gs.gIntDrawMode == 2)) {
        if (ask(msg::kLiveDataWillBeCleared) != vbYes)
            return false;
        clearingAgreed = true;
    }
    ctl::CommonDialog dialog(QStringLiteral("cdlHakei"));
    dialog.flags = kOpenFlags;
    dialog.dialogTitle = fncFenwickLoadResString(msg::kLoadWave);
    dialog.filter = fncFenwickLoadResString(msg::kWaveDataFilter);
    dialog.initDir = folderOrProgram(gStrGraphFolder);
    dialog.cancelError = false;
    if (!dialog.showOpen())
        return false;
    QString path = dialog.fileName;
    if (!path.right(4).toLower().endsWith(QLatin1String(".dat")))
        path.clear();
    if (path.trimmed().isEmpty())
        return false;
    // A device or a pipe exists: the reader refuses it by name.
    if (!QFileInfo::exists(path)) {
        fnkMessageBox(msg::kChosenFileMissing, vbCritical);
        return false;
    }
    const FileLines text = readWaveFileLines(path, kDatMaxLines);
    if (text.refusal != LinesRefusal::None) {
        tellRefusal(text, path, msg::kNotAWaveFile);
        return false;
    }
    const DatReadResult read = parseWaveDat(text.lines, gStrDelimit, {fnkJudgeUnitOfOutput(0), outputsOfGraph()});
    if (read.verdict == DatVerdict::OneShotFile) {
        panelState.oneShotPath = path;
        fnkMessageBox(msg::kNotAWaveFile, vbExclamation);
        if (ask(msg::kClearLiveData) == vbYes)
            graph.dropLiveWaves();
        return false;
    }
    if (read.verdict == DatVerdict::UnknownOutput) {
        fnkMessageBox(msg::kWaveFileOutputUnknown, vbExclamation, plat::vbStr(int64_t{read.outNo}));
        return false;
    }
    if (read.verdict != DatVerdict::Ok) {
        fnkMessageBox(msg::kNotAWaveFile, vbExclamation);
        return false;
    }
    // A file cut inside its last row reads as a shorter value: refused by name.
    if (const core::FileDamage cut = cutInsideLastLine(text)) {
        core::showDamagedFile(path, cut);
        return false;
    }
    if (!applyWaveDat(amp, read.file, path, shown, graph, clearingAgreed))
        return false;
    graph.leaveWaveMode();
    return true;
}

bool applyWaveDat(lnk::ImageDefaults& amp, const DatFile& file, const QString& path, ShownFile& shown,
                  mon::GraphService& graph, bool clearingAgreed)
{
    const mon::GraphModel& model = graph.model();
    const mon::GraphSettings& gs = model.settings;
    const lnk::SystemImage& image = amp.image();
    if (fnkIsIntensityMode(file.intensityMode) != fnkIsIntensityMode(image.gTypParamImage.lngIntensityMode)) {
        fnkMessageBox(msg::kFileIntensityModeDiffers, vbExclamation);
        return false;
    }
    if (file.fig != image.gTypParamImage.lngPoint) {
        if (image.gLngOnline == 1) {
            fnkMessageBox(msg::kFileDecimalsDifferNotLoaded, vbExclamation);
            return false;
        }
        if (liveData(model) && !clearingAgreed) {
            if (ask(msg::kFileDecimalsDifferClearLive) != vbYes)
                return false;
            clearingAgreed = true;
        }
        amp.rescaleOnPointChange(static_cast<int16_t>(image.ampTypeOf(image.gIntCurCh)), image.gTypParamImage.lngPoint, file.fig);
    }
    graph.beginWaveLoad();
    // The live data: cleared, or kept under the loaded wave drawn over it.
    mon::LoadedWave wave;
    if (liveData(model)) {
        if (clearingAgreed) {
            wave.clearLive = true;
            if (file.viewType != 1 && file.viewType != 2)
                wave.holdFlag = 0;
        } else if (file.viewType == 1 || file.viewType == 2) {
            if (ask(msg::kLiveDataWillBeCleared) != vbYes)
                return false;
            wave.clearLive = true;
        } else {
            if (ask(msg::kClearLiveDataOrDrawOver) == vbYes)
                wave.clearLive = true;
            else
                wave.overlay = true;
            wave.holdFlag = 0;
        }
    } else if (file.hold == 1) {
        wave.holdFlag = 1;
    }
    if (wave.clearLive)
        panelState.loadedOutputs.clear();
    panelState.fileVersion = 2;
    const bool overlay = wave.overlay;
    const int judgeBase = fnkJudgeUnitOfOutput(0);
    const int liveOutput = gs.gAryTargetOut[0] + judgeBase;

    wave.offsets = file.offsets;
    wave.waveOffsets = file.waveOffsets;
    wave.scaleX = file.widthScale;
    wave.scaleY = file.heightScale;
    wave.scaleTop = file.heightTop;
    wave.scaleBottom = file.heightBottom;
    wave.startTime = file.startTime;

    // The rows into ring 1 from index 0: at most 1000 × the plot step of the time base in
    // force once loaded (the file's, or the live one under an overlay), none when the file
    // holds fewer than the plot step less one.
    const int step = mon::plotStep(overlay ? gs.gLngScaleX : file.widthScale, 2);
    const size_t rows = file.rows.size() + 1 < static_cast<size_t>(step) ? 0
                                                                         : std::min<size_t>(file.rows.size(), 1000U * step);
    wave.count = static_cast<int32_t>(std::min<size_t>(rows, mon::kRingSize));
    wave.rows = ringRowsOf(file, wave.count, gs.gIntParticleType, model.run.gAryWaveFactor[0]);
    // Overlay: the live trace keeps a different output number, so that the two differ.
    int liveShown = liveOutput;
    if (overlay && std::find(file.outputs.begin(), file.outputs.end(), liveOutput - judgeBase) != file.outputs.end()) {
        liveShown = liveOutput == judgeBase ? liveOutput + 1 : liveOutput - 1;
        wave.renameLive = true;
        wave.liveChannel = liveOutput - judgeBase + 1;
        wave.liveShownChannel = liveShown - judgeBase + 1;
    }
    if (!overlay) {
        shown.setMainCaption(path);
        shown.setComment(file.comment);
    }

    // The windows for the file's view type.
    LoadedOutputs loaded;
    loaded.viewType = file.viewType;
    for (int output : file.outputs)
        loaded.outputs.push_back(output + judgeBase);
    loaded.savedList = listedOutputs(file.grpViewCount, gStrDelimit);
    loaded.judgeBase = judgeBase;
    loaded.unitNo = image.gIntUnitNo;
    loaded.liveOutput = overlay ? liveShown : -1;
    loaded.liveOwnOutput = overlay ? liveOutput : -1;
    wave.layout = loadedWaveLayout(loaded);
    wave.unitNo = image.gIntUnitNo;
    // The outputs the load keeps: the loaded and the live one drawn over each other, or
    // the outputs the file was saved with.
    panelState.loadedOutputs.clear();
    if (overlay) {
        for (const TraceSlotPlan& trace : wave.layout.traces)
            panelState.loadedOutputs.push_back(trace.unitNo);
    } else {
        panelState.loadedOutputs = loaded.savedList;
    }
    graph.applyLoadedWave(wave);
    return true;
}

} // namespace wave
