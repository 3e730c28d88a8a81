#pragma once
// Every global of the configuration floor back to its value at program start, in one
// call (tests). The view file's registered tables stay registered.
namespace cfg {
void resetConfigLibrary();
} // namespace cfg
