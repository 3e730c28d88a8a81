// The shell finds windows by name: not counted.
ctl::Form* shell::screenWindow(const QString& name) { return shell::screenIfCreated(name); }
