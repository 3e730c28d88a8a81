// Planted type comparisons: the check must count ten here.
int ampTypeOf(int channel);
int gAryAmpType[4];
struct Source {
    int ampType = 0;
};

int decimals(int type, int ty, const Source& source)
{
    if (type == 1 || type == 2 || type == 5)   // three
        return 1;
    if (ty >= 1 && ty <= 5)                    // two
        return 2;
    if (source.ampType != 6)                   // one
        return 3;
    if (4 == ampTypeOf(0) || gAryAmpType[1] > 3)   // two
        return 4;
    // type == 3 in a comment does not count
    int intSensorType = 1;
    return intSensorType == 1 ? 0 : 5;   // not an amplifier type
}

int unit(int type)
{
    switch (type) {   // one
    default: return 0;
    }
}

struct Window {
    int type_ = 0;
    bool fixed() const { return type_ == 0; }   // one
};
