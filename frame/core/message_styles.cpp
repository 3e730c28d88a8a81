/*
 * Fixes the icon and buttons of a box by message id from a table of groups. styleForMessageId
 * scans the groups in table order and takes the first group listing the id. effectiveMessageStyle
 * falls back to the caller's style for unlisted ids, and styledMessageIds flattens the table.
 */
#include "frame/core/message_styles.h"

#include "frame/core/messages.h"

#include <initializer_list>

namespace {

struct StyleGroup {
    long style;
    std::initializer_list<long> ids;
};

// Each style joins a button set with an icon flag. For example, 487 gets vbExclamation | vbYesNo,
// a Yes/No box with a warning icon, while 419's bare vbOKOnly leaves no icon. An id listed in two
// groups takes the earlier group's style.
const StyleGroup kStyleGroups[] = {
    {vbCritical | vbOKOnly,
     {326, 401, 402, 403, 409, 413, 432, 434, 470, 471, 472, 476, 482, 485, 490, 503, 512, 527, 20501,
      30850}},
    {vbExclamation | vbOKOnly,
     {305, 308, 312, 316, 317, 329, 335, 408, 435, 436, 437, 438, 439, 442, 444, 445, 446, 447, 448, 449,
      450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461, 464, 466, 467, 468, 469, 477, 478, 479,
      480, 481, 489, 513, 1632, 11807, 11808, 11809, 30121, 30575}},
    {vbInformation | vbOKOnly,
     {301, 309, 310, 313, 318, 319, 322, 325, 332, 333, 334, 525, 1620, 1629, 1630, 1631, 2657, 2704, 2705,
      2706, 30571}},
    {vbQuestion | vbYesNo | vbDefaultButton2,
     {302, 303, 307, 311, 314, 315, 320, 324, 331, 337, 338, 505, 509, 520, 521, 523, 30570}},
    {vbQuestion | vbYesNo, {522, 2656, 2703}},
    {vbExclamation | vbYesNo, {487}},
    {vbExclamation | vbOKCancel, {496}},
    {vbQuestion | vbOKCancel, {474}},
    {vbOKCancel, {404}},
    {vbOKOnly, {419}},
};

} // namespace

std::optional<long> core::styleForMessageId(long id)
{
    for (const StyleGroup& group : kStyleGroups) {
        for (long listed : group.ids) {
            if (listed == id)
                return group.style;
        }
    }
    return std::nullopt;
}

long core::effectiveMessageStyle(long id, long callerStyle)
{
    return core::styleForMessageId(id).value_or(callerStyle);
}

QList<long> core::styledMessageIds()
{
    // Ids come out in table order, one entry per listing.
    QList<long> ids;
    for (const StyleGroup& group : kStyleGroups) {
        for (long id : group.ids)
            ids.append(id);
    }
    return ids;
}
