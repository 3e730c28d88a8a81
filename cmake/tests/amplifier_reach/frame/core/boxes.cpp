// A scope the boxes take their amplifier from: one counted; BoxesAnswerTo in this
// comment is not one.
void answer(lnk::Amplifier& amp) { const core::BoxesAnswerTo answering(amp); }
