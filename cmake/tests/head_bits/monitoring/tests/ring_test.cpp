// Tests may build head words bit by bit: not counted.
unsigned planted(int unit) { unsigned head = unsigned(unit) << 24; return head | 0x800000; }
