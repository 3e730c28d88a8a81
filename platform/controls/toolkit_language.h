#pragma once
// The toolkit's own texts (the buttons of message boxes, the open and save dialogs) in
// the language of the run.
namespace ctl {

// Installs the toolkit's translation for Japanese (from the system's translations
// folder; Debian package qt6-translations-l10n), replacing one installed before.
// Returns false when none is found or the run is in English; the toolkit then speaks
// English.
bool installToolkitTranslation(bool japanese);

} // namespace ctl
