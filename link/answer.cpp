#include "link/link_types.h"

namespace {

// The reply storage the last answer of this thread left behind.
thread_local lnk::ByteArray leftReplyStorage;

} // namespace

lnk::Answer::~Answer()
{
    // The larger storage stays; the other goes with this answer.
    if (reply.capacity() > leftReplyStorage.capacity())
        leftReplyStorage.swap(reply);
}

lnk::Answer lnk::Answer::onLeftStorage()
{
    Answer answer;
    answer.reply.swap(leftReplyStorage);
    answer.reply.clear();
    return answer;
}
