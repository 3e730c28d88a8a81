#pragma once
// Makes the digital display, its Edit panel and the offline channel header known to
// the main window, and connects what switching, the Data Folder dialog and the link ask
// of the digital display.
void subRegisterDigitalDisplay();
