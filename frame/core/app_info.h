#pragma once
#include <QString>

// The executable name of the main program (used for its own ini file name and locks).
namespace core {
QString programName();
} // namespace core
