// The link owns the layout: nothing here is counted.
unsigned output(unsigned head) { return (head >> 16) & 0xFF; }
