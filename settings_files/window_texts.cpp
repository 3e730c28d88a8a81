/*
 * Maps each amplifier type to the language text ids of its comparison and Setting List windows:
 * one item text per row, plus the header and group captions by lblDisp index. Comparison items are
 * read straight from an array indexed by type. The list items, and the captions of both windows,
 * come from static PerType tables built on first use out of shared base vectors. windowTextIds
 * collects every nonzero id over the catalogue's types, plus a fixed set of ids, so that the texts
 * can all be requested together.
 */
#include "settings_files/window_texts.h"

#include "settings_files/file_layout.h"

#include <initializer_list>
#include <utility>

namespace sfile {

namespace {

// Item texts by row 1..N of the comparison windows of types 1..6 (0: left empty).
const std::vector<long> kCompareItems[] = {
    {},
    {0, 1014, 1027, 0, 1089, 600, 0, 607, 670, 689, 609, 678, 0, 0, 690, 0, 0, 691, 692, 693, 611, 612, 613, 614,
     615, 616, 687, 700, 0, 1713, 1715, 0, 2512},
    {0, 599, 1014, 1027, 0, 1016, 0, 1089, 600, 0, 607, 670, 689, 609, 678, 0, 0, 690, 0, 0, 691, 692, 693, 611, 612,
     613, 614, 615, 687, 617, 1713, 1715, 2512},
    {0, 709, 1014, 1027, 1092, 0, 0, 0, 600, 0, 607, 670, 689, 609, 1037, 704, 0, 0, 0, 0, 0, 692, 693, 611, 612,
     613, 614, 615, 687, 0, 1713, 1715, 2512},
    {0, 1014, 1016, 0, 600, 0, 607, 670, 689, 2512, 609, 678, 0, 0, 0, 690, 0, 0, 691, 692, 610, 611, 612, 614, 613,
     615, 616, 918, 919, 922, 925, 926, 929, 930, 933, 1713, 1715},
    {0, 1014, 1027, 0, 600, 0, 607, 670, 689, 0, 609, 678, 0, 0, 690, 0, 0, 691, 692, 693, 611, 612, 613, 614, 615,
     687, 950, 1713, 1715},
    {0, 961, 1014, 963, 991, 607, 969, 691, 967, 968, 0, 610, 611, 995, 614, 612, 613, 616, 972, 975, 978, 982, 983,
     989},
};

// Row-indexed like the comparison vectors, with 0 leaving a row's item empty.
const std::vector<long> kListItemsType5 = {0,   1014, 600, 0,   607, 670, 689, 2512, 609, 678, 0,   0,   690, 0,
                                           0,   691,  692, 693, 611, 612, 613, 614,  615, 616, 687, 950, 1713, 1715};

const std::vector<long> kCompareCaptions1to5 = {1902, 1903, 1904, 609, 1905, 1906, 1907, 1908};
const std::vector<long> kCompareCaptions6 = {1902, 1001, 1002, 1003, 1004, 0, 1006, 1007, 960, 1907, 1908};
const std::vector<long> kListCaptions0to3 = {1902, 1903, 1904, 609, 1905, 1906, 1907, 1908};
const std::vector<long> kListCaptions4to6 = {1902, 1001, 1002, 1003, 1004, 1005, 1907, 1908, 1006, 1007};

// Takes ids by value, so the shared base vectors stay unchanged and the caller gets an extended
// copy.
std::vector<long> with(std::vector<long> ids, std::initializer_list<long> more)
{
    ids.insert(ids.end(), more);
    return ids;
}

// The item texts of the Setting Lists: the comparison's but for type 5's own list, the
// delay hold on row 17 of type 2 and the two display rows that trade places on type 4.
// The type-0 windows carry their texts in their design.
const PerType<std::vector<long>>& listItems()
{
    // Built once, on the first call. In the second type, row 17 changes from 690 to 682. In the
    // fourth type, rows 23 and 24 trade places, so 613 comes before 614. Type 0 stays empty.
    static const PerType<std::vector<long>> items = [] {
        std::vector<long> type2 = kCompareItems[2];
        type2[17] = 682;
        std::vector<long> type4 = kCompareItems[4];
        std::swap(type4[23], type4[24]);
        return PerType<std::vector<long>>{std::vector<long>{}, kCompareItems[1], type2, kCompareItems[3],
                                          type4, kListItemsType5, kCompareItems[6]};
    }();
    return items;
}

// The caption labels' texts (lblDisp(0..)): the type-4 comparison adds its distance
// box after the file-name header (which keeps its text).
const PerType<std::vector<long>>& compareCaptions()
{
    // Adding {0, 936} to the eight base entries leaves index 8 empty and puts 936 at index 9. That
    // is the lblDisp(9) which kBoxes gives the fourth type's distance box.
    static const PerType<std::vector<long>> captions{
        kCompareCaptions1to5, kCompareCaptions1to5, kCompareCaptions1to5, kCompareCaptions1to5,
        with(kCompareCaptions1to5, {0, 936}), kCompareCaptions1to5, kCompareCaptions6};
    return captions;
}

const PerType<std::vector<long>>& listCaptions()
{
    // The fourth and sixth types add an eleventh entry at index 10, which the list caption tables
    // use for the distance or particle box. The fifth type has no index 10, matching its -1 for
    // box 8.
    static const PerType<std::vector<long>> captions{
        kListCaptions0to3, kListCaptions0to3, kListCaptions0to3, kListCaptions0to3,
        with(kListCaptions4to6, {936}), kListCaptions4to6, with(kListCaptions4to6, {960})};
    return captions;
}

} // namespace

// The isAmpType check keeps t inside the seven-entry array. Type 0's entry is empty, so it yields
// no ids here.
std::vector<long> compareItemIds(int t)
{
    if (!lnk::isAmpType(t))
        return {};
    return kCompareItems[t];
}

std::vector<long> listItemIds(int t)
{
    if (!lnk::isAmpType(t))
        return {};
    return listItems().of(t);
}

// There is no type check here, and type 0 still gets the shared base captions even though it has
// no item ids.
std::vector<long> compareCaptionIds(int t)
{
    return compareCaptions().of(t);
}

std::vector<long> listCaptionIds(int t)
{
    return listCaptions().of(t);
}

// The fixed ids come first, then each catalogue type's compare items, list items, compare captions
// and list captions. Zeros are dropped, but duplicates such as 1014 stay in the list.
QList<long> windowTextIds()
{
    QList<long> ids = {1900, 1901, 201, 202, 2500, 2502, 2503, 2504, 2505, 2506, 2507, 2508, 2509, 2510, 2511, 1154,
                       1155, 1200, 1201, 1202, 1203, 1204, 1205, 626, 627, 1411, 1413, 1014, 601, 1016, 600, 1026,
                       1018, 1024, 602, 1023, 1029, 1030, 1031, 1015, 1020, 1019, 1021, 1022, 751, 1017, 599, 607,
                       608, 613, 614, 615, 616, 617, 200, 217, 962, 990, 998, 1035, 1036, 1039, 1093, 673, 2514};
    for (const lnk::AmpTypeRow& row : lnk::ampTypeRows()) {
        const int t = row.type;
        for (long id : compareItemIds(t))
            if (id)
                ids.append(id);
        for (long id : listItemIds(t))
            if (id)
                ids.append(id);
        for (long id : compareCaptionIds(t))
            if (id)
                ids.append(id);
        for (long id : listCaptionIds(t))
            if (id)
                ids.append(id);
    }
    return ids;
}

} // namespace sfile
