#include "settings_files/window_texts.h"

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

const std::vector<long> kListItemsType5 = {0,   1014, 600, 0,   607, 670, 689, 2512, 609, 678, 0,   0,   690, 0,
                                           0,   691,  692, 693, 611, 612, 613, 614,  615, 616, 687, 950, 1713, 1715};

const std::vector<long> kCompareCaptions1to5 = {1902, 1903, 1904, 609, 1905, 1906, 1907, 1908};
const std::vector<long> kCompareCaptions6 = {1902, 1001, 1002, 1003, 1004, 0, 1006, 1007, 960, 1907, 1908};
const std::vector<long> kListCaptions0to3 = {1902, 1903, 1904, 609, 1905, 1906, 1907, 1908};
const std::vector<long> kListCaptions4to6 = {1902, 1001, 1002, 1003, 1004, 1005, 1907, 1908, 1006, 1007};

} // namespace

std::vector<long> compareItemIds(int t)
{
    if (t < 1 || t > 6)
        return {};
    return kCompareItems[t];
}

std::vector<long> listItemIds(int t)
{
    if (t < 1 || t > 6)
        return {};
    if (t == 5)
        return kListItemsType5;
    std::vector<long> ids = kCompareItems[t];
    if (t == 2)
        ids[17] = 682;
    if (t == 4)
        std::swap(ids[23], ids[24]);
    return ids;
}

std::vector<long> compareCaptionIds(int t)
{
    if (t == 6)
        return kCompareCaptions6;
    std::vector<long> ids = kCompareCaptions1to5;
    if (t == 4) {
        ids.push_back(0);      // lblDisp(8), the file-name header, keeps its text
        ids.push_back(936);
    }
    return ids;
}

std::vector<long> listCaptionIds(int t)
{
    if (t <= 3)
        return kListCaptions0to3;
    std::vector<long> ids = kListCaptions4to6;
    if (t == 4)
        ids.push_back(936);
    else if (t == 6)
        ids.push_back(960);
    return ids;
}

QList<long> windowTextIds()
{
    QList<long> ids = {1900, 1901, 201, 202, 2500, 2502, 2503, 2504, 2505, 2506, 2507, 2508, 2509, 2510, 2511, 1154,
                       1155, 1200, 1201, 1202, 1203, 1204, 1205, 626, 627, 1411, 1413, 1014, 601, 1016, 600, 1026,
                       1018, 1024, 602, 1023, 1029, 1030, 1031, 1015, 1020, 1019, 1021, 1022, 751, 1017, 599, 607,
                       608, 613, 614, 615, 616, 617, 200, 217, 962, 990, 998, 1035, 1036, 1039, 1093, 673, 2514};
    for (int t = 0; t <= 6; ++t) {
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
