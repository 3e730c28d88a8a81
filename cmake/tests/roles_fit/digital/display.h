#pragma once
// Handed the reads; a comment calls them (reads.feed()), the code does not: counted.
class Display {
public:
    explicit Display(lnk::Reads& reads) : reads_(reads) {}

private:
    lnk::Reads& reads_;
};
