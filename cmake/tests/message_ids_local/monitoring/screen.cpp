// A screen that names a text of the language tables by a local constant: the check must
// refuse it.
constexpr long kMsgSaved = 301;
