// The one registration of the program's parts is not counted.
startup::Program::Program() : screens_(graphModel_, amplifier_, monitoring_) {}
