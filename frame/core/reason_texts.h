#pragma once
// The reasons the platform floor gives for a failure (a graph control that cannot be
// made, a library refused), in the words of the language tables: that floor reads no
// language library and hands up an id with its values instead of a sentence.
#include "platform/failure_reason.h"

#include <QString>

namespace core {

// The language text id of a reason.
long reasonTextId(plat::ReasonId id);

// The reason in the language of the run, its values filled in; the platform's English
// words stand while no language library is loaded.
QString reasonText(const plat::FailureReason& reason);

// Why the system refused (an errno), in the language of the run.
QString systemReasonText(int error);

} // namespace core
