// Test equipment is product code of its own: counted.
ctl::Form* screen(const char* name) { return shell::screenWindow(QString::fromLatin1(name)); }
