#pragma once
// The actions of the wave-file panel: Save Wave (the user CSV), the wave .dat save and
// Load Wave, with their dialogs and messages. They work on the graph's globals; the
// main window and the graph screen are reached through wave::waveHooks().
#include "monitoring/wave_dat_reader.h"
#include "monitoring/wave_writers.h"

namespace wave {

// The graph's state as a save writes it.
SaveSnapshot snapshotFromGraph();

// Click of Save Wave: the comment dialog, the save dialog, the user CSV.
void saveWave();
// The wave .dat save (nothing in the windows starts it).
void saveWaveDat();
// Click of Load Wave. True when a file was loaded.
bool loadWave();

// Puts a read .dat file into the graph (from step "intensity mode" on). True when
// loaded; false when a message or a question ended the load.
bool applyWaveDat(const DatFile& file, const QString& path);

} // namespace wave
