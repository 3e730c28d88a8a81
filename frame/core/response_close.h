#pragma once
// Cancel in a response box that ends the program (a Retry/Cancel box after a failed
// exchange): the program's normal close (its quit question, then the settings saved) runs
// once control is back in the event loop; the link starts no exchange until the user has
// answered, and the failure the box answered is not reported again.
namespace lnk {
class Amplifier;
}
namespace core {
// The close through the amplifier whose exchange failed.
void closeFromResponseBox(lnk::Amplifier& amp);
// The same through the amplifier the boxes answer (messages.h); without one the failure
// is only marked as told.
void closeFromResponseBox();
} // namespace core
