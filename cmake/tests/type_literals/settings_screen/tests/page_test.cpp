// Tests compare types freely; the check skips them.
int type = 0;
bool isAir = type == 6;
