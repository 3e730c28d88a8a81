#pragma once
// The language of the run, chosen before any window: the language rule, then the file
// names that carry the language code.

// The language rule: sets gLngEnglish, gStrLangCode and gIntResOffset.
void subSelectLanguage();
// The file names that carry the language code.
void subSetFileNames();
// Both; true when both ran.
bool fnkInitMain();
