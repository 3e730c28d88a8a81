#pragma once
// The XMODEM send on a thread of its own. The thread does only the send: the line's
// waits, the writes and the next block. The calling thread serves the window meanwhile
// and is told, in order, of every acknowledged block and of a failed write, so a busy
// window never holds up the answer to a block or the block after it.
#include "updater/xmodem.h"

namespace plat { class SerialPort; }

namespace upd {

// Sends image over port as fnkXmodemSend does, on a thread of its own, and returns its
// result. The calling thread runs window.idle() while the send goes on (at least every
// kWindowServiceMs), window.progress() for each acknowledged block in the order they
// came, and window.writeFailed() once the send has ended on a failed write. Nothing else
// may use the port until this returns. An exception thrown by the send is thrown here.
long sendOnOwnThread(plat::SerialPort& port, const std::vector<uint8_t>& image, const XmodemEvents& window,
                     const XmodemLimits& limits = {});

// The longest the window goes unserved while the send runs.
constexpr int kWindowServiceMs = 50;

} // namespace upd
