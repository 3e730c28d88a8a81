// The link's own catalogue is below the counted floors.
int type = 0;
bool isAir = type == 6;
