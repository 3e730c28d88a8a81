#include "link/link_types.h"

namespace {

// The reply storage the last answer of this thread left behind. It is never destroyed,
// so that an answer that goes after the thread's own objects at exit still finds it.
[[gnu::hot]]
lnk::ByteArray& leftReplyStorage()
{
    // Made at the thread's first answer (a plain pointer: no guard to ask on each use).
    thread_local lnk::ByteArray* storage = nullptr;
    if (!storage)
        storage = new lnk::ByteArray;
    return *storage;
}

} // namespace

[[gnu::hot]]
lnk::Answer::~Answer()
{
    // The larger storage stays; the other goes with this answer.
    lnk::ByteArray& left = leftReplyStorage();
    if (reply.capacity() > left.capacity())
        left.swap(reply);
}

[[gnu::hot]]
lnk::Answer lnk::Answer::onLeftStorage()
{
    Answer answer;
    answer.reply.swap(leftReplyStorage());
    answer.reply.clear();
    return answer;
}
