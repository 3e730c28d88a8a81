// A scope the boxes take their amplifier from, and a slot they take its notes from: two
// counted; BoxesAnswerTo in this comment is not one.
void answer(lnk::Amplifier& amp) { const core::BoxesAnswerTo answering(amp); }
void noteWith(core::BoxAnswerNotes& notes) { core::setBoxAnswerNotes(&notes); }
