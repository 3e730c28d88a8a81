#pragma once
// Icon and buttons that fnkMessageBox sets for a message id, whatever the caller
// passed; ids without an entry keep the caller's style.
#include <QList>
#include <optional>

namespace core {
std::optional<long> styleForMessageId(long id);
// The style a box of that id is shown with.
long effectiveMessageStyle(long id, long callerStyle);
} // namespace core

// Every id that has a style of its own.
namespace core {
QList<long> styledMessageIds();
} // namespace core
