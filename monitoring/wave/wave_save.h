#pragma once
// The actions of the wave-file panel: Save Wave (the user CSV or the wave .dat) and
// Load Wave, with their dialogs and messages. A save reads the graph's model, a load
// hands the file to the graph (GraphService::applyLoadedWave); the main window and the
// comment window are reached through the steps each is handed (wave_state.h).
#include "monitoring/wave/wave_dat_reader.h"
#include "monitoring/wave/wave_state.h"
#include "monitoring/wave/wave_writers.h"

namespace lnk {
class ImageDefaults;
struct SystemImage;
}
namespace mon {
class GraphService;
}

namespace wave {

// The graph's state as a save writes it (the unit that of graph's active window; the
// intensity mode, the decimals and the channels' types those of image).
SaveSnapshot snapshotFromGraph(mon::GraphService& graph, const lnk::SystemImage& image);

enum class WaveFileType { UserCsv, Dat };
struct SaveTarget {
    QString path;
    WaveFileType type = WaveFileType::UserCsv;
};
// The file a name chosen in the save dialog is written to: a name that ends in ".csv" or
// ".dat" is saved in that type; any other name gets the extension of the type chosen in
// the dialog (filter 1 the user CSV, 2 the wave .dat).
SaveTarget saveTargetOf(const QString& chosen, int filterIndex);

// Click of Save Wave: the comment dialog, the save dialog, then the user CSV or the
// wave .dat by the type chosen.
void saveWave(SaveSteps& steps, ShownFile& shown, mon::GraphService& graph, const lnk::SystemImage& image);
// Click of Load Wave. True when a file was loaded. A file of other decimals (offline)
// rescales the settings of amp's current channel.
bool loadWave(lnk::ImageDefaults& amp, ShownFile& shown, mon::GraphService& graph);

// Puts a read .dat file into the graph (from step "intensity mode" on): what the user
// agrees to about the live data is asked here, then the graph applies the file. True when loaded; false when a
// message or a question ended the load. clearingAgreed: the user already agreed, in the
// same load, that the live data is cleared; nothing asks about it again.
bool applyWaveDat(lnk::ImageDefaults& amp, const DatFile& file, const QString& path, ShownFile& shown,
                  mon::GraphService& graph, bool clearingAgreed = false);

} // namespace wave
