#pragma once
// What screen readers and automation see of a sheet: a table whose cells are laid out as
// Qt's own table view lays them out (corner, column heads, row heads, data cells, so the
// view's focus and change events name the right child), and whose data cells also tell
// what the sheet knows: a locked cell is disabled, a check-box cell is checkable and its
// toggle is the user's click.
class QAccessibleInterface;
class QObject;
class QString;

namespace ctl {

QAccessibleInterface* sheetAccessible(const QString& key, QObject* object);

} // namespace ctl
