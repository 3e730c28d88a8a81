#include "frame/shell/high.h"
#include "wizards/digit_painter.h"
