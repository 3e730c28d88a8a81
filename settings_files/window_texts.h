#pragma once
// The language texts of the comparison and Setting List windows: item texts by row,
// header and group captions.
#include <QList>
#include <vector>

namespace sfile {

// Item text ids of rows 0..N of a window of types 1..6 (0: the item label stays empty);
// type 0 windows get theirs from their builders.
std::vector<long> compareItemIds(int ampType);
std::vector<long> listItemIds(int ampType);

// Header and group captions, lblDisp(0) upwards (0: empty; the file-name header is not
// among them).
std::vector<long> compareCaptionIds(int ampType);
std::vector<long> listCaptionIds(int ampType);

// Every id these windows ask for.
QList<long> windowTextIds();

} // namespace sfile
